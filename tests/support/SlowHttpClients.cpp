#include "SlowHttpClients.h"

#include "BoatNamespace.h"
#include "SandboxRoot.h"

namespace testsupport {

namespace {

QStringList toolCommand(const BoatNamespace& boat, const QStringList& options) {
    return boat.boatCommand(
        "python3",
        QStringList{"-u", toolsDir() + "/slow_http_clients.py", boat.displayAddress(), "80"} + options);
}

} // namespace

SlowHttpClients::SlowHttpClients(const BoatNamespace& boat, const QStringList& options)
    : PeerProcess(toolCommand(boat, options).first(), toolCommand(boat, options).mid(1)) {}

bool SlowHttpClients::ready(int ms) {
    return waitStarted(ms) && skipTo(lineContaining("ready"), ms).has_value();
}

int SlowHttpClients::closed() {
    send("status");
    const auto line = skipTo(lineContaining("status "));
    return line ? line->split(' ').value(2, "-1").toInt() : -1; // "status <open> <closed>"
}

QStringList SlowHttpClients::sources(BoatNamespace& boat, int first, int last) {
    QStringList options;
    for (int host = first; host <= last; ++host) {
        const QString address = QStringLiteral("10.77.0.%1").arg(host);
        if (!boat.addBoatAddress(address))
            return {};
        options << "--source" << address;
    }
    return options;
}

int waitingToBeAccepted(quint16 port) {
    QProcess ss;
    ss.start("ss", {"-Hltn", QStringLiteral("sport = :%1").arg(port)});
    if (!ss.waitForFinished(ANSWER_WAIT_MS))
        return -1;
    // "LISTEN <Recv-Q> <Send-Q> ...": for a listening socket Recv-Q is its accept queue.
    const QList<QByteArray> fields = ss.readAllStandardOutput().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toInt() : -1;
}

} // namespace testsupport
