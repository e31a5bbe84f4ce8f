#pragma once
// One arc of a ring, painted with a 22 px flat pen: the roll gauge's arc and its white ring, and the
// intro's gauge. The arc starts at the start angle (degrees, Qt's convention: 0 at three o'clock,
// counter-clockwise positive) and covers progress × span degrees, clockwise for a positive progress.

#include <QColor>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

class CircularProgressBar : public QWidget {
    Q_OBJECT

public:
    /// The gauge's arc: accent blue, from the top (90) over 135 degrees.
    explicit CircularProgressBar(QWidget* parent = nullptr);
    CircularProgressBar(QWidget* parent, QColor colour, int startAngle, int span);

    /// A signed fraction of the span, -1.0 to 1.0.
    double progress() const { return m_progress; }
    /// The arc's span as painted, in Qt's 1/16 degree, truncated toward zero; negative is clockwise.
    int spanAngle16() const;

public slots:
    /// `percent` of the span, -100 to 100 (beyond that, held at the ends). Exactly 0 draws a sliver
    /// (0.5 %), so the gauge never loses its marker. Repaints when the painted arc changes.
    void setProgress(double percent);
    /// The pen colour, used from the next repaint on; the next setProgress() repaints the whole arc.
    void setColor(int red, int green, int blue, int alpha);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// What a paint of the arc depends on.
    struct Look {
        int span16 = 0;
        QRgb colour = 0;
        QSize size;
        bool operator==(const Look& other) const {
            return span16 == other.span16 && colour == other.colour && size == other.size;
        }
    };
    Look look() const;
    QRectF ringRect() const;
    /// Strokes the arc, or (with an area) only the stretches of it that reach into the area.
    void paintArc(QPainter& painter, const QRegion& area = QRegion()) const;
    /// Whether `rect` lies wholly in the ring's hole, where no arc pixel ever falls.
    bool insideHole(const QRect& rect) const;
    /// The stretches of the arc (start and span, 1/16 degree, counter-clockwise) that reach into `area`,
    /// whose rectangles paintEvent() has already cleared of those in the hole.
    QList<QPair<int, int>> stretchesWithin(const QRegion& area) const;
    /// The widget area where an arc ending at `fromSpan16` and one ending at `toSpan16` differ: the
    /// bounding box of the stretch of ring between the two ends.
    QRect changedArea(int fromSpan16, int toSpan16) const;

    QColor m_colour;
    int m_startAngle;
    int m_span;
    double m_progress = 0.0;
    Look m_painted;            ///< the arc as last painted
    QRgb m_wholeArcColour = 0; ///< the colour of the last paint of the whole widget
    QPixmap m_stillArc; ///< that arc, once it was painted twice alike: repaints under or over it copy it
};
