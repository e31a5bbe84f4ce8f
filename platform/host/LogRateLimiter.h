#pragma once
// Keeps a line that bad input can repeat (a malformed frame, a refused file) from flooding the log: a
// burst of lines passes, then one more per period. The line that passes after some were held back says
// how many.
//
// Plain C++ (no Qt), thread-safe.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

namespace VUZO::host {

class LogRateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr unsigned DEFAULT_BURST = 5;
    static constexpr std::chrono::milliseconds DEFAULT_PERIOD{10000};

    explicit LogRateLimiter(unsigned burst = DEFAULT_BURST, Clock::duration period = DEFAULT_PERIOD);

    /// True when a line may be logged at `now`; `heldBack` is then the number of lines refused since
    /// the last one that passed (left alone when false).
    bool allow(uint64_t& heldBack, Clock::time_point now = Clock::now());

private:
    std::mutex m_mutex;
    const unsigned m_burst;
    const Clock::duration m_period;
    unsigned m_tokens;
    Clock::time_point m_refillAt{};
    uint64_t m_heldBack = 0;
};

/// The end of a line that passed after `heldBack` were held back: " (N more like it not shown)", or
/// nothing when none were.
inline std::string heldBackNote(uint64_t heldBack) {
    return heldBack == 0 ? std::string() : " (" + std::to_string(heldBack) + " more like it not shown)";
}

} // namespace VUZO::host
