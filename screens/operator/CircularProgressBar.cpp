#include "CircularProgressBar.h"

#include "Theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int PEN_WIDTH = 22;
// The ring's rectangle inside the widget: 20 px in from the top left, 15 px from the right and bottom.
constexpr int RING_INSET = 20;
constexpr int RING_SHRINK = 35;
constexpr int GAUGE_START_ANGLE = 90;
constexpr int GAUGE_SPAN = 135;
constexpr double ZERO_SLIVER = 0.005;
constexpr int ANTIALIAS_MARGIN = 2; // pixels the antialiased edges reach beyond the pen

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
    // Roll arrives ten times a second: only the stretch of ring between the old and the new end is
    // painted again, so the ring under the arc and the labels inside it are mostly left alone.
    if (spanAngle16() != painted)
        update(changedArea(painted, spanAngle16()));
}

QRectF CircularProgressBar::ringRect() const {
    return QRectF(RING_INSET, RING_INSET, width() - RING_SHRINK, height() - RING_SHRINK);
}

QRect CircularProgressBar::changedArea(int fromSpan16, int toSpan16) const {
    const QRectF ring = ringRect();
    const QPointF centre = ring.center();
    const double inner = std::max(0.0, std::min(ring.width(), ring.height()) / 2 - PEN_WIDTH / 2.0);
    const double outerX = ring.width() / 2 + PEN_WIDTH / 2.0;
    const double outerY = ring.height() / 2 + PEN_WIDTH / 2.0;
    // Angles in degrees, counter-clockwise from three o'clock, as Qt draws them.
    const double from = m_startAngle + std::min(fromSpan16, toSpan16) / 16.0;
    const double to = m_startAngle + std::max(fromSpan16, toSpan16) / 16.0;
    QRectF area;
    auto add = [&](double degrees) {
        const double radians = qDegreesToRadians(degrees);
        const QPointF direction(std::cos(radians), -std::sin(radians));
        const QPointF outer(centre.x() + outerX * direction.x(), centre.y() + outerY * direction.y());
        const QRectF edge = QRectF(outer, centre + inner * direction).normalized();
        area = area.isNull() ? edge : area.united(edge);
    };
    add(from);
    add(to);
    // Where the stretch passes three, twelve, nine or six o'clock it bulges out to the ring's edge.
    for (double axis = std::ceil(from / 90.0) * 90.0; axis < to; axis += 90.0)
        add(axis);
    return area.toAlignedRect().adjusted(-ANTIALIAS_MARGIN, -ANTIALIAS_MARGIN, ANTIALIAS_MARGIN,
                                         ANTIALIAS_MARGIN);
}

void CircularProgressBar::setColor(int red, int green, int blue, int alpha) {
    m_colour = QColor(red, green, blue, alpha);
}

CircularProgressBar::Look CircularProgressBar::look() const {
    return {spanAngle16(), m_colour.rgba(), size()};
}

void CircularProgressBar::paintArc(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, PEN_WIDTH, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(ringRect(), m_startAngle * 16, spanAngle16());
}

void CircularProgressBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const Look now = look();
    if (!(now == m_painted)) {
        // A new arc (the gauge's, at each roll): stroked straight into the clipped area.
        m_painted = now;
        m_stillArc = QPixmap();
        paintArc(painter);
        return;
    }
    // The same arc again (the ring under the gauge, or the arc under a changing label): stroking a long
    // antialiased arc costs far more than copying it.
    if (m_stillArc.isNull()) {
        m_stillArc = QPixmap(size() * devicePixelRatioF());
        m_stillArc.setDevicePixelRatio(devicePixelRatioF());
        m_stillArc.fill(Qt::transparent);
        QPainter still(&m_stillArc);
        paintArc(still);
    }
    const QRectF area(event->rect());
    const qreal ratio = m_stillArc.devicePixelRatio();
    painter.drawPixmap(area, m_stillArc, QRectF(area.topLeft() * ratio, area.size() * ratio));
}
