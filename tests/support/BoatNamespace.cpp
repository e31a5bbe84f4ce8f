#include "BoatNamespace.h"
#include "Waits.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

#include <sys/stat.h>

namespace testsupport {

namespace {

const QString kDisplayEnd = QStringLiteral("hpdisplay0");
const QString kBoatEnd = QStringLiteral("hpboat0");

// The network namespace a process is in, as its inode number; 0 when it cannot be read. (The link's
// target, resolved as a path, names the process too, so it differs between any two processes.)
ino_t netNamespaceOf(qint64 pid) {
    struct stat namespaceFile {};
    const QByteArray path = QStringLiteral("/proc/%1/ns/net").arg(pid).toLocal8Bit();
    return ::stat(path.constData(), &namespaceFile) == 0 ? namespaceFile.st_ino : 0;
}

} // namespace

bool runHere(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess process;
    process.start(program, args);
    const bool ok = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0;
    if (!ok)
        qWarning().noquote() << program << args.join(' ') << "failed:" << process.readAllStandardError();
    return ok;
}

BoatNamespace::BoatNamespace(const QString& displayAddress, const QString& boatAddress)
    : m_displayAddress(displayAddress), m_boatAddress(boatAddress) {
    // unshare becomes the holder (it execs sleep in the new namespace), so its pid names the namespace.
    m_holder.start(QStringLiteral("unshare"), {"--net", "--", "sleep", "infinity"});
    if (!m_holder.waitForStarted(ANSWER_WAIT_MS))
        return;
    // The boat's end goes to the holder's namespace: only once unshare has made it, else it stays here.
    const ino_t own = netNamespaceOf(QCoreApplication::applicationPid());
    const qint64 holderPid = m_holder.processId();
    QElapsedTimer clock;
    clock.start();
    for (ino_t holder = netNamespaceOf(holderPid); holder == 0 || holder == own;
         holder = netNamespaceOf(holderPid)) {
        if (clock.elapsed() > ANSWER_WAIT_MS)
            return;
        QThread::msleep(10);
    }
    const QString pid = QString::number(holderPid);
    m_valid = runHere("ip", {"link", "add", kDisplayEnd, "type", "veth", "peer", "name", kBoatEnd}) &&
              runHere("ip", {"link", "set", kBoatEnd, "netns", pid}) &&
              runHere("ip", {"addr", "add", m_displayAddress + "/24", "dev", kDisplayEnd}) &&
              runHere("ip", {"link", "set", kDisplayEnd, "up"}) &&
              run("ip", {"link", "set", "lo", "up"}).exitCode == 0 &&
              run("ip", {"addr", "add", m_boatAddress + "/24", "dev", kBoatEnd}).exitCode == 0 &&
              run("ip", {"link", "set", kBoatEnd, "up"}).exitCode == 0 && waitForCarrier();
}

bool BoatNamespace::waitForCarrier() const {
    // Until the link has its carrier the display's end (and its address) counts as down.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ANSWER_WAIT_MS) {
        QProcess ip;
        ip.start("ip", {"-o", "link", "show", "dev", kDisplayEnd});
        if (ip.waitForFinished(ANSWER_WAIT_MS) && ip.readAllStandardOutput().contains("LOWER_UP"))
            return true;
        QThread::msleep(10);
    }
    return false;
}

BoatNamespace::~BoatNamespace() {
    // Deleting one end deletes the pair at once (the namespace itself goes some time after its holder).
    if (m_valid)
        runHere("ip", {"link", "del", kDisplayEnd});
    m_holder.kill();
    m_holder.waitForFinished();
}

bool BoatNamespace::setDisplayAddress(const QString& address) {
    if (!runHere("ip", {"addr", "del", m_displayAddress + "/24", "dev", kDisplayEnd}) ||
        !runHere("ip", {"addr", "add", address + "/24", "dev", kDisplayEnd}))
        return false;
    m_displayAddress = address;
    return true;
}

bool BoatNamespace::addBoatAddress(const QString& address) {
    return run("ip", {"addr", "add", address + "/24", "dev", kBoatEnd}).exitCode == 0;
}

bool BoatNamespace::routeMulticast() {
    return runHere("ip", {"route", "replace", "224.0.0.0/4", "dev", kDisplayEnd});
}

QStringList BoatNamespace::boatCommand(const QString& program, const QStringList& args) const {
    return QStringList{"nsenter", "-t", QString::number(m_holder.processId()), "-n", "--", program} + args;
}

BoatNamespace::Result BoatNamespace::run(const QString& program, const QStringList& args,
                                         int timeoutMs) const {
    const QStringList command = boatCommand(program, args);
    QProcess process;
    process.start(command.first(), command.mid(1));
    Result result;
    if (process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    else
        process.kill();
    process.waitForFinished(1000);
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

} // namespace testsupport
