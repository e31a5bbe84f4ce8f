#pragma once
// A warning about outside input (bad datagrams, refused senders) that a babbling or hostile peer could
// repeat without end: the first goes to the log at once, then at most one per interval, each saying how
// many like it were held back since the last. Any thread may call warn().

#include <QMutex>
#include <QString>

#include <functional>

class LogThrottle {
public:
    using Clock = std::function<qint64()>; ///< monotonic milliseconds

    static constexpr qint64 DEFAULT_INTERVAL_MS = 10000;

    explicit LogThrottle(qint64 intervalMs = DEFAULT_INTERVAL_MS, Clock clock = {});

    /// Writes `text` as a warning unless the last one went out less than the interval ago.
    void warn(const QString& text);

private:
    const qint64 m_intervalMs;
    Clock m_clock;
    QMutex m_mutex;
    bool m_logged = false;
    qint64 m_lastMs = 0;
    unsigned m_heldBack = 0;
};
