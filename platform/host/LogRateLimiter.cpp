#include "LogRateLimiter.h"

#include <algorithm>
#include <utility>

namespace VUZO::host {

LogRateLimiter::LogRateLimiter(unsigned burst, Clock::duration period)
    : m_burst(std::max(burst, 1u)), m_period(std::max(period, Clock::duration(1))), m_tokens(m_burst) {}

bool LogRateLimiter::allow(uint64_t& heldBack, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_tokens < m_burst && now >= m_refillAt) {
        // One line back per whole period since the refill was due, up to a full burst.
        const auto periods = uint64_t((now - m_refillAt) / m_period) + 1;
        m_tokens = unsigned(std::min<uint64_t>(m_burst, m_tokens + periods));
        m_refillAt += m_period * int64_t(periods);
    }
    if (m_tokens == 0) {
        ++m_heldBack;
        return false;
    }
    if (m_tokens == m_burst)
        m_refillAt = now + m_period; // a full bucket starts refilling from its first use
    --m_tokens;
    heldBack = std::exchange(m_heldBack, 0);
    return true;
}

} // namespace VUZO::host
