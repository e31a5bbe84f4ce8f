#pragma once
// A second network namespace, "the boat", joined to the test's own namespace by a veth pair with
// private test addresses: the display's end stays with the test process, the boat's end lives in a
// namespace held open by a child process. Clients run on the boat side (run()), so their traffic crosses
// a real link to the display. Tests that use it run in a private namespace of their own
// (helmpanel_add_test ... OWN_NETNS), so the pair, its addresses and the display's ports are theirs alone.

#include "Waits.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

class BoatNamespace {
public:
    struct Result {
        int exitCode = -1; ///< -1 when it did not start, crashed or timed out
        QByteArray output;
        QByteArray errors;
    };

    explicit BoatNamespace(const QString& displayAddress = QStringLiteral("10.77.0.1"),
                           const QString& boatAddress = QStringLiteral("10.77.0.2"));
    ~BoatNamespace();
    BoatNamespace(const BoatNamespace&) = delete;
    BoatNamespace& operator=(const BoatNamespace&) = delete;

    bool isValid() const { return m_valid; }
    QString displayAddress() const { return m_displayAddress; }
    QString boatAddress() const { return m_boatAddress; }
    /// Gives the display's end `address` instead of its current one.
    bool setDisplayAddress(const QString& address);
    /// Gives the boat's end `address` too, for a second client (curl --interface, a source to bind).
    bool addBoatAddress(const QString& address);
    /// Routes multicast through the display's end, so that a socket here can join a group.
    bool routeMulticast();

    /// `program` with `args` as a command line that runs it inside the boat namespace.
    QStringList boatCommand(const QString& program, const QStringList& args) const;
    /// Runs `program` in the boat namespace and waits for it.
    Result run(const QString& program, const QStringList& args, int timeoutMs = ANSWER_WAIT_MS) const;

private:
    bool waitForCarrier() const;

    QProcess m_holder;
    QString m_displayAddress;
    QString m_boatAddress;
    bool m_valid = false;
};

/// Runs a command here (in the test's namespace) and waits; true when it exits with 0.
bool runHere(const QString& program, const QStringList& args, int timeoutMs = ANSWER_WAIT_MS);

} // namespace testsupport
