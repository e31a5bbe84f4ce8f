#pragma once
// The display's remote-start clock: QBasicTimers, which repeat until stopped, and the steady clock.

#include "RemoteStartClock.h"

#include <QBasicTimer>
#include <QElapsedTimer>

#include <array>

class SteadyRemoteStartClock : public RemoteStartClock {
public:
    SteadyRemoteStartClock();

    void start(Timer timer, int intervalMs, QObject* receiver) override;
    void stop(Timer timer) override;
    int timerId(Timer timer) const override;
    qint64 nowMs() const override;

private:
    std::array<QBasicTimer, 3> m_timers;
    QElapsedTimer m_clock;
};
