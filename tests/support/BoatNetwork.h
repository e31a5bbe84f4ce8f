#pragma once
// A boat network for one test (scripts/boat-net): the boat's namespace with its bridge at 10.77.0.1, and
// hosts joined to it, each in network and mount namespaces of its own with an address of its own, and on
// request a private D-Bus and avahi-daemon. Programs run in a host through command(). Everything ends
// with the object, and with the test process should it die first. Needs root (tests run as root).

#include "Waits.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class BoatNetwork {
public:
    static constexpr char BOAT_ADDRESS[] = "10.77.0.1";

    BoatNetwork();
    ~BoatNetwork();
    BoatNetwork(const BoatNetwork&) = delete;
    BoatNetwork& operator=(const BoatNetwork&) = delete;

    bool isValid() const { return m_valid; }
    /// A host "name" (lower-case letters and digits) at `address` (10.77.0.2 .. 10.77.0.254).
    bool addHost(const QString& name, const QString& address);
    /// A private D-Bus and avahi-daemon in `name` (a host, or "boat").
    bool startAvahi(const QString& name);
    /// The program and arguments (for QProcess or PeerProcess) that run `argv` inside `name`.
    QString program() const;
    QStringList arguments(const QString& name, const QStringList& argv) const;
    /// Runs `argv` inside `name` and waits for it (at most `ms`); its standard output, or empty on failure.
    QByteArray run(const QString& name, const QStringList& argv, int ms = ANSWER_WAIT_MS) const;

private:
    bool script(const QStringList& args, int ms = ANSWER_WAIT_MS) const;

    QTemporaryDir m_dir;
    bool m_valid = false;
};

} // namespace testsupport
