#pragma once
// A horizontal progress bar between two thin white lines: the flywheel spool indicator of the button bar.
// The bar is white, its done part filled with the colour. Only the bar and its lines take touches.

#include <QColor>
#include <QLine>
#include <QWidget>

class LinearProgressBar : public QWidget {
    Q_OBJECT

public:
    /// `bar`'s four numbers are the bar's x, y, width and height in the widget (not two end points).
    LinearProgressBar(QWidget* parent, QColor colour, QLine bar);

    float progress() const { return m_progress; }

public slots:
    /// `percent` of the bar, not clamped (beyond 100 the fill runs past the bar, clipped by the widget).
    void setProgress(int percent);
    /// The fill colour, used from the next repaint on.
    void setColor(int red, int green, int blue, int alpha);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    QRect m_bar;
    float m_progress = 0.0f;
};
