#pragma once
// A paint device that draws nothing and notes every text drawn on it: the text, where its glyphs' ink
// lies and what of it can be seen there (the painter's clip within the device), and the area that the
// rest of the painting covers opaquely (backgrounds, filled shapes, opaque pictures). The text-fit check
// paints a widget on it as the widget paints itself on the panel, so the check measures exactly what the
// widget draws, with its own font, alignment, margins and clipping.

#include <QFont>
#include <QList>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <memory>

class QPaintEngine;
class QWidget;

class TextRecorder : public QPaintDevice {
public:
    /// A text as drawn, in the device's coordinates.
    struct Drawn {
        QString text;
        QFont font;
        QRectF ink;           ///< the glyphs' tight bounds
        QRectF visible;       ///< the part of the device the painter could draw on at that moment
        QPainterPath outline; ///< the glyphs' outlines
        QPointF origin;       ///< where the text's baseline begins
    };

    /// True when some of `ink` lies outside `visible` (by more than a pixel, for anti-aliasing).
    static bool isCut(const QRectF& ink, const QRectF& visible);

    /// A device of `size` with the resolution of `like`'s screen, so that point sizes come out as there.
    TextRecorder(const QWidget& like, const QSize& size);
    ~TextRecorder() override;

    QPaintEngine* paintEngine() const override;
    const QList<Drawn>& drawn() const { return m_drawn; }
    /// What the painting other than text covers opaquely, within the clip (what lies beneath is hidden).
    const QRegion& covered() const { return m_covered; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    friend class Engine;
    QSize m_size;
    int m_dpiX;
    int m_dpiY;
    int m_physicalDpiX;
    int m_physicalDpiY;
    QList<Drawn> m_drawn;
    QRegion m_covered;
    std::unique_ptr<Engine> m_engine;
};
