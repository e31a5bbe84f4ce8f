#include "VN2KEnv.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <time.h>

namespace {
std::atomic<uint32_t (*)()> s_clock{nullptr};
std::atomic<int> s_traceLevel{0};
std::atomic<int> s_traceOutput{0};
std::atomic<void (*)(const char*)> s_warningSink{nullptr};
std::atomic<uint32_t> s_warnWindowStart{0};
std::atomic<uint32_t> s_warnCount{0};
std::atomic<uint32_t> s_warnSuppressed{0};
constexpr uint32_t kWarningsPerSecond = 10;
} // namespace

std::atomic<bool> g_vn2kTraceOn{false};

uint32_t get_uptime_milliseconds() {
    if (auto clock = s_clock.load())
        return clock();
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                 static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

void VN2KEnvSetClock(uint32_t (*clock)()) {
    s_clock = clock;
}

void VN2KSleepMs(uint32_t ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void* LibEnvMalloc(size_t size) {
    return std::malloc(size);
}
void LibEnvFree(void* p) {
    std::free(p);
}
void LibMemset(void* p, int value, size_t size) {
    std::memset(p, value, size);
}
int LibGetRandDelay() {
    return 6;
}

const char* LogFileGetFilename() {
    return "VN2KLib.log";
}
uint32_t LogFileGetSizeBytes() {
    return 0;
}
void LogFileWriteRecord(const char*) {}
void LogFileDeleteExistingFile() {}

void VN2KTraceSetEnabled(bool on) {
    g_vn2kTraceOn = on;
}
void VN2KTraceSetLevel(int level) {
    s_traceLevel = level;
}
int VN2KTraceLevel() {
    return s_traceLevel;
}
void VN2KTraceSetOutput(int where) {
    s_traceOutput = where;
}
int VN2KTraceOutput() {
    return s_traceOutput;
}

void VN2KTraceWrite(const char* format, ...) {
    char line[254];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (s_traceOutput != 1) {
        std::fputs(line, stdout);
        std::fflush(stdout);
    }
    if (s_traceOutput != 0)
        LogFileWriteRecord(line);
}

void VN2KEnvSetWarningSink(void (*sink)(const char*)) {
    s_warningSink = sink;
}

void VN2KWarn(const char* format, ...) {
    const uint32_t now = get_uptime_milliseconds();
    if (VN2KElapsedMs(now, s_warnWindowStart) >= 1000) {
        s_warnWindowStart = now;
        s_warnCount = 0;
    }
    if (++s_warnCount > kWarningsPerSecond) {
        ++s_warnSuppressed;
        return;
    }
    char line[254];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (const uint32_t suppressed = s_warnSuppressed.exchange(0); suppressed && n > 0 && n < int(sizeof line))
        std::snprintf(line + n, sizeof line - size_t(n), " (%u similar lines suppressed)", suppressed);
    if (auto sink = s_warningSink.load())
        sink(line);
    else
        std::fprintf(stderr, "%s\n", line);
}

void VN2KFatal(const char* what) {
    std::fprintf(stderr, "VN2K fatal: %s\n", what);
    std::fflush(stderr);
    std::abort();
}
