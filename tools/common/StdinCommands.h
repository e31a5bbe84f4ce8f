#pragma once
// Command lines on standard input for the tools' event loops: each whole line (trimmed) goes to `handle`
// in the thread of the loop; the end of input quits the application.

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QString>

#include <functional>
#include <unistd.h>

namespace toolsupport {

class StdinCommands {
public:
    explicit StdinCommands(std::function<void(const QString&)> handle)
        : m_handle(std::move(handle)), m_input(STDIN_FILENO, QSocketNotifier::Read) {
        QObject::connect(&m_input, &QSocketNotifier::activated, [this] { readLines(); });
    }

private:
    void readLines() {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        m_pending.append(buffer, int(n));
        int newline;
        while ((newline = m_pending.indexOf('\n')) >= 0) {
            const QByteArray line = m_pending.left(newline);
            m_pending.remove(0, newline + 1);
            m_handle(QString::fromUtf8(line).trimmed());
        }
    }

    std::function<void(const QString&)> m_handle;
    QSocketNotifier m_input;
    QByteArray m_pending;
};

} // namespace toolsupport
