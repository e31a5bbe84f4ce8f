#pragma once
// A remote-start clock that stands still until moved: advancing it delivers every expiry that falls in
// the span, in time order, as the timers' QTimerEvents, with the clock set to each expiry's moment while
// it is handled. For tests and the screenshot tool.

#include "RemoteStartClock.h"

#include <array>

class ManualRemoteStartClock : public RemoteStartClock {
public:
    void start(Timer timer, int intervalMs, QObject* receiver) override;
    void stop(Timer timer) override;
    int timerId(Timer timer) const override;
    qint64 nowMs() const override { return m_now; }

    /// Moves the clock on by `ms`, delivering the expiries on the way.
    void advance(qint64 ms);
    /// How many of the three timers run.
    int runningTimers() const;

private:
    struct Slot {
        int id = 0; ///< 0 while stopped
        qint64 intervalMs = 0;
        qint64 dueMs = 0;
        QObject* receiver = nullptr;
    };
    std::array<Slot, 3> m_slots{};
    qint64 m_now = 0;
    int m_lastId = 0;
};
