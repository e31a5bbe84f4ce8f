#include "SandboxRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace testsupport {

namespace {

QString sourceDir() {
    const QByteArray env = qgetenv("HELMPANEL_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(HELMPANEL_SOURCE_DIR_DEFAULT) : QString::fromLocal8Bit(env);
}

bool copyTree(const QString& from, const QString& to) {
    QDir src(from);
    if (!QDir().mkpath(to))
        return false;
    const auto entries =
        src.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    for (const QFileInfo& e : entries) {
        const QString target = to + "/" + e.fileName();
        if (e.isDir()) {
            if (!copyTree(e.filePath(), target))
                return false;
        } else if (e.fileName() != ".keep") {
            if (!QFile::copy(e.filePath(), target))
                return false;
            QFile::setPermissions(target, QFile::permissions(e.filePath()) | QFile::WriteOwner);
        }
    }
    return true;
}

// The reboot stand-in keeps the settings files as they are when it runs (SETTINGS_AT_REBOOT).
constexpr const char* REBOOT_KEEPS_SETTINGS = "mkdir -p \"$HELMPANEL_ROOT/tmp/settings-at-reboot\"\n"
                                              "cp \"$HELMPANEL_ROOT\"/app/data/config/settings.* "
                                              "\"$HELMPANEL_ROOT/tmp/settings-at-reboot/\" 2>/dev/null\n"
                                              "exit 0";

} // namespace

QString toolsDir() {
    return sourceDir() + "/tools";
}

QString scriptsDir() { return sourceDir() + "/scripts"; }

SandboxRoot::SandboxRoot() : m_previous(qgetenv("HELMPANEL_ROOT")) {
    m_valid = m_dir.isValid() && copyTree(sourceDir() + "/dev/root", m_dir.path()) &&
              copyTree(QStringLiteral(HELMPANEL_DEVROOT), m_dir.path());
    qputenv("HELMPANEL_ROOT", m_dir.path().toLocal8Bit());
}

SandboxRoot::~SandboxRoot() {
    if (m_previous.isNull())
        qunsetenv("HELMPANEL_ROOT");
    else
        qputenv("HELMPANEL_ROOT", m_previous);
}

QStringList SandboxRoot::commandLog() const {
    const QString text = QString::fromUtf8(readFile("/tmp/device-commands.log"));
    return text.split('\n', Qt::SkipEmptyParts);
}

QByteArray SandboxRoot::readFile(const QString& absolute) const {
    QFile f(devicePath(absolute));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool SandboxRoot::writeFile(const QString& absolute, const QByteArray& content) const {
    QFileInfo info(devicePath(absolute));
    QDir().mkpath(info.path());
    QFile f(info.filePath());
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

void SandboxRoot::installQuietStandIns() const {
    struct StandIn {
        const char* path;
        const char* logLine;
        const char* then; ///< what the stand-in does after recording its call
    };
    constexpr StandIn standIns[] = {
        {"/etc/sdkqservices/mosquitto", "/etc/sdkqservices/mosquitto $*", ""},
        {"/etc/sdkqservices/network", "/etc/sdkqservices/network $*", ""},
        {"/bin/mount", "mount $*", ""},
        {"/sbin/reboot", "reboot $*", REBOOT_KEEPS_SETTINGS},
        {"/usr/sbin/fw_printenv", "fw_printenv $*", "echo sdkq_45"},
        {"/bin/uname", "uname $*", "echo 4.1.15-2.1.0-7"},
    };
    for (const StandIn& standIn : standIns) {
        const QString path = QString::fromLatin1(standIn.path);
        writeFile(path, QStringLiteral(
                            "#!/bin/sh\necho \"%1\" >> \"$HELMPANEL_ROOT/tmp/device-commands.log\"\n%2\n")
                            .arg(QLatin1String(standIn.logLine), QLatin1String(standIn.then))
                            .toUtf8());
        QFile::setPermissions(devicePath(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

NoSandboxRoot::NoSandboxRoot() : m_previousRoot(qgetenv("HELMPANEL_ROOT")), m_previousPath(qgetenv("PATH")) {
    const QString record = m_dir.filePath("calls");
    const auto write = [this, &record](const QString& name, const QString& then) {
        QFile f(m_dir.filePath(name));
        const QByteArray script =
            QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> '%2'\n%3\n").arg(name, record, then).toUtf8();
        return f.open(QIODevice::WriteOnly) && f.write(script) == script.size() &&
               f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    m_valid = m_dir.isValid();
    for (const char* tool :
         {"reboot", "mount", "kill", "pidof", "fbv", "avahi-publish-service", "fw_printenv"})
        m_valid = m_valid && write(QLatin1String(tool), {});
    for (const char* tool : {"cp", "zip", "unzip", "chmod"}) {
        const QString own = QStandardPaths::findExecutable(QLatin1String(tool));
        m_valid = m_valid && !own.isEmpty() && write(QLatin1String(tool), "exec '" + own + "' \"$@\"");
    }
    qunsetenv("HELMPANEL_ROOT");
    qputenv("PATH", QFile::encodeName(m_dir.path()));
}

NoSandboxRoot::~NoSandboxRoot() {
    qputenv("PATH", m_previousPath);
    if (!m_previousRoot.isNull())
        qputenv("HELMPANEL_ROOT", m_previousRoot);
}

QStringList NoSandboxRoot::calls() const {
    QFile f(m_dir.filePath("calls"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts))
        lines << line.trimmed();
    return lines;
}

TempCanBus::TempCanBus() : m_previous(qgetenv("HELMPANEL_CAN_BUS")) {
    qputenv("HELMPANEL_CAN_BUS", m_dir.path().toLocal8Bit());
}

TempCanBus::~TempCanBus() {
    if (m_previous.isNull())
        qunsetenv("HELMPANEL_CAN_BUS");
    else
        qputenv("HELMPANEL_CAN_BUS", m_previous);
}

} // namespace testsupport
