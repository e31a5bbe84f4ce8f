#include "CircularProgressBar.h"

#include "Theme.h"

#include <QPainter>

namespace {

constexpr int PEN_WIDTH = 22;
// The ring's rectangle inside the widget: 20 px in from the top left, 15 px from the right and bottom.
constexpr int RING_INSET = 20;
constexpr int RING_SHRINK = 35;
constexpr int GAUGE_START_ANGLE = 90;
constexpr int GAUGE_SPAN = 135;
constexpr double ZERO_SLIVER = 0.005;

} // namespace

CircularProgressBar::CircularProgressBar(QWidget* parent)
    : CircularProgressBar(parent, QColor(theme::kDay.accent), GAUGE_START_ANGLE, GAUGE_SPAN) {}

CircularProgressBar::CircularProgressBar(QWidget* parent, QColor colour, int startAngle, int span)
    : QWidget(parent), m_colour(colour), m_startAngle(startAngle), m_span(span) {}

int CircularProgressBar::spanAngle16() const {
    return static_cast<int>(-m_progress * m_span * 16);
}

void CircularProgressBar::setProgress(double percent) {
    const int painted = spanAngle16();
    if (percent > 100)
        m_progress = 1.0;
    else if (percent < -100)
        m_progress = -1.0;
    else
        m_progress = percent / 100 == 0 ? ZERO_SLIVER : percent / 100;
    // Roll arrives ten times a second and mostly moves the arc by less than its painted unit.
    if (spanAngle16() != painted)
        update();
}

void CircularProgressBar::setColor(int red, int green, int blue, int alpha) {
    m_colour = QColor(red, green, blue, alpha);
}

void CircularProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, PEN_WIDTH, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(QRectF(RING_INSET, RING_INSET, width() - RING_SHRINK, height() - RING_SHRINK),
                    m_startAngle * 16, spanAngle16());
}
