#include "ManualRemoteStartClock.h"

#include <QCoreApplication>
#include <QTimerEvent>

namespace {
// Far above the ids Qt gives its own timers, so a hand-moved timer is never taken for one of them.
constexpr int kFirstId = 1 << 24;
} // namespace

void ManualRemoteStartClock::start(Timer timer, int intervalMs, QObject* receiver) {
    Slot& s = m_slots[static_cast<size_t>(timer)];
    s.id = kFirstId + ++m_lastId;
    s.intervalMs = qMax(1, intervalMs);
    s.dueMs = m_now + s.intervalMs;
    s.receiver = receiver;
}

void ManualRemoteStartClock::stop(Timer timer) {
    m_slots[static_cast<size_t>(timer)] = Slot{};
}

int ManualRemoteStartClock::timerId(Timer timer) const {
    return m_slots[static_cast<size_t>(timer)].id;
}

int ManualRemoteStartClock::runningTimers() const {
    int running = 0;
    for (const Slot& s : m_slots)
        running += s.id != 0 ? 1 : 0;
    return running;
}

void ManualRemoteStartClock::advance(qint64 ms) {
    const qint64 target = m_now + ms;
    for (;;) {
        // The handler of one expiry may stop or restart any timer: choose the next one afresh each time.
        Slot* next = nullptr;
        for (Slot& s : m_slots)
            if (s.id != 0 && s.dueMs <= target && (!next || s.dueMs < next->dueMs))
                next = &s;
        if (!next)
            break;
        m_now = next->dueMs;
        next->dueMs += next->intervalMs;
        QTimerEvent event(next->id);
        QCoreApplication::sendEvent(next->receiver, &event);
    }
    m_now = target;
}
