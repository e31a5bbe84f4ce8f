#pragma once
// tools/slow_http_clients.py in a boat namespace against the display's web server (port 80): connections
// that never end their request head, for the web server's tests and its benchmark.

#include "PeerProcess.h"

namespace testsupport {

class BoatNamespace;

class SlowHttpClients : public PeerProcess {
public:
    /// Runs the tool in `boat` with `options` (see the tool: --count, --interval, --source, --reconnect).
    SlowHttpClients(const BoatNamespace& boat, const QStringList& options);

    /// True once every connection was tried.
    bool ready(int ms = ANSWER_WAIT_MS);
    /// How many connections the server ended so far; -1 when the tool does not say.
    int closed();

    /// "--source" options for the boat addresses 10.77.0.`first` to 10.77.0.`last`, which it gives the
    /// boat's end; empty when one cannot be added.
    static QStringList sources(BoatNamespace& boat, int first, int last);
};

/// Connections that wait to be accepted on `port` in this namespace; -1 when ss cannot tell.
int waitingToBeAccepted(quint16 port);

} // namespace testsupport
