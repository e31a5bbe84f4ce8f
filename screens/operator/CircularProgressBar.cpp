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
// Degrees a stroked stretch of arc reaches beyond the area it is for, so that its flat ends and their
// antialiased edges fall outside.
constexpr double STRETCH_MARGIN_DEGREES = 2.0;
constexpr int FULL_TURN_16 = 360 * 16;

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
    // painted again, so the ring under the arc and the labels inside it are mostly left alone. A new
    // colour belongs to the whole arc.
    if (m_colour.rgba() != m_wholeArcColour)
        update();
    else if (spanAngle16() != painted)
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

bool CircularProgressBar::insideHole(const QRect& rect) const {
    const QRectF ring = ringRect();
    if (ring.width() <= 0 || ring.height() <= 0)
        return false;
    const QPointF centre = ring.center();
    const double radius = std::min(ring.width(), ring.height()) / 2;
    // Nothing of the arc lies closer to the centre than this, on the ring's ellipse scaled to a circle.
    const double clear = std::max(0.0, radius - PEN_WIDTH / 2.0 - ANTIALIAS_MARGIN) / radius;
    const QRectF box(rect);
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
    return std::all_of(std::begin(corners), std::end(corners), [&](const QPointF& corner) {
        return std::hypot((corner.x() - centre.x()) / (ring.width() / 2),
                          (corner.y() - centre.y()) / (ring.height() / 2)) < clear;
    });
}

QList<QPair<int, int>> CircularProgressBar::stretchesWithin(const QRegion& area) const {
    const int start16 = m_startAngle * 16;
    const int arcFrom = std::min(start16, start16 + spanAngle16());
    const int arcTo = std::max(start16, start16 + spanAngle16());
    const QRectF ring = ringRect();
    if (ring.width() <= 0 || ring.height() <= 0)
        return {{arcFrom, arcTo - arcFrom}};
    const QPointF centre = ring.center();
    // Angles as the arc is drawn: counter-clockwise from three o'clock, around the ring's centre.
    const auto angleOf = [&](const QPointF& point) {
        return qRadiansToDegrees(std::atan2(-(point.y() - centre.y()) / (ring.height() / 2),
                                            (point.x() - centre.x()) / (ring.width() / 2)));
    };
    QList<QPair<int, int>> stretches; // from and to, merged below
    for (const QRect& rect : area) {
        const QRectF box(rect);
        const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
        if (box.contains(centre)) {
            stretches.append({arcFrom, arcTo});
            continue;
        }
        // Seen from the centre, a rectangle that does not hold it spans less than half a turn, between
        // two of its corners.
        const double middle = angleOf(box.center());
        double low = 0.0;
        double high = 0.0;
        for (const QPointF& corner : corners) {
            const double offset = std::remainder(angleOf(corner) - middle, 360.0);
            low = std::min(low, offset);
            high = std::max(high, offset);
        }
        const int areaFrom = static_cast<int>(std::floor((middle + low - STRETCH_MARGIN_DEGREES) * 16));
        const int areaTo = static_cast<int>(std::ceil((middle + high + STRETCH_MARGIN_DEGREES) * 16));
        // The arc may meet the rectangle's angles a turn either way, and a long arc at both of its ends.
        for (const int turn : {-FULL_TURN_16, 0, FULL_TURN_16}) {
            const int from = std::max(arcFrom, areaFrom + turn);
            const int to = std::min(arcTo, areaTo + turn);
            if (from < to)
                stretches.append({from, to});
        }
    }
    // Each stretch of arc once: stroked twice, its antialiased edges would darken.
    std::sort(stretches.begin(), stretches.end());
    QList<QPair<int, int>> merged;
    for (const auto& [from, to] : stretches) {
        if (!merged.isEmpty() && from <= merged.last().second)
            merged.last().second = std::max(merged.last().second, to);
        else
            merged.append({from, to});
    }
    for (auto& stretch : merged)
        stretch.second -= stretch.first;
    return merged;
}

void CircularProgressBar::paintArc(QPainter& painter, const QRegion& area) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_colour, PEN_WIDTH, Qt::SolidLine, Qt::FlatCap));
    if (area.isNull()) {
        painter.drawArc(ringRect(), m_startAngle * 16, spanAngle16());
        return;
    }
    // Only the stretches that reach into the area are stroked: a roll repaints a few degrees of ring (and
    // the number in the ring's hole), and stroking the whole arc for them cost most of the repaint.
    // Their flat ends lie outside the area.
    for (const auto& [from16, span16] : stretchesWithin(area))
        painter.drawArc(ringRect(), from16, span16);
}

void CircularProgressBar::paintEvent(QPaintEvent* event) {
    // The labels over the gauge lie in the ring's hole: their repaints reach this widget, but none of its
    // pixels.
    QRegion area;
    for (const QRect& rect : event->region())
        if (!insideHole(rect))
            area += rect;
    if (area.isEmpty())
        return;
    // (QRegion::contains(QRect) only says the two overlap.)
    if (QRegion(rect()).subtracted(area).isEmpty())
        m_wholeArcColour = m_colour.rgba();
    QPainter painter(this);
    const Look now = look();
    if (!(now == m_painted)) {
        // A new arc (the gauge's, at each roll): stroked straight into the clipped area.
        m_painted = now;
        m_stillArc = QPixmap();
        paintArc(painter, area);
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
    const qreal ratio = m_stillArc.devicePixelRatio();
    for (const QRect& rect : area) {
        const QRectF target(rect);
        painter.drawPixmap(target, m_stillArc, QRectF(target.topLeft() * ratio, target.size() * ratio));
    }
}
