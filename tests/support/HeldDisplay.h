#pragma once
// A stand-in for another X server's display on this machine.

#include <QMetaType>
#include <QString>

#include <memory>

class QLocalServer;

namespace testsupport {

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
