#pragma once
// X display numbers on this machine: those in use, and a stand-in for another server's display.

#include <QMetaType>
#include <QSet>
#include <QString>

#include <memory>

class QLocalServer;

namespace testsupport {

/// The display numbers that X servers on this machine hold: those with a socket file (/tmp/.X11-unix/XN)
/// or a lock file (/tmp/.XN-lock).
QSet<int> displaysInUse();

/// Holds the lowest display number free on this machine until destroyed, as another X server would:
/// with a listening socket file only (a server in another network namespace, or one that chose its
/// number with -displayfd, which takes no lock) or with a lock file only (naming this process).
class HeldDisplay {
public:
    enum class By { SocketFile, LockFile };
    explicit HeldDisplay(By by);
    /// For a test's _data(): the column "by", a row for each way.
    static void addRows();
    ~HeldDisplay();
    HeldDisplay(const HeldDisplay&) = delete;
    HeldDisplay& operator=(const HeldDisplay&) = delete;

    /// The number held; -1 when none could be.
    int number() const { return m_number; }
    /// Whether what it holds is still its own: a connection to the socket file reaches this stand-in, or
    /// the lock file still names this process.
    bool isIntact() const;

private:
    By m_by;
    int m_number = -1;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::HeldDisplay::By)
