#pragma once
// Test fixtures for the host layer: a fresh sandbox device root and a private virtual CAN bus.

#include <QMetaType>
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
    /// The root's real path (links resolved), as the host layer resolves it.
    QString path() const { return m_path; }
    /// The sandbox path of a device path ("/app/bin" -> "<root>/app/bin").
    QString devicePath(const QString& absolute) const { return m_path + absolute; }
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
    QString m_path;
    QByteArray m_previous;
    bool m_valid = false;
};

/// Makes a folder a test made by hand a sandbox root, as the template's copies are: it gets the template's
/// marker file (DeviceRoot.h).
bool markAsSandboxRoot(const QString& folder);

/// A root that a desktop build takes for none (HELMPANEL_ROOT unset, "/", a link to "/", "/.", "." given
/// in "/", a system's own tree holding sbin/reboot, a folder that does not exist), made for the life of
/// the object. The system tree's tools (reboot, mount, fw_printenv, the network and broker scripts, avahi,
/// pidof, kill, fbv, cp, zip, ...) are stand-ins that record their call outside the tree; the tree and the
/// folder around the missing one are open to every user, so that a program run as one who may change
/// nothing could still write there if it took the root for a sandbox.
class RefusedRoot {
public:
    enum Kind { Unset, Slash, LinkToSlash, SlashDot, DotInSlash, SystemTree, Missing };
    /// Adds the column "refused" (a Kind) and a row for each kind.
    static void addRows();

    explicit RefusedRoot(Kind kind);
    ~RefusedRoot();
    bool isValid() const { return m_valid; }
    /// HELMPANEL_ROOT to give (null: unset), and the folder to start in.
    QByteArray root() const { return m_root; }
    QString workingDirectory() const { return m_workingDirectory; }
    /// HELMPANEL_ROOT as a program started in workingDirectory() names it: made absolute there.
    QByteArray named() const;
    /// Sets HELMPANEL_ROOT in this process (unsets it for Unset) until the object goes.
    void apply() const;
    /// The system tree's stand-ins' calls so far ("sbin/reboot", "bin/mount -o remount,rw /app/").
    QStringList calls() const;
    /// Nothing was made or changed under the root since the object was made: the system tree holds what
    /// it was made with, as it was; the missing folder and its parent are still missing.
    bool untouched() const;

private:
    QStringList snapshot() const;

    QTemporaryDir m_dir;
    QByteArray m_root;
    QString m_workingDirectory;
    QStringList m_made;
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

Q_DECLARE_METATYPE(testsupport::RefusedRoot::Kind)
