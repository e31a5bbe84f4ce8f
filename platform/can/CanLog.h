#pragma once
// The CAN back end reports to standard output, one line per message, flushed at once so that lines from
// the receive thread and the caller interleave in order.

#include <cstdarg>
#include <cstdio>

namespace VUZO {

[[gnu::format(printf, 1, 2)]] inline void canLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

} // namespace VUZO
