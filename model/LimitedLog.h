#pragma once
// A warning about outside input (bad datagrams, refused senders, a failing browse) through a rate limiter,
// so that a babbling or hostile peer cannot flood the log.

#include "LogRateLimiter.h"

#include <QDebug>
#include <QString>

// An information line that outside requests can repeat as often as a client likes.
inline void infoLimited(VUZO::host::LogRateLimiter& limiter, const QString& text) {
    if (uint64_t heldBack = 0; limiter.allow(heldBack))
        qInfo().noquote() << text + QString::fromStdString(VUZO::host::heldBackNote(heldBack));
}

inline void warnLimited(VUZO::host::LogRateLimiter& limiter, const QString& text) {
    if (uint64_t heldBack = 0; limiter.allow(heldBack))
        qWarning().noquote() << text + QString::fromStdString(VUZO::host::heldBackNote(heldBack));
}
