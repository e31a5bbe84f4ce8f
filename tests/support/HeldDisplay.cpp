#include "HeldDisplay.h"

#include "Waits.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>

#include <sys/stat.h>

namespace testsupport {

namespace {

const QString kSocketFolder = QStringLiteral("/tmp/.X11-unix");

QString socketFile(int number) {
    return kSocketFolder + QStringLiteral("/X%1").arg(number);
}

QString lockFile(int number) {
    return QStringLiteral("/tmp/.X%1-lock").arg(number);
}

} // namespace

HeldDisplay::HeldDisplay(By by) : m_by(by) {
    // As X makes it when it is not there yet: anyone may add a socket, only its owner remove it.
    if (::mkdir(kSocketFolder.toLocal8Bit().constData(), 0700) == 0)
        ::chmod(kSocketFolder.toLocal8Bit().constData(), 01777);
    // Another starter may take a number between the look and the claim: then the next one.
    for (int number = 0; number < 1000; ++number) {
        if (QFile::exists(socketFile(number)) || QFile::exists(lockFile(number)))
            continue;
        if (by == By::SocketFile) {
            auto server = std::make_unique<QLocalServer>();
            if (!server->listen(socketFile(number)))
                continue;
            m_server = std::move(server);
        } else {
            QFile lock(lockFile(number));
            if (!lock.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                continue;
            // The format of X's lock files: the holder's pid in ten columns.
            lock.write(QString::number(QCoreApplication::applicationPid()).rightJustified(10).toLatin1() +
                       '\n');
        }
        m_number = number;
        return;
    }
}

void HeldDisplay::addRows() {
    QTest::addColumn<By>("by");
    QTest::newRow("socket file held") << By::SocketFile;
    QTest::newRow("lock file held") << By::LockFile;
}

HeldDisplay::~HeldDisplay() {
    if (m_number < 0)
        return;
    if (m_server)
        m_server->close(); // removes its socket file
    else if (isIntact())
        QFile::remove(lockFile(m_number));
}

bool HeldDisplay::isIntact() const {
    if (m_number < 0)
        return false;
    if (m_by == By::LockFile) {
        QFile lock(lockFile(m_number));
        return lock.open(QIODevice::ReadOnly) &&
               lock.readAll().trimmed().toLongLong() == QCoreApplication::applicationPid();
    }
    // A server that replaced the socket file would take the connection instead.
    QLocalSocket client;
    client.connectToServer(socketFile(m_number));
    return client.waitForConnected(ANSWER_WAIT_MS) && m_server->waitForNewConnection(ANSWER_WAIT_MS);
}

} // namespace testsupport
