// The HelmPanel program on a boat network (scripts/boat-net): what its alarm multicast hears of another
// display and of a Tavo unit on the boat reaches the web app on the program's own broker, beside the
// alarms of its own gyro. The broker, mosquitto_sub and the program run in the display's namespace; the
// other units are tools/multicast_peer.py in a second host.
#include "BoatNetwork.h"
#include "PeerProcess.h"
#include "SandboxRoot.h"
#include "Waits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using testsupport::BoatNetwork;
using testsupport::PeerProcess;

namespace {

// Both units speak from one host of the boat: its datagrams carry its address as their "IP".
const QByteArray kPeerDisplay =
    R"({"IP": "10.77.0.3", "QuellmarkID": 3, "Alarms": [{"AlarmList": "12,40", )"
    R"("Count": "2"}], "Device": "display", "QuellmarkType": "gyro", "SpecVersion": 1})";
const QByteArray kTavo =
    R"({"IP": "10.77.0.3", "QuellmarkID": 9, "Alarms": [], "Device": "tavo", )"
    R"("QuellmarkType": "tavo", "SpecVersion": 1, "URL": "http://10.77.0.3/index.html"})";

QJsonObject payload(const QString& line, const QString& topic) {
    return line.startsWith(topic + ' ')
               ? QJsonDocument::fromJson(line.mid(topic.size() + 1).toUtf8()).object()
               : QJsonObject();
}

} // namespace

class tst_MQTTBoatNetwork : public QObject {
    Q_OBJECT
private slots:
    void peersReachTheWebApp();
};

void tst_MQTTBoatNetwork::peersReachTheWebApp() {
    testsupport::SandboxRoot root;
    testsupport::TempCanBus bus;
    BoatNetwork net;
    QVERIFY(net.isValid());
    QVERIFY(net.addHost("display", "10.77.0.2"));
    QVERIFY(net.addHost("peers", "10.77.0.3"));
    PeerProcess peers(
        net.program(),
        net.arguments("peers", {"python3", "-u", testsupport::toolsDir() + "/multicast_peer.py"}), "quit");
    QVERIFY(peers.skipTo(testsupport::lineContaining("ready")));
    testsupport::PythonPeer gyro("gyro_peer.py", {});
    QVERIFY(gyro.waitStarted());
    gyro.send("alarms 7");

    qputenv("QT_QPA_PLATFORM", "offscreen");
    PeerProcess display(net.program(), net.arguments("display", {HELMPANEL_PATH}), {});
    QVERIFY(display.waitStarted());
    // The program starts its broker; a subscriber can join once it answers.
    const QStringList ask{"mosquitto_sub", "-t", "quellmark/status/1", "-C", "1", "-W", "2"};
    QTRY_VERIFY_WITH_TIMEOUT(!net.run("display", ask).isEmpty(), testsupport::ANSWER_WAIT_MS);
    PeerProcess watcher(
        net.program(),
        net.arguments("display", {"mosquitto_sub", "-t", "quellmark/alarm", "-t", "quellmark/webapp", "-v"}),
        {});
    QVERIFY(watcher.waitStarted());

    // The peers send once a second, as displays do; each message of the display is looked at as it comes.
    bool peerListed = false;
    bool urlTaken = false;
    QElapsedTimer timer;
    timer.start();
    while (!(peerListed && urlTaken) && timer.elapsed() < testsupport::ANSWER_WAIT_MS) {
        peers.send("send 2154 " + kPeerDisplay);
        peers.send("send 2154 " + kTavo);
        watcher.skipTo(
            [&](const QString& line) {
                const QJsonArray entries = payload(line, "quellmark/alarm")["alarming_quellmarks"].toArray();
                // The own gyro first, then the peer with its codes.
                peerListed = peerListed ||
                             (entries.size() == 2 && entries[0].toObject()["alarming_quellmarks_ID"] == 1 &&
                              entries[1].toObject()["alarming_quellmarks_ID"] == 3 &&
                              entries[1].toObject()["active_fault_count"] == "2");
                urlTaken = urlTaken || payload(line, "quellmark/webapp")["webapp"] ==
                                           QLatin1String("http://10.77.0.3/index.html");
                return peerListed && urlTaken;
            },
            1000);
    }
    QVERIFY(peerListed);
    QVERIFY(urlTaken);
    display.process().terminate();
    QVERIFY(display.process().waitForFinished(testsupport::ANSWER_WAIT_MS));
}

QTEST_GUILESS_MAIN(tst_MQTTBoatNetwork)
#include "tst_MQTTBoatNetwork.moc"
