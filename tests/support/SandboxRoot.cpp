#include "SandboxRoot.h"

#include "DeviceRoot.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

namespace testsupport {

namespace {

/// Sets an environment variable to `value`, or unsets it when `value` is null.
void setVariable(const char* name, const QByteArray& value) {
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

/// The commands a folder's stand-ins recorded in `record`, one per line.
QStringList recordedCalls(const QString& record) {
    QFile f(record);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts))
        lines << line.trimmed();
    return lines;
}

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

QString scriptsDir() {
    return sourceDir() + "/scripts";
}

SandboxRoot::SandboxRoot()
    : m_path(QFileInfo(m_dir.path()).canonicalFilePath()), m_previous(qgetenv("HELMPANEL_ROOT")) {
    m_valid = m_dir.isValid() && copyTree(sourceDir() + "/dev/root", m_path) &&
              copyTree(QStringLiteral(HELMPANEL_DEVROOT), m_path);
    qputenv("HELMPANEL_ROOT", QFile::encodeName(m_path));
}

SandboxRoot::~SandboxRoot() {
    setVariable("HELMPANEL_ROOT", m_previous);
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

bool markAsSandboxRoot(const QString& folder) {
    const QString marker = QString::fromLatin1(VUZO::host::kSandboxRootMarker);
    return QFile::copy(sourceDir() + "/dev/root/" + marker, folder + "/" + marker);
}

void RefusedRoot::addRows() {
    QTest::addColumn<Kind>("refused");
    QTest::newRow("root unset") << Unset;
    QTest::newRow("root \"/\"") << Slash;
    QTest::newRow("a link to \"/\"") << LinkToSlash;
    QTest::newRow("\"/.\"") << SlashDot;
    QTest::newRow("\".\" given in \"/\"") << DotInSlash;
    QTest::newRow("a system's tree holding sbin/reboot") << SystemTree;
    QTest::newRow("a folder that does not exist") << Missing;
}

RefusedRoot::RefusedRoot(Kind kind)
    : m_workingDirectory(m_dir.path()), m_previous(qgetenv("HELMPANEL_ROOT")) {
    const QFileDevice::Permissions open = QFileDevice::Permissions(0x7777);
    m_valid = m_dir.isValid() && QFile::setPermissions(m_dir.path(), open);
    switch (kind) {
    case Unset:
        break;
    case Slash:
        m_root = "/";
        break;
    case LinkToSlash:
        m_valid = m_valid && QFile::link(QStringLiteral("/"), m_dir.filePath("root"));
        m_root = QFile::encodeName(m_dir.filePath("root"));
        break;
    case SlashDot:
        m_root = "/.";
        break;
    case DotInSlash:
        m_root = ".";
        m_workingDirectory = QStringLiteral("/");
        break;
    case SystemTree: {
        const QString tree = m_dir.filePath("tree");
        const QString record = m_dir.filePath("calls");
        QFile calls(record);
        m_valid = m_valid && calls.open(QIODevice::WriteOnly) && calls.setPermissions(open);
        for (const char* tool :
             {"sbin/reboot", "bin/mount", "bin/uname", "bin/kill", "bin/pidof", "bin/sync",
              "usr/sbin/fw_printenv", "usr/bin/fbv", "usr/bin/avahi-publish-service", "usr/bin/avahi-browse",
              "usr/bin/avahi-resolve", "usr/bin/cp", "usr/bin/zip", "usr/bin/unzip", "usr/bin/chmod",
              "etc/sdkqservices/network", "etc/sdkqservices/mosquitto"}) {
            const QString path = tree + "/" + tool;
            QFile script(path);
            const QByteArray text =
                QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> '%2'\n").arg(tool, record).toUtf8();
            m_valid = m_valid && QDir().mkpath(QFileInfo(path).path()) && script.open(QIODevice::WriteOnly) &&
                      script.write(text) == text.size() && script.setPermissions(open);
        }
        m_valid = m_valid && QDir().mkpath(tree + "/tmp") && QDir().mkpath(tree + "/app");
        for (QDirIterator it(tree, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
             it.hasNext();)
            m_valid = m_valid && QFile::setPermissions(it.next(), open);
        m_valid = m_valid && QFile::setPermissions(tree, open);
        m_root = QFile::encodeName(tree);
        break;
    }
    case Missing:
        m_root = QFile::encodeName(m_dir.filePath("gone/root"));
        break;
    }
    m_made = snapshot();
}

RefusedRoot::~RefusedRoot() {
    setVariable("HELMPANEL_ROOT", m_previous);
}

void RefusedRoot::apply() const {
    setVariable("HELMPANEL_ROOT", m_root);
}

QByteArray RefusedRoot::named() const {
    if (m_root.isNull() || m_root.startsWith('/'))
        return m_root;
    return QFile::encodeName(QDir(m_workingDirectory).filePath(QString::fromLocal8Bit(m_root)));
}

QStringList RefusedRoot::calls() const {
    return recordedCalls(m_dir.filePath("calls"));
}

// What the fixture's folder holds besides the stand-ins' record: each path with its size and time.
QStringList RefusedRoot::snapshot() const {
    QStringList entries;
    for (QDirIterator it(m_dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo info(it.next());
        if (info.fileName() != QLatin1String("calls"))
            entries << QStringLiteral("%1 %2 %3")
                           .arg(info.filePath())
                           .arg(info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch());
    }
    entries.sort();
    return entries;
}

bool RefusedRoot::untouched() const {
    return snapshot() == m_made;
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
    setVariable("HELMPANEL_ROOT", m_previousRoot);
}

QStringList NoSandboxRoot::calls() const {
    return recordedCalls(m_dir.filePath("calls"));
}

TempCanBus::TempCanBus() : m_previous(qgetenv("HELMPANEL_CAN_BUS")) {
    qputenv("HELMPANEL_CAN_BUS", m_dir.path().toLocal8Bit());
}

TempCanBus::~TempCanBus() {
    setVariable("HELMPANEL_CAN_BUS", m_previous);
}

} // namespace testsupport
