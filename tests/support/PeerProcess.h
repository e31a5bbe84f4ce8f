#pragma once
// A peer program in a process of its own, for tests that talk to it: commands go to its standard input
// one line each, its standard output is read line by line, its standard error goes to the test's log.
// When the object goes, the peer is asked to quit with its quit command (when it has one), then
// terminated and, last, killed.

#include "Waits.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace testsupport {

class PeerProcess {
public:
    using Match = std::function<bool(const QString&)>;

    /// Starts `program` with `args`; `quitCommand` (empty: none) is the line that ends the peer.
    PeerProcess(const QString& program, const QStringList& args, const QByteArray& quitCommand = "quit");
    virtual ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool waitStarted(int ms = ANSWER_WAIT_MS) { return m_process.waitForStarted(ms); }
    /// Writes one command line.
    void send(const QByteArray& line);

    /// The first line, in the order the peer wrote them, that satisfies `match`; the lines before it are
    /// dropped. Empty when none came within `ms` or the peer ended.
    std::optional<QString> skipTo(const Match& match, int ms = ANSWER_WAIT_MS);
    /// The first unread line that satisfies `match`; the other lines stay unread for later calls.
    std::optional<QString> take(const Match& match, int ms = ANSWER_WAIT_MS);

    QProcess& process() { return m_process; }

private:
    /// Reads what the peer wrote into the unread lines; false once nothing more can come.
    bool readMore(int ms);

    QProcess m_process;
    QByteArray m_quitCommand;
    QStringList m_unread;
};

/// Matches a line that contains `text`.
PeerProcess::Match lineContaining(const QString& text);

/// A Python peer from tools/ ("gyro_peer.py", args...), run unbuffered with the process environment.
class PythonPeer : public PeerProcess {
public:
    PythonPeer(const QString& script, const QStringList& args, const QByteArray& quitCommand = {});
};

} // namespace testsupport
