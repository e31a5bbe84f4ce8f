#include "BoatNetwork.h"

#include "SandboxRoot.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>

namespace testsupport {

BoatNetwork::BoatNetwork() : m_dir(QStringLiteral("/tmp/boat-XXXXXX")) {
    // The holders end with this process: the test's pid is their owner.
    m_valid = m_dir.isValid() && script({QStringLiteral("up"), m_dir.path(), QStringLiteral("--owner"),
                                         QString::number(QCoreApplication::applicationPid())});
}

BoatNetwork::~BoatNetwork() {
    script({QStringLiteral("down"), m_dir.path()});
}

QString BoatNetwork::program() const {
    return scriptsDir() + QStringLiteral("/boat-net");
}

bool BoatNetwork::script(const QStringList& args, int ms) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program(), args);
    if (!process.waitForFinished(ms) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning().noquote() << "boat-net" << args.join(QLatin1Char(' ')) << "failed";
        process.kill();
        process.waitForFinished();
        return false;
    }
    return true;
}

bool BoatNetwork::addHost(const QString& name, const QString& address) {
    return script({QStringLiteral("add"), m_dir.path(), name, address});
}

bool BoatNetwork::startAvahi(const QString& name) {
    return script({QStringLiteral("avahi"), m_dir.path(), name});
}

QStringList BoatNetwork::arguments(const QString& name, const QStringList& argv) const {
    return QStringList{QStringLiteral("exec"), m_dir.path(), name} + argv;
}

QByteArray BoatNetwork::run(const QString& name, const QStringList& argv, int ms) const {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program(), arguments(name, argv));
    if (!process.waitForFinished(ms)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return process.readAllStandardOutput();
}

} // namespace testsupport
