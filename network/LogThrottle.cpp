#include "LogThrottle.h"

#include <QDebug>
#include <QElapsedTimer>

LogThrottle::LogThrottle(qint64 intervalMs, Clock clock)
    : m_intervalMs(intervalMs), m_clock(std::move(clock)) {
    if (!m_clock) {
        m_clock = [] {
            static const QElapsedTimer started = [] {
                QElapsedTimer t;
                t.start();
                return t;
            }();
            return started.elapsed();
        };
    }
}

void LogThrottle::warn(const QString& text) {
    unsigned heldBack = 0;
    {
        QMutexLocker lock(&m_mutex);
        const qint64 now = m_clock();
        if (m_logged && now - m_lastMs < m_intervalMs) {
            ++m_heldBack;
            return;
        }
        m_logged = true;
        m_lastMs = now;
        heldBack = m_heldBack;
        m_heldBack = 0;
    }
    if (heldBack > 0)
        qWarning().noquote() << text << QStringLiteral("(%1 more like it not logged)").arg(heldBack);
    else
        qWarning().noquote() << text;
}
