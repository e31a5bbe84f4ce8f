#pragma once
// The remote-start test's time: its three repeating timers (the early and late windows of the timed
// tests and the stopwatch's tick) and the clock the stopwatch reads. On the display they are Qt's
// timers and the steady clock; tests and the screenshot tool move a clock by hand through hours at once.

#include <QtGlobal>

class QObject;

class RemoteStartClock {
public:
    enum class Timer { Early, Late, StopWatch };

    virtual ~RemoteStartClock() = default;

    /// (Re)starts `timer`: after each `intervalMs` until it is stopped, `receiver` gets a QTimerEvent
    /// with the timer's id.
    virtual void start(Timer timer, int intervalMs, QObject* receiver) = 0;
    virtual void stop(Timer timer) = 0;
    /// The running timer's id; 0 while it is stopped.
    virtual int timerId(Timer timer) const = 0;
    bool isActive(Timer timer) const { return timerId(timer) != 0; }
    /// Milliseconds on a monotonic clock.
    virtual qint64 nowMs() const = 0;
};
