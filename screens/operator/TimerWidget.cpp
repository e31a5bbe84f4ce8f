#include "TimerWidget.h"

#include <QPainter>

#include <array>
#include <utility>

namespace {

// Minutes -> bar width; any other number of minutes gets FULL_WIDTH.
constexpr std::array<std::pair<unsigned int, int>, 4> WIDTHS{{{1, 10}, {5, 35}, {15, 85}, {30, 147}}};
constexpr int FULL_WIDTH = 201;
constexpr int BAR_X = 95;
constexpr int BAR_Y = 43;
constexpr int BAR_HEIGHT = 3;
const QColor BAR_COLOUR(0, 225, 255, 255);

} // namespace

TimerWidget::TimerWidget(QWidget* parent) : QLabel(parent) {}

int TimerWidget::barWidth(unsigned int minutes) {
    for (const auto& [mins, width] : WIDTHS)
        if (mins == minutes)
            return width;
    return FULL_WIDTH;
}

void TimerWidget::setTimerMins(unsigned int minutes) {
    m_minutes = minutes;
    update();
}

void TimerWidget::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(QRect(BAR_X, BAR_Y, barWidth(m_minutes), BAR_HEIGHT), BAR_COLOUR);
}
