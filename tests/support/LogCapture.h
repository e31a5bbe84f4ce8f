#pragma once
// Collects the process's Qt log lines (from any thread) while it lives, and still prints them.

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// The lines so far that contain `text`.
    QStringList linesContaining(const QString& text) const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler m_previous;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

} // namespace testsupport
