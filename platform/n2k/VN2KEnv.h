#pragma once
// Environment of the stack: the one time base, trace output and fatal configuration errors.

#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <cstdint>

/// Monotonic clock in milliseconds, wrapping after 49.7 days. Compare stamps only with `VN2KElapsedMs`.
uint32_t get_uptime_milliseconds();
/// Replaces the clock (tests); null restores the monotonic clock.
void VN2KEnvSetClock(uint32_t (*clock)());
/// Milliseconds from `then` to `now`, correct across the 32-bit wrap.
inline uint32_t VN2KElapsedMs(uint32_t now, uint32_t then) {
    return now - then;
}
/// True when `deadline` has been reached at `now` (deadlines less than 24.8 days ahead).
inline bool VN2KReached(uint32_t now, uint32_t deadline) {
    return static_cast<int32_t>(now - deadline) >= 0;
}
void VN2KSleepMs(uint32_t ms);

void* LibEnvMalloc(size_t size);
void LibEnvFree(void* p);
void LibMemset(void* p, int value, size_t size);
int LibGetRandDelay();

// Log-file hooks: trace output sent to the log file goes nowhere.
const char* LogFileGetFilename();
uint32_t LogFileGetSizeBytes();
void LogFileWriteRecord(const char* text);
void LogFileDeleteExistingFile();

// Trace switch (off by default). Read inline: with tracing off a trace line costs one load, and its
// arguments are not even evaluated.
extern std::atomic<bool> g_vn2kTraceOn;
void VN2KTraceSetEnabled(bool on);
inline bool VN2KTraceEnabled() {
    return g_vn2kTraceOn.load(std::memory_order_relaxed);
}
void VN2KTraceSetLevel(int level);
int VN2KTraceLevel();
void VN2KTraceSetOutput(int where);
int VN2KTraceOutput();
/// Formats into a 254-byte line and writes it to the chosen output; use VN2KTrace, which calls it only
/// while tracing is on.
void VN2KTraceWrite(const char* format, ...) __attribute__((format(printf, 1, 2)));
#define VN2KTrace(...)                                                                                       \
    do {                                                                                                     \
        if (VN2KTraceEnabled())                                                                              \
            VN2KTraceWrite(__VA_ARGS__);                                                                     \
    } while (0)

/// Bad input from the bus (malformed or out-of-sequence frames): one line each, whatever the trace
/// switch says, at most 10 a second (the rest are counted and reported with the next line).
void VN2KWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Where warning lines go (null: standard error). The Qt layer routes them to Qt's message handler.
void VN2KEnvSetWarningSink(void (*sink)(const char* line));

/// Stops the program on a configuration error, naming it.
[[noreturn]] void VN2KFatal(const char* what);
#define VN2K_ASSERT(cond, text)                                                                              \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            VN2KFatal(text);                                                                                 \
    } while (0)
