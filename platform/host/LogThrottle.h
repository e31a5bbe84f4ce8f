#pragma once
// A rate limit for log lines about bad input from outside (Modbus and HTTP requests, datagrams, frames):
// at most one line per interval, and that line can say how many were held back before it, so a flood of
// bad input cannot fill the log or slow the thread that drops it. Any thread may call admit().
//
// Plain C++ (no Qt).

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

namespace VUZO::host {

class LogThrottle {
public:
    explicit LogThrottle(std::chrono::milliseconds interval = std::chrono::seconds(10))
        : m_interval(interval) {}

    /// When a line may be written now: a note to end it with, " (N similar lines held back)", or empty
    /// when none were; else nothing (and this line is counted as held back).
    std::optional<std::string> admit();

private:
    std::mutex m_mutex;
    std::chrono::milliseconds m_interval;
    std::optional<std::chrono::steady_clock::time_point> m_lastLine;
    unsigned long m_heldBack = 0;
};

} // namespace VUZO::host
