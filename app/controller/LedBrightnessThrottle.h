#pragma once
// Paces LED brightness requests to the gyro: the first value of a burst goes at once, then at most one
// value per period, and a burst always ends with its last value.
//
// The timer is injected so that tests drive the pacing with a fake clock.

#include <functional>

class LedBrightnessThrottle {
public:
    /// A single-shot timer: start() (re)arms it; when it fires the owner calls onTimeout().
    class Timer {
    public:
        virtual ~Timer() = default;
        virtual void start(int ms) = 0;
        virtual bool isActive() const = 0;
    };

    static constexpr int PERIOD_MS = 100;

    LedBrightnessThrottle(Timer& timer, std::function<void(int)> send);

    /// A new value from a slider.
    void request(int percent);
    /// The period ended: send the latest value (also when it equals the one already sent).
    void onTimeout();
    int pending() const { return m_pending; }

private:
    Timer& m_timer;
    std::function<void(int)> m_send;
    int m_pending = 0;
};
