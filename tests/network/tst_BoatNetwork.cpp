// Displays on a boat network of their own (scripts/boat-net): each a process in namespaces of its own
// with its own address, joined by the boat's bridge, so alarms and adverts cross a real link. The
// displays are network-node processes (the network interfaces over a data model) and, last, the HelmPanel
// program itself; peers and listeners are tools/multicast_peer.py and the real avahi tools.
#include "AvahiCommands.h"
#include "BoatNetwork.h"
#include "LeftProcesses.h"
#include "MosquittoBroker.h"
#include "PeerProcess.h"
#include "SandboxRoot.h"
#include "Waits.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <functional>

using testsupport::BoatNetwork;
using testsupport::MosquittoBroker;
using testsupport::PeerProcess;

namespace {

// The broker a display publishes to: 127.0.0.1:1883 in its own host, as on the device.
MosquittoBroker::Options brokerIn(const BoatNetwork& net, const QString& host) {
    MosquittoBroker::Options options;
    options.port = 1883;
    options.launcher = QStringList{net.program()} + net.arguments(host, {});
    return options;
}

// A mosquitto_sub in one host, printing each payload of `topic` on a line.
class Subscriber : public PeerProcess {
public:
    Subscriber(const BoatNetwork& net, const QString& host, const QString& topic)
        : PeerProcess(net.program(), net.arguments(host, {"mosquitto_sub", "-t", topic}), {}) {}

    /// True once a payload equal to `expected` came, within `ms`.
    bool heard(const QJsonObject& expected, int ms) {
        return skipTo(
                   [&](const QString& line) {
                       return QJsonDocument::fromJson(line.toUtf8()).object() == expected;
                   },
                   ms)
            .has_value();
    }
};

// One gyro's entry in the alarm topic: its instance and its codes in order.
QJsonObject alarmEntry(int instance, const QStringList& codes) {
    QJsonArray faults;
    for (const QString& code : codes)
        faults.append(QJsonObject{{"active_fault_code", code}});
    return {{"alarming_quellmarks_ID", instance},
            {"active_fault_count", QString::number(codes.size())},
            {"active_faults", faults}};
}

// A network-node in one host of the boat.
class Node : public PeerProcess {
public:
    Node(const BoatNetwork& net, const QString& host, const QStringList& settings)
        : PeerProcess(net.program(), net.arguments(host, QStringList{NETWORK_NODE_PATH} + settings)) {}

    bool ready() { return waitStarted() && skipTo(testsupport::lineContaining("ready")).has_value(); }

    /// Asks `what` ("peers", "adverts", ...) until `accept` takes the JSON answer or `ms` passed.
    bool waitFor(const QString& what, const std::function<bool(const QJsonArray&)>& accept,
                 int ms = testsupport::ANSWER_WAIT_MS) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            send(what.toUtf8());
            const auto line = skipTo([&what](const QString& l) { return l.startsWith(what + ' '); }, 2000);
            if (line && accept(QJsonDocument::fromJson(line->mid(what.size() + 1).toUtf8()).array()))
                return true;
            QTest::qWait(250);
        }
        return false;
    }
    QJsonArray ask(const QString& what) {
        send(what.toUtf8());
        const auto line = skipTo([&what](const QString& l) { return l.startsWith(what + ' '); });
        return line ? QJsonDocument::fromJson(line->mid(what.size() + 1).toUtf8()).array() : QJsonArray();
    }
    QString tavo() {
        send("tavo");
        return skipTo([](const QString& l) { return l.startsWith("tavo"); }).value_or(QString()).mid(5);
    }
};

// A multicast_peer.py in one host (or the boat).
class MulticastPeer : public PeerProcess {
public:
    MulticastPeer(const BoatNetwork& net, const QString& host, const QStringList& ports)
        : PeerProcess(net.program(),
                      net.arguments(
                          host, QStringList{"python3", "-u", testsupport::toolsDir() + "/multicast_peer.py"} +
                                    listenArgs(ports)),
                      "quit") {}
    bool ready() { return waitStarted() && skipTo(testsupport::lineContaining("ready")).has_value(); }

    struct Heard {
        int port = 0;
        QString source;
        QJsonObject document;
    };
    /// The next datagram heard for which `match` holds, within `ms`.
    std::optional<Heard> next(const std::function<bool(const Heard&)>& match, int ms) {
        std::optional<Heard> found;
        skipTo(
            [&](const QString& line) {
                const Heard heard = parse(line);
                if (heard.port == 0 || !match(heard))
                    return false;
                found = heard;
                return true;
            },
            ms);
        return found;
    }

private:
    static QStringList listenArgs(const QStringList& ports) {
        QStringList args;
        for (const QString& port : ports)
            args << "--listen" << port;
        return args;
    }
    static Heard parse(const QString& line) {
        const QStringList parts = line.split(' ');
        if (parts.size() < 4 || parts[0] != QLatin1String("datagram"))
            return {};
        return {parts[1].toInt(), parts[2],
                QJsonDocument::fromJson(parts.mid(3).join(' ').toUtf8()).object()};
    }
};

bool hasPeer(const QJsonArray& peers, int id, const QString& ip, const QString& alarmList, int count) {
    for (const QJsonValue& v : peers) {
        const QJsonObject p = v.toObject();
        if (p["id"].toInt() == id && p["ip"].toString() == ip && p["alarmList"].toString() == alarmList &&
            p["count"].toInt() == count)
            return true;
    }
    return false;
}

bool hasAdvert(const QJsonArray& adverts, const QString& address, int instance, const QString& host) {
    for (const QJsonValue& v : adverts) {
        const QJsonObject a = v.toObject();
        if (a["address"].toString() == address && a["instance"].toInt() == instance &&
            a["hostName"].toString() == host && a["port"].toInt() == 9001)
            return true;
    }
    return false;
}

// Holding registers 0 to 30 as mbpoll reads them from the boat; empty when the read failed.
QVector<quint16> modbusRegisters(const BoatNetwork& net, const QString& address) {
    const QString output =
        QString::fromLatin1(net.run("boat", {"mbpoll", "-m", "tcp", "-a", "1", "-0", "-r", "0", "-c", "31",
                                             "-t", "4:hex", "-1", "-o", "2", address}));
    QVector<quint16> values(31);
    int seen = 0;
    const QRegularExpression line(QStringLiteral("^\\[(\\d+)\\]:\\s+0x([0-9A-Fa-f]+)"),
                                  QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(output); match.hasNext();) {
        const auto m = match.next();
        const int index = m.captured(1).toInt();
        if (index >= 0 && index < values.size()) {
            values[index] = quint16(m.captured(2).toUInt(nullptr, 16));
            ++seen;
        }
    }
    return seen == values.size() ? values : QVector<quint16>();
}

// Whether `condition` holds within the answer wait, asked once each try: QTRY_VERIFY asks again to report,
// and the boat's browse may show an advert that has just come in one run and not in the next.
bool eventually(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > testsupport::ANSWER_WAIT_MS)
            return false;
        QTest::qWait(200);
    }
    return true;
}

bool mentions(const QJsonArray& list, const QString& text) {
    return QJsonDocument(list).toJson().contains(text.toUtf8());
}

} // namespace

class tst_BoatNetwork : public QObject {
    Q_OBJECT
private slots:
    void twoDisplaysExchangeAlarms();
    void spoofedDatagramsAreDropped();
    void chartPlotterAnnouncements();
    void peersFromARealAvahi();
    void aNameTakenOnTheDisplaysHost();
    void theProgramCreatesItsInterfaces();
    void aKilledProgramLeavesNoAdvert();

private:
    testsupport::SandboxRoot m_root;
};

void tst_BoatNetwork::twoDisplaysExchangeAlarms() {
    BoatNetwork net;
    QVERIFY(net.isValid());
    QVERIFY(net.addHost("d1", "10.77.0.2"));
    QVERIFY(net.addHost("d2", "10.77.0.3"));
    // Each display's broker runs before it, so its MQTT connects at once.
    MosquittoBroker broker1(brokerIn(net, "d1"));
    MosquittoBroker broker2(brokerIn(net, "d2"));
    QVERIFY(broker1.start());
    QVERIFY(broker2.start());
    Node d1(net, "d1", {"--modbus", "--set", "Gyro.gyroscopeId=0"});
    Node d2(net, "d2", {"--modbus", "--set", "Gyro.gyroscopeId=1", "--set", "App.SpecVersion=2"});
    QVERIFY(d1.ready());
    QVERIFY(d2.ready());
    d1.send("alarms 12 40");

    QVERIFY(d2.waitFor("peers", [](const QJsonArray& p) { return hasPeer(p, 1, "10.77.0.2", "12,40", 2); }));
    QVERIFY(d1.waitFor("peers", [](const QJsonArray& p) { return hasPeer(p, 2, "10.77.0.3", "", 0); }));
    // Each knows the other by its address and its own datagrams do not come back as a peer.
    QCOMPARE(d1.ask("peers").size(), 1);
    QCOMPARE(d2.ask("peers").size(), 1);
    // d2 speaks another interface version: d1 lists it as a device.
    QVERIFY(d1.waitFor("devices", [](const QJsonArray& d) { return mentions(d, "10.77.0.3"); }));

    d2.send("alarms 7");
    QVERIFY(d1.waitFor("peers", [](const QJsonArray& p) { return hasPeer(p, 2, "10.77.0.3", "7", 1); }));
    // Listening from now on, while the registers are read: the alarm topic goes out every 5 s.
    Subscriber alarms1(net, "d1", "quellmark/alarm");
    Subscriber alarms2(net, "d2", "quellmark/alarm");
    QVERIFY(alarms1.waitStarted());
    QVERIFY(alarms2.waitStarted());

    // Each one's Modbus registers show both gyros' alarms: gyro 1 (12 and 40) in registers 1 to 3,
    // gyro 2 (7) in 4 to 6, and register 0 set.
    QVector<quint16> both(31);
    both[0] = 1;
    both[1] = 0x1000 | 2 << 8 | 12;
    both[2] = 40 << 8;
    both[4] = 0x1000 | 1 << 8 | 7;
    QTRY_COMPARE_WITH_TIMEOUT(modbusRegisters(net, "10.77.0.2"), both, testsupport::ANSWER_WAIT_MS);
    QTRY_COMPARE_WITH_TIMEOUT(modbusRegisters(net, "10.77.0.3"), both, testsupport::ANSWER_WAIT_MS);

    // Each one's MQTT alarm topic lists its own gyro first, then the peer with the peer's codes.
    const QJsonObject gyro1 = alarmEntry(1, {"12", "40"});
    const QJsonObject gyro2 = alarmEntry(2, {"7"});
    QVERIFY(alarms1.heard({{"alarming_quellmarks", QJsonArray{gyro1, gyro2}}}, testsupport::ANSWER_WAIT_MS));
    QVERIFY(alarms2.heard({{"alarming_quellmarks", QJsonArray{gyro2, gyro1}}}, testsupport::ANSWER_WAIT_MS));

    d1.send("alarms");
    QVERIFY(d2.waitFor("peers", [](const QJsonArray& p) { return hasPeer(p, 1, "10.77.0.2", "", 0); }));
}

void tst_BoatNetwork::spoofedDatagramsAreDropped() {
    BoatNetwork net;
    QVERIFY(net.isValid());
    QVERIFY(net.addHost("d1", "10.77.0.2"));
    QVERIFY(net.addHost("d2", "10.77.0.3"));
    QVERIFY(net.addHost("rogue", "10.77.0.9"));
    Node d1(net, "d1", {});
    Node d2(net, "d2", {"--set", "Gyro.gyroscopeId=1"});
    MulticastPeer rogue(net, "rogue", {});
    QVERIFY(d1.ready());
    QVERIFY(d2.ready());
    QVERIFY(rogue.ready());

    // In d1's name: alarm 99. A Tavo unit whose web app lies elsewhere. Then, honestly, alarm 5.
    for (int i = 0; i < 3; ++i) {
        rogue.send(
            R"(send 2154 {"IP": "10.77.0.2", "QuellmarkID": 1, "Alarms": [{"AlarmList": "99", "Count": "1"}]})");
        rogue.send(
            R"(send 2154 {"IP": "10.77.0.9", "QuellmarkType": "tavo", "URL": "http://10.77.0.2/index.html"})");
        rogue.send("send 2154 this is no JSON");
    }
    rogue.send(
        R"(send 2154 {"IP": "10.77.0.9", "QuellmarkID": 5, "Alarms": [{"AlarmList": "5", "Count": "1"}]})");
    QVERIFY(d2.waitFor("peers", [](const QJsonArray& p) { return hasPeer(p, 5, "10.77.0.9", "5", 1); }));
    QVERIFY(d2.waitFor("peers", [](const QJsonArray& p) { return hasPeer(p, 1, "10.77.0.2", "", 0); }));
    const QJsonArray peers = d2.ask("peers");
    QVERIFY2(!mentions(peers, "99"), QJsonDocument(peers).toJson().constData());
    QCOMPARE(d2.tavo(), QString());

    rogue.send(R"(send 2154 {"IP": "10.77.0.9", "QuellmarkType": "tavo", "URL": "http://10.77.0.9/app"})");
    QTRY_COMPARE_WITH_TIMEOUT(d2.tavo(), QStringLiteral("http://10.77.0.9/app"), testsupport::ANSWER_WAIT_MS);
}

void tst_BoatNetwork::chartPlotterAnnouncements() {
    BoatNetwork net;
    QVERIFY(net.isValid());
    QVERIFY(net.addHost("plotted", "10.77.0.2"));
    QVERIFY(net.addHost("peer", "10.77.0.3"));
    QVERIFY(net.addHost("lowercase", "10.77.0.4"));
    QVERIFY(net.addHost("client", "10.77.0.5"));
    MulticastPeer plotter(net, "boat", {"2053", "2054"});
    QVERIFY(plotter.ready());
    Node plotted(net, "plotted", {"--set", "Gyro.MFDName=SIMRAD", "--set", "Gyro.dhcpMode=0"});
    Node peer(net, "peer", {"--set", "Gyro.gyroscopeId=1"});
    Node lowercase(net, "lowercase", {"--set", "Gyro.MFDName=simrad", "--set", "Gyro.dhcpMode=0"});
    Node client(net, "client", {"--set", "Gyro.MFDName=SIMRAD", "--set", "Gyro.dhcpMode=1"});
    for (Node* node : {&plotted, &peer, &lowercase, &client})
        QVERIFY(node->ready());
    plotted.send("alarms 12 40");
    peer.send("alarms 7 8 9");

    const QString icon = QStringLiteral("http://10.77.0.2:80/assets/images/logos/quellmarkicon.png");
    auto fromOthers = [](const MulticastPeer::Heard& heard) {
        return heard.source != QLatin1String("10.77.0.2");
    };
    // Own two alarms and the peer's three.
    const auto report = plotter.next(
        [&](const MulticastPeer::Heard& heard) {
            return fromOthers(heard) ||
                   (heard.port == 2054 &&
                    heard.document["Alarms"].toArray().first().toObject()["Count"].toString() ==
                        QLatin1String("5"));
        },
        testsupport::ANSWER_WAIT_MS);
    QVERIFY(report);
    QVERIFY2(!fromOthers(*report), qPrintable("announced by " + report->source));
    QCOMPARE(report->document["IP"].toString(), QStringLiteral("10.77.0.2"));
    QCOMPARE(report->document["Alarms"].toArray().first().toObject()["Icon"].toString(), icon);
    QCOMPARE(report->document["WatchdogInterval"].toInt(), 20);
    // Tenths of a second since the start: 50 at the first cycle, less up to 5 % of coarse timer slack.
    QVERIFY(report->document["TickCount"].toString().toInt() >= 47);

    // Every 5 s the feature announcement goes first.
    const auto feature = plotter.next(
        [&](const MulticastPeer::Heard& heard) { return fromOthers(heard) || heard.port == 2053; },
        testsupport::ANSWER_WAIT_MS);
    QVERIFY(feature);
    QVERIFY(!fromOthers(*feature));
    QCOMPARE(feature->document["URL"].toString(), QStringLiteral("http://10.77.0.2:80/index.html"));
    QCOMPARE(feature->document["Icon"].toString(), icon);
    QCOMPARE(feature->document["FeatureName"].toString(), QStringLiteral("Gyroscope Controller"));

    // No longer the DHCP server: silent from the next cycle on. What was sent before comes ahead of a
    // datagram the plotter itself sends on each port afterwards.
    plotted.send("set Gyro.dhcpMode 1");
    QVERIFY(plotted.skipTo(testsupport::lineContaining("set Gyro.dhcpMode ok")));
    for (const int port : {2053, 2054}) {
        plotter.send(QStringLiteral(R"(send %1 {"fence":1})").arg(port).toUtf8());
        const auto fence = [port](const MulticastPeer::Heard& heard) {
            return heard.port == port && heard.document.contains("fence");
        };
        QVERIFY(plotter.next(fence, testsupport::ANSWER_WAIT_MS));
    }
    QVERIFY(!plotter.next([](const MulticastPeer::Heard&) { return true; }, 11000));
}

void tst_BoatNetwork::peersFromARealAvahi() {
    BoatNetwork net;
    QVERIFY(net.isValid());
    QVERIFY(net.addHost("d1", "10.77.0.2"));
    QVERIFY(net.addHost("d2", "10.77.0.3"));
    QVERIFY(net.startAvahi("d1"));
    QVERIFY(net.startAvahi("d2"));
    QVERIFY(net.startAvahi("boat"));
    Node d1(net, "d1", {"--set", "Gyro.gyroscopeId=0"});
    Node d2(net, "d2", {"--set", "Gyro.gyroscopeId=1"});
    QVERIFY(d1.ready());
    QVERIFY(d2.ready());

    auto both = [](const QJsonArray& adverts) {
        return hasAdvert(adverts, "10.77.0.2", 1, "d1.local") &&
               hasAdvert(adverts, "10.77.0.3", 2, "d2.local");
    };
    QVERIFY(d1.waitFor("adverts", both));
    QVERIFY(d2.waitFor("adverts", both));

    // The question a display asks when the browser resolved a peer to its link-local IPv6 address (avahi
    // publishes AAAA records on IPv4 as well): the host's IPv4 address, by the real resolver.
    QStringList resolve{AvahiCommands::RESOLVE_PROGRAM};
    for (const std::string& arg : AvahiCommands::resolveArguments({"d2.local"}))
        resolve << QString::fromStdString(arg);
    const auto addresses = AvahiCommands::parseResolveOutput(QString::fromLatin1(net.run("d1", resolve)));
    QCOMPARE(addresses.value("d2.local"), QStringLiteral("10.77.0.3"));
    QCOMPARE(addresses.size(), 1);

    // The web adverts, as the web app finds them from the boat.
    const QString web = QString::fromUtf8(net.run("boat", {"avahi-browse", "-rtp", "_quellmark-html._tcp"}));
    QVERIFY2(web.contains(
                 QRegularExpression(R"(=;boat;IPv4;Quellmark\\032Display[^;]*;_quellmark-html\._tcp;local;)"
                                    R"(d2\.local;10\.77\.0\.3;80;.*"path=/quellmark/config\.json")")),
             qPrintable(web));

    // A withdrawn advert leaves the peers' lists.
    d2.send("advert stop");
    QVERIFY(d1.waitFor("adverts", [](const QJsonArray& a) { return !mentions(a, "10.77.0.3"); }));
    d2.send("advert start");
    QVERIFY(
        d1.waitFor("adverts", [](const QJsonArray& a) { return hasAdvert(a, "10.77.0.3", 2, "d2.local"); }));
}

void tst_BoatNetwork::aNameTakenOnTheDisplaysHost() {
    // Another process of the display's host (the adverts an earlier run left, say) holds the gyro MQTT
    // advert's name, with an instance of its own: avahi refuses the display's advert by that name. The
    // display advertises under avahi's next name, and lists itself.
    BoatNetwork net;
    QVERIFY(net.isValid());
    QVERIFY(net.addHost("d1", "10.77.0.2"));
    QVERIFY(net.startAvahi("d1"));
    QVERIFY(net.startAvahi("boat"));
    PeerProcess stale(net.program(),
                      net.arguments("d1", {"avahi-publish-service", "quellmark-gyro-mqtt",
                                           "_quellmark-gyro-mqtt._tcp", "9001", "instance=1"}),
                      {});
    QVERIFY(stale.waitStarted());
    auto browse = [&net] {
        return QString::fromUtf8(net.run("boat", {"avahi-browse", "-rtp", "_quellmark-gyro-mqtt._tcp"}));
    };
    const auto advertOf = [](int instance) {
        return QRegularExpression(
            QStringLiteral(R"(=;boat;IPv4;quellmark-gyro-mqtt[^;]*;_quellmark-gyro-mqtt\._tcp;)"
                           R"(local;d1\.local;10\.77\.0\.2;9001;.*"instance=%1")")
                .arg(instance));
    };
    QVERIFY(eventually([&] { return browse().contains(advertOf(1)); }));

    Node d1(net, "d1", {"--set", "Gyro.gyroscopeId=1"});
    QVERIFY(d1.ready());
    QVERIFY(eventually([&] { return browse().contains(advertOf(2)); }));
    QVERIFY(
        d1.waitFor("adverts", [](const QJsonArray& a) { return hasAdvert(a, "10.77.0.2", 2, "d1.local"); }));
}

void tst_BoatNetwork::theProgramCreatesItsInterfaces() {
    testsupport::TempCanBus bus;
    // The broker stand-in only records: the program's MQTT needs no broker here.
    QVERIFY(m_root.writeFile("/etc/sdkqservices/mosquitto",
                             "#!/bin/sh\necho \"/etc/sdkqservices/mosquitto $*\" >> "
                             "\"$HELMPANEL_ROOT/tmp/device-commands.log\"\n"));
    BoatNetwork net;
    QVERIFY(net.isValid());
    QVERIFY(net.addHost("display", "10.77.0.2"));
    QVERIFY(net.startAvahi("display"));
    QVERIFY(net.startAvahi("boat"));
    MulticastPeer listener(net, "boat", {"2154"});
    QVERIFY(listener.ready());
    testsupport::PythonPeer gyro("gyro_peer.py", {});
    QVERIFY(gyro.waitStarted());

    qputenv("QT_QPA_PLATFORM", "offscreen");
    PeerProcess display(net.program(), net.arguments("display", {HELMPANEL_PATH}), {});
    QVERIFY(display.waitStarted());
    gyro.send("alarms 12 40");
    const auto alarm = listener.next(
        [](const MulticastPeer::Heard& heard) {
            return heard.source == QLatin1String("10.77.0.2") &&
                   heard.document["Alarms"].toArray().first().toObject()["AlarmList"].toString() ==
                       QLatin1String("12,40");
        },
        30000);
    QVERIFY(alarm);
    QCOMPARE(alarm->document["IP"].toString(), QStringLiteral("10.77.0.2"));
    QCOMPARE(alarm->document["QuellmarkID"].toInt(), 1);

    const QRegularExpression advert(R"(=;boat;IPv4;quellmark-gyro-mqtt;_quellmark-gyro-mqtt\._tcp;local;)"
                                    R"(display\.local;10\.77\.0\.2;9001;.*"instance=1")");
    auto browse = [&net] {
        return QString::fromUtf8(net.run("boat", {"avahi-browse", "-rtp", "_quellmark-gyro-mqtt._tcp"}));
    };
    QTRY_VERIFY_WITH_TIMEOUT(browse().contains(advert), testsupport::ANSWER_WAIT_MS);

    // Ended, the program withdraws its adverts: no publisher outlives it.
    display.process().terminate();
    QVERIFY(display.process().waitForFinished(testsupport::ANSWER_WAIT_MS));
    QTRY_VERIFY_WITH_TIMEOUT(!browse().contains(advert), testsupport::ANSWER_WAIT_MS);
    QVERIFY(m_root.commandLog().contains("avahi-publish-service -s quellmark-gyro-mqtt "
                                         "_quellmark-gyro-mqtt._tcp 9001 instance=1 spec_version=1"));
}

void tst_BoatNetwork::aKilledProgramLeavesNoAdvert() {
    // Killed (a crash, an out-of-memory kill, a watchdog's restart of the program alone), the program runs
    // none of its clean-up: its publishers end with it all the same, and its adverts leave the boat.
    testsupport::TempCanBus bus;
    QVERIFY(m_root.writeFile("/etc/sdkqservices/mosquitto", "#!/bin/sh\n"));
    BoatNetwork net;
    QVERIFY(net.isValid());
    QVERIFY(net.addHost("display", "10.77.0.2"));
    QVERIFY(net.startAvahi("display"));
    QVERIFY(net.startAvahi("boat"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PeerProcess display(net.program(), net.arguments("display", {HELMPANEL_PATH}), {});
    QVERIFY(display.waitStarted());
    auto browse = [&net](const QString& type) {
        return QString::fromUtf8(net.run("boat", {"avahi-browse", "-rtp", type}));
    };
    const QRegularExpression fromDisplay(R"(=;boat;IPv4;[^;]*;[^;]*;local;display\.local;10\.77\.0\.2;)");
    QVERIFY(eventually([&] {
        return browse("_quellmark-gyro-mqtt._tcp").contains(fromDisplay) &&
               browse("_quellmark-html._tcp").contains(fromDisplay);
    }));
    const auto publishers = [this] {
        return testsupport::processesWithEnvironment("HELMPANEL_ROOT=" + m_root.path().toLocal8Bit())
            .filter(QStringLiteral("avahi-publish-service"));
    };
    QCOMPARE(publishers().size(), 2);

    display.process().kill();
    QVERIFY(display.process().waitForFinished(testsupport::ANSWER_WAIT_MS));
    QTRY_VERIFY2_WITH_TIMEOUT(publishers().isEmpty(), qPrintable(publishers().join('\n')),
                              testsupport::ANSWER_WAIT_MS);
    QVERIFY(eventually([&] {
        return !browse("_quellmark-gyro-mqtt._tcp").contains(fromDisplay) &&
               !browse("_quellmark-html._tcp").contains(fromDisplay);
    }));
}

QTEST_GUILESS_MAIN(tst_BoatNetwork)
#include "tst_BoatNetwork.moc"
