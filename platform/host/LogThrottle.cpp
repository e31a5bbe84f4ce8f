#include "LogThrottle.h"

#include <utility>

namespace VUZO::host {

std::optional<std::string> LogThrottle::admit() {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_lastLine && now - *m_lastLine < m_interval) {
        ++m_heldBack;
        return std::nullopt;
    }
    m_lastLine = now;
    const unsigned long held = std::exchange(m_heldBack, 0);
    return held == 0 ? std::string() : " (" + std::to_string(held) + " similar lines held back)";
}

} // namespace VUZO::host
