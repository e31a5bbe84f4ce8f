#include "LedBrightnessThrottle.h"

#include <utility>

LedBrightnessThrottle::LedBrightnessThrottle(Timer& timer, std::function<void(int)> send)
    : m_timer(timer), m_send(std::move(send)) {}

void LedBrightnessThrottle::request(int percent) {
    m_pending = percent;
    if (m_timer.isActive())
        return; // the value waits for the end of the period
    m_timer.start(PERIOD_MS);
    m_send(m_pending);
}

void LedBrightnessThrottle::onTimeout() {
    m_send(m_pending);
}
