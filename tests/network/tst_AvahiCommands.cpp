// The Avahi tools' argument vectors and the reading of "avahi-browse -rtp" output.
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
    void keepsAtMostMaxAdverts();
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

    const QString head = QStringLiteral("=;eth0;IPv4;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local;");
    QTest::newRow("one peer") << head + "d1.local;192.168.80.2;9001;\"instance=2\" \"spec_version=1\"\n"
                              << QStringList{"192.168.80.2 9001 2 d1.local"} << 0;
    QTest::newRow("port 0 is 9001") << head + "h;10.0.0.1;0;\"instance=2\""
                                    << QStringList{"10.0.0.1 9001 2 h"} << 0;
    QTest::newRow("port not a number is 9001")
        << head + "h;10.0.0.1;x;\"instance=2\"" << QStringList{"10.0.0.1 9001 2 h"} << 0;
    QTest::newRow("capitals") << head + "h;10.0.0.1;9001;\"INSTANCE=3\"" << QStringList{"10.0.0.1 9001 3 h"}
                              << 0;
    QTest::newRow("only spec_version: none")
        << head + "h;10.0.0.1;9001;\"spec_version=1\"" << QStringList{} << 0;
    QTest::newRow("xinstance: instance 0")
        << head + "h;10.0.0.1;9001;\"xinstance=4\"" << QStringList{"10.0.0.1 9001 0 h"} << 1;
    QTest::newRow("first good string counts")
        << head + "h;10.0.0.1;9001;\"xinstance=4\" \"instance=5\" \"instance=6\""
        << QStringList{"10.0.0.1 9001 5 h"} << 0;
    QTest::newRow("beyond 16 bits: instance 0")
        << head + "h;10.0.0.1;9001;\"instance=65536\"" << QStringList{"10.0.0.1 9001 0 h"} << 1;
    QTest::newRow("overlong number: instance 0") << head + "h;10.0.0.1;9001;\"instance=99999999999999999999\""
                                                 << QStringList{"10.0.0.1 9001 0 h"} << 1;
    QTest::newRow("other lines and short lines")
        << "+;eth0;IPv4;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local\n"
           "=;eth0;IPv4;x;_quellmark-gyro-mqtt._tcp;local;h;10.0.0.1;9001\n"
           "-;eth0;IPv4;x;_quellmark-gyro-mqtt._tcp;local;h;10.0.0.1;9001;\"instance=1\"\n"
           " =;eth0;IPv4;x;t;local;h;10.0.0.1;9001;\"instance=1\"\n"
        << QStringList{} << 0;
    QTest::newRow("every IPv4 resolution is a record")
        << head + "d1.local;10.77.0.2;9001;\"instance=1\"\n" + head +
               "d1.local;10.77.1.2;9001;\"instance=1\"\n" + head + "d2.local;10.77.0.3;9001;\"instance=2\"\n"
        << QStringList{"10.77.0.2 9001 1 d1.local", "10.77.1.2 9001 1 d1.local", "10.77.0.3 9001 2 d2.local"}
        << 0;
    // A web app cannot use an IPv6 link-local address without its scope; the display's network is IPv4.
    QTest::newRow("IPv6 resolutions are left out")
        << head + "d1.local;fe80::1;9001;\"instance=1\"\n" + head +
               "d1.local;10.77.0.2;9001;\"instance=1\"\n" +
               "=;eth0;IPv6;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local;d2.local;fe80::2:3;9001;"
               "\"instance=2\"\n" +
               "=;eth0;IPv6;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local;d2.local;10.77.0.3;9001;"
               "\"instance=2\"\n" +
               head + "d3.local;2001:db8::3;9001;\"instance=3\"\n" + head +
               "d4.local;d4.local;9001;\"instance=4\"\n"
        << QStringList{"10.77.0.2 9001 1 d1.local", "10.77.0.3 9001 2 d2.local"} << 0;
}

void tst_AvahiCommands::parsesResolvedLines() {
    QFETCH(QString, output);
    QFETCH(QStringList, records);
    QFETCH(int, withoutNumber);
    const auto found = AvahiCommands::parseBrowseOutput(output);
    QStringList got;
    for (const auto& advert : found.adverts)
        got << QStringLiteral("%1 %2 %3 %4")
                   .arg(advert.address)
                   .arg(advert.port)
                   .arg(advert.instance)
                   .arg(advert.hostName);
    QCOMPARE(got, records);
    QCOMPARE(found.withoutNumber, withoutNumber);
    QCOMPARE(found.leftOut, 0);
}

void tst_AvahiCommands::keepsAtMostMaxAdverts() {
    // Adverts from anyone on the boat network: the first MAX_ADVERTS are kept, the rest counted.
    QString output;
    for (int i = 1; i <= 100; ++i)
        output +=
            QStringLiteral("=;eth0;IPv4;quellmark-gyro-mqtt %1;_quellmark-gyro-mqtt._tcp;local;h%1.local;"
                           "10.77.1.%1;9001;\"instance=%1\"\n")
                .arg(i);
    const auto found = AvahiCommands::parseBrowseOutput(output);
    QCOMPARE(found.adverts.size(), AvahiCommands::MAX_ADVERTS);
    QCOMPARE(found.leftOut, 100 - AvahiCommands::MAX_ADVERTS);
    QCOMPARE(found.adverts.first().hostName, QStringLiteral("h1.local"));
    QCOMPARE(found.adverts.last().instance, quint16(AvahiCommands::MAX_ADVERTS));
}

QTEST_GUILESS_MAIN(tst_AvahiCommands)
#include "tst_AvahiCommands.moc"
