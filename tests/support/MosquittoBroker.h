#pragma once
// A real mosquitto broker on 127.0.0.1 for tests, with its configuration in a temporary folder.
// Run tests inside the private network namespace (scripts/in-netns) so nothing leaves the machine, or
// give a launcher that runs the broker in a host of a boat network (BoatNetwork::arguments).

#include "Waits.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class MosquittoBroker {
public:
    struct Options {
        quint16 port = 0;           ///< 0 picks a free loopback port
        bool allowAnonymous = true; ///< false (without users) refuses every connection
        /// A program and its first arguments that run the broker elsewhere (e.g. "boat-net exec DIR NAME");
        /// empty: in this test's namespace. Give a port: one picked here is free only here.
        QStringList launcher;
    };

    MosquittoBroker();
    explicit MosquittoBroker(const Options& options);
    ~MosquittoBroker();
    MosquittoBroker(const MosquittoBroker&) = delete;
    MosquittoBroker& operator=(const MosquittoBroker&) = delete;

    /// Starts the broker and waits until it accepts connections; false (with a test warning) when it
    /// does not within `timeoutMs`.
    bool start(int timeoutMs = ANSWER_WAIT_MS);
    /// Stops the broker and waits for it to end.
    void stop();
    /// Freezes the broker (SIGSTOP): its connections stay open, but it reads and answers nothing,
    /// as a hung broker would; resume() lets it go on.
    bool pause();
    bool resume();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    quint16 port() const { return m_port; }
    /// The broker's own log so far (for failure messages).
    QString log() const;

    /// Arguments that point mosquitto_pub / mosquitto_sub at this broker.
    QStringList clientArgs() const;

private:
    bool startOnce(int timeoutMs);

    QTemporaryDir m_dir;
    QProcess m_process;
    Options m_options;
    quint16 m_port = 0;
};

/// A free TCP port on 127.0.0.1 at the time of the call.
quint16 freeLoopbackPort();

/// True when something accepts TCP connections on 127.0.0.1:port.
bool loopbackPortAccepts(quint16 port);

} // namespace testsupport
