#pragma once
// The CAN back end reports to standard output, one line per message, flushed at once so that lines from
// the receive thread and the caller interleave in order.

#include "LogRateLimiter.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace VUZO {

[[gnu::format(printf, 1, 2)]] inline void canLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

/// One line (without its line feed) through `limiter`: nothing while it holds lines back; the next line
/// that passes says how many it held back.
[[gnu::format(printf, 2, 3)]] inline void canLogLimited(host::LogRateLimiter& limiter, const char* format,
                                                        ...) {
    uint64_t heldBack = 0;
    if (!limiter.allow(heldBack))
        return;
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (heldBack == 0)
        canLog("%s\n", line);
    else
        canLog("%s (%llu more like it not shown)\n", line, static_cast<unsigned long long>(heldBack));
}

} // namespace VUZO
