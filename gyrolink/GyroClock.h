#pragma once
// The gyro link's time source: the steady (monotonic) clock in nanoseconds. Tests pass a clock they
// move by hand, so supervision and expiry can be checked without waiting.

#include <QtGlobal>

#include <atomic>
#include <chrono>

class GyroClock {
public:
    virtual ~GyroClock() = default;
    /// Steady clock, nanoseconds.
    virtual qint64 nowNs() const
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    qint64 nowMs() const { return nowNs() / 1'000'000; }
    /// Milliseconds in 32 bits (wrapping), as the connection watchdog compares them.
    quint32 nowMs32() const { return static_cast<quint32>(nowMs()); }
};

/// A clock that stands still until moved; for tests and benchmarks.
class ManualGyroClock : public GyroClock {
public:
    explicit ManualGyroClock(qint64 startNs = 1'000'000'000'000LL) : m_now(startNs) {}
    qint64 nowNs() const override { return m_now.load(); }
    void advanceMs(qint64 ms) { m_now += ms * 1'000'000; }

private:
    std::atomic<qint64> m_now;
};
