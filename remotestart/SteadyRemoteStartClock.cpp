#include "SteadyRemoteStartClock.h"

namespace {
size_t slot(RemoteStartClock::Timer timer) {
    return static_cast<size_t>(timer);
}
} // namespace

SteadyRemoteStartClock::SteadyRemoteStartClock() {
    m_clock.start();
}

void SteadyRemoteStartClock::start(Timer timer, int intervalMs, QObject* receiver) {
    m_timers[slot(timer)].start(intervalMs, receiver);
}

void SteadyRemoteStartClock::stop(Timer timer) {
    m_timers[slot(timer)].stop();
}

int SteadyRemoteStartClock::timerId(Timer timer) const {
    return m_timers[slot(timer)].timerId();
}

qint64 SteadyRemoteStartClock::nowMs() const {
    return m_clock.elapsed();
}
