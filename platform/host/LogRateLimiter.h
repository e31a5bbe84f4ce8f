#pragma once
// Rate limit for the log lines about one kind of bad input (a malformed request, a dropped datagram):
// one line per interval gets through and the lines held back meanwhile are counted, so that a peer that
// floods the display with bad input cannot flood the log, yet the first line of a burst is never lost.
//
// Plain C++; safe to use from several threads.

#include <chrono>
#include <mutex>

namespace VUZO::host {

class LogRateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit LogRateLimiter(std::chrono::milliseconds interval = std::chrono::seconds(1))
        : m_interval(interval) {}

    /// True when a line may be written at `now`; `suppressed` is then the number of lines held back since
    /// the last one that got through (to be said in the line), else it is left alone.
    bool allow(unsigned& suppressed, Clock::time_point now = Clock::now());

private:
    const std::chrono::milliseconds m_interval;
    std::mutex m_mutex;
    bool m_any = false;
    Clock::time_point m_last{};
    unsigned m_suppressed = 0;
};

} // namespace VUZO::host
