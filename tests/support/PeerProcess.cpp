#include "PeerProcess.h"

#include "SandboxRoot.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTest>

namespace testsupport {

PeerProcess::PeerProcess(const QString& program, const QStringList& args, const QByteArray& quitCommand)
    : m_quitCommand(quitCommand) {
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.setReadChannel(QProcess::StandardOutput);
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { qInfo().noquote() << m_process.readAllStandardError().trimmed(); });
    m_process.start(program, args);
}

PeerProcess::~PeerProcess() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    if (!m_quitCommand.isEmpty()) {
        send(m_quitCommand);
        if (m_process.waitForFinished(3000))
            return;
    }
    m_process.terminate();
    if (!m_process.waitForFinished(2000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

void PeerProcess::send(const QByteArray& line) {
    m_process.write(line + '\n');
}

bool PeerProcess::readMore(int ms) {
    if (!m_process.canReadLine()) {
        if (m_process.state() == QProcess::NotRunning)
            return false;
        // Waiting in the event loop keeps the test's own queued work (and the peer's error output) going.
        QTest::qWait(qMin(ms, 10));
    }
    while (m_process.canReadLine())
        m_unread << QString::fromUtf8(m_process.readLine()).trimmed();
    return true;
}

std::optional<QString> PeerProcess::skipTo(const Match& match, int ms) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        while (!m_unread.isEmpty()) {
            const QString line = m_unread.takeFirst();
            if (match(line))
                return line;
        }
        const int left = ms - static_cast<int>(timer.elapsed());
        if (left <= 0 || !readMore(left))
            return std::nullopt;
    }
}

std::optional<QString> PeerProcess::take(const Match& match, int ms) {
    QElapsedTimer timer;
    timer.start();
    for (int checked = 0;;) {
        for (; checked < m_unread.size(); ++checked)
            if (match(m_unread[checked]))
                return m_unread.takeAt(checked);
        const int left = ms - static_cast<int>(timer.elapsed());
        if (left <= 0 || !readMore(left))
            return std::nullopt;
    }
}

PeerProcess::Match lineContaining(const QString& text) {
    return [text](const QString& line) { return line.contains(text); };
}

PythonPeer::PythonPeer(const QString& script, const QStringList& args, const QByteArray& quitCommand)
    : PeerProcess(QStringLiteral("python3"), QStringList{"-u", toolsDir() + "/" + script} + args,
                  quitCommand) {}

} // namespace testsupport
