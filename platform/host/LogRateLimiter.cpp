#include "LogRateLimiter.h"

namespace VUZO::host {

bool LogRateLimiter::allow(unsigned& suppressed, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_any && now - m_last < m_interval) {
        ++m_suppressed;
        return false;
    }
    m_any = true;
    m_last = now;
    suppressed = m_suppressed;
    m_suppressed = 0;
    return true;
}

} // namespace VUZO::host
