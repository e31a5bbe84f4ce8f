#pragma once
// Log lines that outside input can repeat, through a rate limiter, so that a babbling or hostile peer
// cannot flood the log: warnings about bad input (bad datagrams, refused senders, a failing browse), and
// the debug lines that trace good input.

#include "LogRateLimiter.h"

#include <QDebug>
#include <QString>

#include <optional>

// `text` with the note of the lines held back before it; nothing while `limiter` holds lines back.
inline std::optional<QString> passedLine(VUZO::host::LogRateLimiter& limiter, const QString& text) {
    if (uint64_t heldBack = 0; limiter.allow(heldBack))
        return text + QString::fromStdString(VUZO::host::heldBackNote(heldBack));
    return std::nullopt;
}

// A text from outside input (a file's value or key, a request's value) in a log line: at most `maxChars`
// characters, then "...", so that no file or request can write a line of megabytes.
inline QString loggedText(const QString& text, int maxChars = 80) {
    return text.size() > maxChars ? text.left(maxChars) + QStringLiteral("...") : text;
}

// A debug line that outside input can repeat on every tick.
inline void debugLimited(VUZO::host::LogRateLimiter& limiter, const QString& text) {
    if (const std::optional<QString> line = passedLine(limiter, text))
        qDebug().noquote() << *line;
}

// An information line that outside requests can repeat as often as a client likes.
inline void infoLimited(VUZO::host::LogRateLimiter& limiter, const QString& text) {
    if (const std::optional<QString> line = passedLine(limiter, text))
        qInfo().noquote() << *line;
}

inline void warnLimited(VUZO::host::LogRateLimiter& limiter, const QString& text) {
    if (const std::optional<QString> line = passedLine(limiter, text))
        qWarning().noquote() << *line;
}

// A debug line of a trace whose lines pass or are held back together (a limiter's answer for its first
// line is `traced`): written only while `traced`. A macro, so that the line keeps its own file and line.
#define TRACE(traced)                                                                                        \
    if (!(traced)) {                                                                                         \
    } else                                                                                                   \
        qDebug()
