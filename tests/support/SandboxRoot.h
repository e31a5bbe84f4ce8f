#pragma once
// Test fixtures for the host layer: a fresh sandbox device root and a private virtual CAN bus.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

/// Copies dev/root, and the build's device files over it (the 3-D view's model, texture and shaders),
/// into a temporary folder and makes it the device root (HELMPANEL_ROOT) of this process and of
/// everything it starts, until destroyed.
class SandboxRoot {
public:
    SandboxRoot();
    ~SandboxRoot();
    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    /// The sandbox path of a device path ("/app/bin" -> "<root>/app/bin").
    QString devicePath(const QString& absolute) const { return m_dir.path() + absolute; }
    /// The device commands that the sandbox's stand-ins recorded, one per line, in order.
    QStringList commandLog() const;
    QByteArray readFile(const QString& absolute) const;
    bool writeFile(const QString& absolute, const QByteArray& content) const;
    /// Replaces the device scripts and tools a controller runs (broker, network, mount, reboot,
    /// fw_printenv, uname) with lean stand-ins that only record their call as the template's do; the
    /// broker's starts nothing, so controllers may run side by side. The reboot's, as the template's,
    /// copies the settings files into SETTINGS_AT_REBOOT.
    void installQuietStandIns() const;
    /// Where the reboot stand-ins keep the settings files as they were when the reboot ran.
    static constexpr const char* SETTINGS_AT_REBOOT = "/tmp/settings-at-reboot";

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_valid = false;
};

/// This process as a desktop build started by hand finds it, for the life of the object: no device root
/// (HELMPANEL_ROOT unset), and a PATH of stand-ins only. The stand-ins of the device's commands (reboot,
/// mount, kill, pidof, fbv, avahi-publish-service, fw_printenv) record their call and do nothing else;
/// those of the file tools (cp, zip, unzip, chmod) record theirs and run the machine's own tool. A
/// program that should refuse a command and does not reaches a stand-in, never the machine.
class NoSandboxRoot {
public:
    NoSandboxRoot();
    ~NoSandboxRoot();
    bool isValid() const { return m_valid; }
    /// The stand-ins' calls so far, one per line ("reboot", "mount -o remount,rw /app/"), in order.
    QStringList calls() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousRoot;
    QByteArray m_previousPath;
    bool m_valid = false;
};

/// A private virtual CAN bus (HELMPANEL_CAN_BUS) for the life of the object.
class TempCanBus {
public:
    TempCanBus();
    ~TempCanBus();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

/// The repository's tools/ folder.
QString toolsDir();
/// The repository's scripts/ folder.
QString scriptsDir();

} // namespace testsupport
