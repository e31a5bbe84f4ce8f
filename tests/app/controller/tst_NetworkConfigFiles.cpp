// IPv4 text and arithmetic, the MFD preference rules and the network script's variable file.
#include "Ipv4Address.h"
#include "MfdPreferences.h"
#include "NetworkVariableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

class tst_NetworkConfigFiles : public QObject {
    Q_OBJECT
private slots:
    void ipv4Text_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "192.168.1.10" << true;
        QTest::newRow("zeros") << "0.0.0.0" << true;
        QTest::newRow("max") << "255.255.255.255" << true;
        QTest::newRow("octet too big") << "192.168.1.256" << false;
        QTest::newRow("three parts") << "192.168.1" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("empty part") << "1..2.3" << false;
        QTest::newRow("sign") << "+1.2.3.4" << false;
        QTest::newRow("space") << "1.2.3.4 " << false;
        QTest::newRow("shell quote") << "1.2.3.4\"; reboot; \"" << false;
        QTest::newRow("command substitution") << "$(reboot)" << false;
        QTest::newRow("newline") << "1.2.3.4\nNET_MODE=x" << false;
        QTest::newRow("hex") << "0x1.2.3.4" << false;
        QTest::newRow("long part") << "0001.2.3.4" << false;
        QTest::newRow("leading zeros") << "010.001.000.099" << true;
    }
    void ipv4Text() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(Ipv4Address::isValid(text), valid);
    }

    // Whatever reaches a file is decimal without leading zeros: "010" is ten, never octal eight.
    void ipv4Canonical_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("canonical");
        QTest::newRow("already") << "192.168.1.10"
                                 << "192.168.1.10";
        QTest::newRow("leading zeros") << "010.001.000.099"
                                       << "10.1.0.99";
        QTest::newRow("octal-looking") << "192.168.010.008"
                                       << "192.168.10.8";
        QTest::newRow("all zeros") << "000.00.0.000"
                                   << "0.0.0.0";
        QTest::newRow("not an address") << "1.2.3"
                                        << "";
    }
    void ipv4Canonical() {
        QFETCH(QString, text);
        QFETCH(QString, canonical);
        QCOMPARE(Ipv4Address::canonical(text).value_or(QString()), canonical);
    }

    void ipv4Add_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("expected");
        QTest::newRow("+0") << "192.168.1.10" << 0 << "192.168.1.10";
        QTest::newRow("+3") << "192.168.1.10" << 3 << "192.168.1.13";
        QTest::newRow("carry") << "10.0.0.255" << 1 << "10.0.1.0";
        QTest::newRow("carry twice") << "10.0.255.250" << 9 << "10.1.0.3";
        QTest::newRow("wrap") << "255.255.255.255" << 1 << "0.0.0.0";
        QTest::newRow("invalid base") << "bad" << 1 << "";
    }
    void ipv4Add() {
        QFETCH(QString, base);
        QFETCH(int, offset);
        QFETCH(QString, expected);
        QCOMPARE(Ipv4Address::add(base, offset).value_or(QString()), expected);
    }

    void defaultAddressRules_data() {
        QTest::addColumn<bool>("increment");
        QTest::addColumn<QString>("seed");
        QTest::addColumn<int>("gyroId");
        QTest::addColumn<QString>("fromDefaults"); // defaultIpAddress
        QTest::addColumn<QString>("forStatic");    // staticIpAddress
        QTest::newRow("no increment") << false << "" << 3 << "192.168.1.10"
                                      << "192.168.1.10";
        QTest::newRow("id 0") << true << "" << 0 << "192.168.1.10"
                              << "192.168.1.10";
        QTest::newRow("id 3") << true << "" << 3 << "192.168.1.13"
                              << "192.168.1.13";
        QTest::newRow("seed id 1") << true << "192.168.1.50" << 1 << "192.168.1.50"
                                   << "192.168.1.11";
        QTest::newRow("seed id 2") << true << "192.168.1.50" << 2 << "192.168.1.51"
                                   << "192.168.1.12";
        QTest::newRow("seed id 0") << true << "192.168.1.50" << 0 << "192.168.1.10"
                                   << "192.168.1.10";
    }
    void defaultAddressRules() {
        QFETCH(bool, increment);
        QFETCH(QString, seed);
        QFETCH(int, gyroId);
        QFETCH(QString, fromDefaults);
        QFETCH(QString, forStatic);
        MfdGroup g;
        g.setIpAddressOnQuellmarkId = increment;
        g.defaultIpAddress = QStringLiteral("192.168.1.10");
        if (!seed.isEmpty())
            g.seedIpAddress = seed;
        QCOMPARE(MfdPreferences::defaultIpAddress(g, quint8(gyroId)), fromDefaults);
        QCOMPARE(MfdPreferences::staticIpAddress(g, quint8(gyroId)), forStatic);
    }

    void defaultAddressFallbacks() {
        QCOMPARE(MfdPreferences::defaultIpAddress(std::nullopt, 2), QStringLiteral("172.16.102.1"));
        MfdGroup noDefault;
        noDefault.setIpAddressOnQuellmarkId = true;
        QCOMPARE(MfdPreferences::defaultIpAddress(noDefault, 2), QStringLiteral("172.16.102.1"));
        QCOMPARE(MfdPreferences::staticIpAddress(noDefault, 2), QString());
        // A configured address that is not one is not passed on, incremented or not.
        MfdGroup junk;
        junk.defaultIpAddress = QStringLiteral("192.168.1");
        QCOMPARE(MfdPreferences::defaultIpAddress(junk, 2), QString());
        junk.setIpAddressOnQuellmarkId = true;
        QCOMPARE(MfdPreferences::defaultIpAddress(junk, 2), QString());
    }

    // Every network request derives the default address again, as often as a client likes: a thousand
    // derivations write the trace and the warnings of a few, whichever rule applies, each line short
    // however long the configured text.
    void defaultAddressTraceIsRateLimited_data() {
        QTest::addColumn<bool>("withGroup");
        QTest::addColumn<QString>("defaultAddress");
        QTest::newRow("no MFD group") << false << QString();
        QTest::newRow("incremented default") << true << "192.168.1.10";
        QTest::newRow("default not an address") << true << "not an address";
        QTest::newRow("default of 20,000 characters") << true << QString(20000, QLatin1Char('x'));
    }
    void defaultAddressTraceIsRateLimited() {
        QFETCH(bool, withGroup);
        QFETCH(QString, defaultAddress);
        std::optional<MfdGroup> group;
        if (withGroup) {
            group.emplace();
            group->defaultIpAddress = defaultAddress;
            group->setIpAddressOnQuellmarkId = true;
        }
        static int lines = 0;
        static int longest = 0;
        lines = 0;
        longest = 0;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
                ++lines;
                longest = std::max(longest, int(message.size()));
            });
        for (int i = 0; i < 1000; ++i)
            MfdPreferences::defaultIpAddress(group, 3);
        qInstallMessageHandler(previous);
        QVERIFY2(lines <= 50, qPrintable(QString::number(lines)));
        QVERIFY2(longest < 200, qPrintable(QString::number(longest)));
    }

    void readsGroupsExactly() {
        QTemporaryDir dir;
        const QString path = dir.filePath("mfd_preferences.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[SIMRAD]\nquellmark_id_as_server=0\ndefault_ip_address=10.0.0.5\nmodbus_alarms=true\n"
                "[Garmin]\nip_mode=static\nhide_ip_settings_control=true\ndefault_subnet_mask=255.255.0.0\n");
        f.close();
        MfdPreferences prefs(path);
        QCOMPARE(prefs.groupNames().size(), 2);
        const auto simrad = prefs.group("SIMRAD");
        QVERIFY(simrad);
        QCOMPARE(simrad->quellmarkIdAsServer.value_or(-1), 0);
        QVERIFY(simrad->modbusAlarms);
        QVERIFY(!simrad->hideIpSettingsControl);
        QVERIFY(!simrad->ipMode);
        QVERIFY(!prefs.group("simrad")); // names are case-sensitive
        const auto garmin = prefs.group("Garmin");
        QVERIFY(garmin);
        QCOMPARE(garmin->ipMode.value_or(QString()), QStringLiteral("static"));
        QVERIFY(garmin->hideIpSettingsControl);
        QCOMPARE(garmin->defaultSubnetMask.value_or(QString()), QStringLiteral("255.255.0.0"));
        QVERIFY(MfdPreferences(dir.filePath("missing.ini")).groupNames().isEmpty());
    }

    // A value in QSettings' typed form never reaches its decoder: the key counts as absent. A text that
    // QSettings wrote with "@@" reads as the text.
    void typedValuesAreLeftOut() {
        QTemporaryDir dir;
        const QString path = dir.filePath("mfd_preferences.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A QVariant of a type whose load asks for an allocation of 2^64 - 1 bytes.
        f.write(
            "[SIMRAD]\ndefault_ip_address=@Variant(\\0\\0\\0M\\x7f\\0\\0Protociant(\\0\\0\\0M\\x7f\\0\\0\\0"
            "\\x6ame=@Point(1 2)\nquellmark_id_as_server=@Point(1 "
            "2)\nip_mode=@@static\nmodbus_alarms=true\n");
        f.close();
        MfdPreferences prefs(path);
        QCOMPARE(prefs.groupNames(), QStringList{"SIMRAD"});
        const auto simrad = prefs.group("SIMRAD");
        QVERIFY(simrad);
        QVERIFY(!simrad->defaultIpAddress);
        QVERIFY(!simrad->quellmarkIdAsServer);
        QCOMPARE(simrad->ipMode.value_or(QString()), QStringLiteral("@static"));
        QVERIFY(simrad->modbusAlarms);
    }

    void variableFileGolden_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray server = "#!/bin/sh\n"
                                  "NET_HOSTNAME=\"helmpanel\"\n"
                                  "NET_MODE=\"static\"\n"
                                  "NET_STATIC_IP=\"192.168.80.1\"\n"
                                  "NET_STATIC_SUBNET=\"255.255.255.0\"\n"
                                  "NET_STATIC_GATEWAY=\"192.168.80.1\"\n"
                                  "NET_STATIC_DNS1=\"8.8.8.8\"\n"
                                  "NET_STATIC_DNS2=\"8.8.4.4\"\n"
                                  "DHCPSERVER_ENABLED=\"Y\"\n"
                                  "SSH_ENABLED=\"Y\"\n";
        QTest::newRow("0 DHCP server") << 0 << server;
        QTest::newRow("1 dynamic") << 1
                                   << QByteArray("#!/bin/sh\n"
                                                 "NET_HOSTNAME=\"helmpanel\"\n"
                                                 "NET_MODE=\"dhcp\"\n"
                                                 "SSH_ENABLED=\"Y\"\n");
        QTest::newRow("2 static") << 2
                                  << QByteArray("#!/bin/sh\n"
                                                "NET_HOSTNAME=\"helmpanel\"\n"
                                                "NET_MODE=\"static\"\n"
                                                "NET_STATIC_IP=\"10.1.2.3\"\n"
                                                "NET_STATIC_SUBNET=\"255.255.0.0\"\n"
                                                "DHCPSERVER_ENABLED=\"N\"\n"
                                                "SSH_ENABLED=\"Y\"\n");
        QTest::newRow("7 taken as server") << 7 << server;
    }
    void variableFileGolden() {
        QFETCH(int, mode);
        QFETCH(QByteArray, expected);
        QString error;
        const auto data = NetworkVariableFile::content(
            mode, {"010.1.2.003", "255.255.000.0", "192.168.080.1", "255.255.255.0"}, &error);
        QVERIFY2(data, qPrintable(error));
        QCOMPARE(*data, expected);
    }

    void variableFileRefusesNonAddresses_data() {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::newRow("empty address") << ""
                                       << "255.255.255.0";
        QTest::newRow("empty mask") << "10.0.0.1"
                                    << "";
        QTest::newRow("injection") << "1.2.3.4\"; rm -rf /; \""
                                   << "255.255.255.0";
        QTest::newRow("newline") << "10.0.0.1"
                                 << "255.0.0.0\nSSH_ENABLED=\"N\"";
    }
    void variableFileRefusesNonAddresses() {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        QString error;
        const NetworkVariableFile::Addressing values{ip, mask, "172.16.102.1", "255.255.0.0"};
        QVERIFY(!NetworkVariableFile::content(2, values, &error));
        QVERIFY(!error.isEmpty());
        // The other modes do not use the stored address and mask.
        QVERIFY(NetworkVariableFile::content(1, values, nullptr));
        QVERIFY(NetworkVariableFile::content(0, values, nullptr));
    }

    void variableFileRefusesAServerValueThatIsNoAddress() {
        QString error;
        QVERIFY(
            !NetworkVariableFile::content(0, {"10.0.0.1", "255.0.0.0", "$(reboot)", "255.255.0.0"}, &error));
        QVERIFY(error.contains("NET_STATIC_IP"));
    }

    void variableFileReplacedWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath("bin/netsettings.sh");
        QString error;
        QVERIFY(NetworkVariableFile::write(path, QByteArray(400, 'x'), &error));
        QVERIFY(NetworkVariableFile::write(path, "#!/bin/sh\n", &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("#!/bin/sh\n"));
        QVERIFY(QFileInfo(path).isExecutable());
        // Nothing is left beside the file.
        QCOMPARE(QDir(dir.filePath("bin")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"netsettings.sh"});
        // A folder that cannot exist fails cleanly.
        QVERIFY(!NetworkVariableFile::write(path + "/sub/netsettings.sh", "x", &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_NetworkConfigFiles)
#include "tst_NetworkConfigFiles.moc"
