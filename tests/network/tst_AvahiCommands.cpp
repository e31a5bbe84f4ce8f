// The Avahi tools' argument vectors and the reading of "avahi-browse -rtp" and "avahi-resolve" output.
#include "AvahiCommands.h"

#include <QtTest>

using Args = std::vector<std::string>;
Q_DECLARE_METATYPE(Args)

class tst_AvahiCommands : public QObject {
    Q_OBJECT
private slots:
    void advertArguments_data();
    void advertArguments();
    void parsesResolvedLines_data();
    void parsesResolvedLines();
    void listsEveryAdvertOnce();
    void alternativeNames_data();
    void alternativeNames();
    void publisherLastWords();
    void parsesResolverLines();
    void resolvableHostNames_data();
    void resolvableHostNames();
};

void tst_AvahiCommands::advertArguments_data() {
    QTest::addColumn<Args>("args");
    QTest::addColumn<Args>("expected");
    QTest::newRow("gyro MQTT, version 1") << AvahiCommands::mqttAdvertArguments(1, 1)
                                          << Args{"-s",   "quellmark-gyro-mqtt", "_quellmark-gyro-mqtt._tcp",
                                                  "9001", "instance=1",          "spec_version=1"};
    QTest::newRow("gyro MQTT, version 0 leaves it out")
        << AvahiCommands::mqttAdvertArguments(10, 0)
        << Args{"-s", "quellmark-gyro-mqtt", "_quellmark-gyro-mqtt._tcp", "9001", "instance=10"};
    QTest::newRow("display web") << AvahiCommands::webAdvertArguments(3)
                                 << Args{"-s", "Quellmark Display", "_quellmark-html._tcp",
                                         "80", "instance=3",        "path=/quellmark/config.json"};
    QTest::newRow("browse") << AvahiCommands::browseArguments() << Args{"-rtp", "_quellmark-gyro-mqtt._tcp"};
    // Host names come from anyone on the boat: after "--" none is taken for an option.
    QTest::newRow("resolve over IPv4")
        << AvahiCommands::resolveArguments({"d1.local", "-a", QString::fromLatin1("caf\xe9.local")})
        << Args{"-4", "-n", "--", "d1.local", "-a", "caf\xe9.local"};
    QTest::newRow("the display's host name")
        << AvahiCommands::hostNameArguments("10.77.0.2") << Args{"-a", "--", "10.77.0.2"};
    // Under another name when the service's own is taken on the display's host.
    QTest::newRow("gyro MQTT, another name")
        << AvahiCommands::mqttAdvertArguments(2, 1, "quellmark-gyro-mqtt #2")
        << Args{"-s",         "quellmark-gyro-mqtt #2", "_quellmark-gyro-mqtt._tcp", "9001",
                "instance=2", "spec_version=1"};
    QTest::newRow("display web, another name")
        << AvahiCommands::webAdvertArguments(2, "Quellmark Display #3")
        << Args{"-s", "Quellmark Display #3", "_quellmark-html._tcp",
                "80", "instance=2",           "path=/quellmark/config.json"};
}

void tst_AvahiCommands::alternativeNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("next");
    // As avahi names a service whose name is taken.
    QTest::newRow("first") << "quellmark-gyro-mqtt"
                           << "quellmark-gyro-mqtt #2";
    QTest::newRow("counted up") << "Quellmark Display #2"
                                << "Quellmark Display #3";
    QTest::newRow("past nine") << "quellmark-gyro-mqtt #9"
                               << "quellmark-gyro-mqtt #10";
    // Anything else after the mark is no number of ours.
    QTest::newRow("no number after the mark") << "a #"
                                              << "a # #2";
    QTest::newRow("not a number") << "a #2b"
                                  << "a #2b #2";
    QTest::newRow("a number too long to count") << "a #123456789"
                                                << "a #123456789 #2";
}

void tst_AvahiCommands::alternativeNames() {
    QFETCH(QString, name);
    QFETCH(QString, next);
    QCOMPARE(QString::fromStdString(AvahiCommands::alternativeServiceName(name.toStdString())), next);
}

void tst_AvahiCommands::publisherLastWords() {
    // What avahi-publish-service writes when its name is taken by another process of its host; it then
    // exits with 0, as it does when it is stopped.
    QVERIFY(AvahiCommands::isLocalNameCollision("Failed to add service: Local name collision\n"));
    QVERIFY(!AvahiCommands::isLocalNameCollision("Established under name 'quellmark-gyro-mqtt'\n"));
    QVERIFY(!AvahiCommands::isLocalNameCollision("Client failure, exiting: Daemon connection failed\n"));
    QVERIFY(!AvahiCommands::isLocalNameCollision(""));
}

void tst_AvahiCommands::advertArguments() {
    QFETCH(Args, args);
    QFETCH(Args, expected);
    QCOMPARE(args, expected);
}

void tst_AvahiCommands::parsesResolvedLines_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("records"); ///< "address port instance host" each
    QTest::addColumn<int>("withoutNumber");
    QTest::addColumn<int>("otherInstances");

    const QString head = QStringLiteral("=;eth0;IPv4;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local;");
    QTest::newRow("one peer") << head + "d1.local;192.168.80.2;9001;\"instance=2\" \"spec_version=1\"\n"
                              << QStringList{"192.168.80.2 9001 2 d1.local"} << 0 << 0;
    QTest::newRow("port 0 is 9001") << head + "h;10.0.0.1;0;\"instance=2\""
                                    << QStringList{"10.0.0.1 9001 2 h"} << 0 << 0;
    QTest::newRow("port not a number is 9001")
        << head + "h;10.0.0.1;x;\"instance=2\"" << QStringList{"10.0.0.1 9001 2 h"} << 0 << 0;
    QTest::newRow("capitals") << head + "h;10.0.0.1;9001;\"INSTANCE=3\"" << QStringList{"10.0.0.1 9001 3 h"}
                              << 0 << 0;
    QTest::newRow("only spec_version: none")
        << head + "h;10.0.0.1;9001;\"spec_version=1\"" << QStringList{} << 0 << 0;
    QTest::newRow("xinstance: none") << head + "h;10.0.0.1;9001;\"xinstance=4\"" << QStringList{} << 1 << 0;
    QTest::newRow("first good string counts")
        << head + "h;10.0.0.1;9001;\"xinstance=4\" \"instance=5\" \"instance=6\""
        << QStringList{"10.0.0.1 9001 5 h"} << 0 << 0;
    QTest::newRow("beyond 16 bits: none")
        << head + "h;10.0.0.1;9001;\"instance=65536\"" << QStringList{} << 1 << 0;
    QTest::newRow("overlong number: none")
        << head + "h;10.0.0.1;9001;\"instance=99999999999999999999\"" << QStringList{} << 1 << 0;
    // Gyro ids 0 to 9 advertise instances 1 to 10.
    QTest::newRow("instances of no gyro: none")
        << head + "h;10.0.0.1;9001;\"instance=0\"\n" + head + "h;10.0.0.1;9001;\"instance=11\"\n" + head +
               "h;10.0.0.1;9001;\"instance=65535\"\n" + head + "h;10.0.0.1;9001;\"instance=10\"\n" + head +
               "h;10.0.0.1;9001;\"instance=1\"\n"
        << QStringList{"10.0.0.1 9001 10 h", "10.0.0.1 9001 1 h"} << 0 << 3;
    QTest::newRow("other lines and short lines")
        << "+;eth0;IPv4;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local\n"
           "=;eth0;IPv4;x;_quellmark-gyro-mqtt._tcp;local;h;10.0.0.1;9001\n"
           "-;eth0;IPv4;x;_quellmark-gyro-mqtt._tcp;local;h;10.0.0.1;9001;\"instance=1\"\n"
           " =;eth0;IPv4;x;t;local;h;10.0.0.1;9001;\"instance=1\"\n"
        << QStringList{} << 0 << 0;
    QTest::newRow("every IPv4 resolution is a record")
        << head + "d1.local;10.77.0.2;9001;\"instance=1\"\n" + head +
               "d1.local;10.77.1.2;9001;\"instance=1\"\n" + head + "d2.local;10.77.0.3;9001;\"instance=2\"\n"
        << QStringList{"10.77.0.2 9001 1 d1.local", "10.77.1.2 9001 1 d1.local", "10.77.0.3 9001 2 d2.local"}
        << 0 << 0;
    // Whatever address answered first, as the browser gave it: the peer list asks for the host's IPv4
    // address when it is not one.
    QTest::newRow("resolutions to other addresses as they are")
        << head + "d1.local;fe80::1;9001;\"instance=1\"\n" +
               "=;eth0;IPv6;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local;d2.local;fe80::2:3;9001;"
               "\"instance=2\"\n" +
               head + "d4.local;d4.local;9001;\"instance=4\"\n"
        << QStringList{"fe80::1 9001 1 d1.local", "fe80::2:3 9001 2 d2.local", "d4.local 9001 4 d4.local"}
        << 0 << 0;
}

void tst_AvahiCommands::parsesResolvedLines() {
    QFETCH(QString, output);
    QFETCH(QStringList, records);
    QFETCH(int, withoutNumber);
    QFETCH(int, otherInstances);
    const auto found = AvahiCommands::parseBrowseOutput(output);
    QStringList got;
    for (const auto& resolution : found.resolutions)
        got << QStringLiteral("%1 %2 %3 %4")
                   .arg(resolution.advert.address)
                   .arg(resolution.advert.port)
                   .arg(resolution.advert.instance)
                   .arg(resolution.advert.hostName);
    QCOMPARE(got, records);
    QCOMPARE(found.withoutNumber, withoutNumber);
    QCOMPARE(found.otherInstances, otherInstances);
}

void tst_AvahiCommands::listsEveryAdvertOnce() {
    // An advert is listed ("+") before it resolves ("="), on each interface and protocol it was found on;
    // one that does not resolve in time, or to a record without an instance, is listed all the same.
    const auto found = AvahiCommands::parseBrowseOutput(
        "+;eth0;IPv6;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local\n"
        "+;eth0;IPv4;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local\n"
        "+;eth0;IPv4;quellmark-gyro-mqtt\\032\\0352;_quellmark-gyro-mqtt._tcp;local\n"
        "+;eth0;IPv4;short;_quellmark-gyro-mqtt._tcp\n"
        "=;eth0;IPv4;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local;d2.local;10.77.0.3;9001;\"instance="
        "2\"\n"
        "=;eth0;IPv4;other;_quellmark-gyro-mqtt._tcp;local;d3.local;10.77.0.4;9001;\"spec_version=1\"\n");
    QCOMPARE(found.services,
             QStringList({"eth0;IPv6;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local",
                          "eth0;IPv4;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local",
                          "eth0;IPv4;quellmark-gyro-mqtt\\032\\0352;_quellmark-gyro-mqtt._tcp;local",
                          "eth0;IPv4;other;_quellmark-gyro-mqtt._tcp;local"}));
    QCOMPARE(found.resolutions.size(), 1);
    QCOMPARE(found.resolutions.first().service, found.services[1]);
}

void tst_AvahiCommands::parsesResolverLines() {
    // What "avahi-resolve -4 -n" writes for each host that answered; the others get a line on its error
    // output.
    const auto addresses = AvahiCommands::parseResolveOutput("d2.local\t10.77.0.3\n"
                                                             "D3.Local\t10.77.0.4\n"
                                                             "d2.local\t10.77.0.99\n"
                                                             "d5.local\tfe80::5\n"
                                                             "d6.local 10.77.0.6\n"
                                                             "d7.local\t10.77.0.7\textra\n"
                                                             "d8.local\t10.77.0.");
    QCOMPARE(addresses.size(), 2);
    QCOMPARE(addresses.value("d2.local"), QStringLiteral("10.77.0.3"));
    QCOMPARE(addresses.value("d3.local"), QStringLiteral("10.77.0.4"));

    // What "avahi-resolve -a" writes: the address, then its host name.
    const QString byAddress = QStringLiteral("10.77.0.20\tother.local\n10.77.0.2\td1.local\n");
    QCOMPARE(AvahiCommands::parseHostNameOutput(byAddress, "10.77.0.2"), QStringLiteral("d1.local"));
    QCOMPARE(AvahiCommands::parseHostNameOutput(byAddress, "10.77.0.3"), QString());
    QCOMPARE(AvahiCommands::parseHostNameOutput("10.77.0.2\t\n", "10.77.0.2"), QString());
}

void tst_AvahiCommands::resolvableHostNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("resolvable");
    QTest::newRow("display") << "d2.local" << true;
    QTest::newRow("hyphens, digits, capitals") << "Quellmark-Display-2.local" << true;
    QTest::newRow("like an option") << "-6.local" << true;
    QTest::newRow("final dot") << "d2.local." << true;
    // The resolver refuses these, and with one of them every name of its command line.
    QTest::newRow("one label") << "d2" << false;
    QTest::newRow("empty label") << "d2..local" << false;
    QTest::newRow("IPv4 address") << "10.77.0.3" << false;
    QTest::newRow("IPv6 address") << "fe80::1" << false;
    QTest::newRow("empty") << "" << false;
    // Accepted by the resolver but not by us: no display is named so.
    QTest::newRow("space") << "d 2.local" << false;
    QTest::newRow("escape") << "d\\0322.local" << false;
    QTest::newRow("label beyond 63") << QString(64, 'a') + ".local" << false;
    QTest::newRow("name beyond 253") << QString(63, 'a') + "." + QString(63, 'b') + "." + QString(63, 'c') +
                                            "." + QString(57, 'd') + ".local"
                                     << false;
}

void tst_AvahiCommands::resolvableHostNames() {
    QFETCH(QString, name);
    QFETCH(bool, resolvable);
    QCOMPARE(AvahiCommands::isResolvableHostName(name), resolvable);
}

QTEST_GUILESS_MAIN(tst_AvahiCommands)
#include "tst_AvahiCommands.moc"
