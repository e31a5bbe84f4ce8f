// The network screen's no-address watchdog on a clock of its own (one tick a second, given by the test):
// the status line second by second, and the network service stopped after 16 s without an address and
// started 2 s later, every 16 s, as the sandbox's device-command stand-ins record it.
#include "DeviceCommandQueue.h"
#include "NoAddressWatchdog.h"
#include "PseudoTranslator.h"
#include "SandboxRoot.h"

#include <QTest>

namespace {

const QString STOP = QStringLiteral("/etc/sdkqservices/network stop");
const QString START = QStringLiteral("/etc/sdkqservices/network start");
const QString CONFIGURING = QStringLiteral("Web Server: Configuring...");

struct Clock {
    testsupport::SandboxRoot root;
    DeviceCommandQueue commands;
    QString address;
    NoAddressWatchdog watchdog{[this] { return address; }, commands};

    Clock() {
        root.installQuietStandIns();
        QFile::remove(root.devicePath("/tmp/device-commands.log"));
    }
    /// `seconds` ticks; the status line of the last.
    QString run(int seconds, AppDatabase::DHCP_MODE_T mode = AppDatabase::DHCP_MODE_T::DhcpClient) {
        QString text;
        for (int i = 0; i < seconds; ++i)
            text = watchdog.tick(mode);
        return text;
    }
    QStringList commandsRun() {
        commands.waitUntilIdle(10000);
        return root.commandLog();
    }
};

} // namespace

class tst_NoAddressWatchdog : public QObject {
    Q_OBJECT

private slots:
    // Without an address from the start: the status line at each second and the commands run by then.
    void withoutAnAddress_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("commands");
        const QStringList none;
        const int client = 1;
        const int server = 0;
        QTest::newRow("1 s") << 1 << client << CONFIGURING << none;
        QTest::newRow("10 s") << 10 << client << CONFIGURING << none;
        QTest::newRow("11 s, client") << 11 << client << "Web Server: Cannot Acquire IP address!" << none;
        QTest::newRow("16 s, server") << 16 << server << "Disconnected, please check cables." << none;
        QTest::newRow("17 s: stopped") << 17 << client << "Stopping network" << QStringList{STOP};
        QTest::newRow("18 s") << 18 << client << "Stopping network..." << QStringList{STOP};
        QTest::newRow("19 s: started") << 19 << client << CONFIGURING << QStringList{STOP, START};
        QTest::newRow("32 s") << 32 << client << "Web Server: Cannot Acquire IP address!"
                              << QStringList{STOP, START};
        QTest::newRow("33 s: stopped again")
            << 33 << client << "Stopping network" << QStringList{STOP, START, STOP};
        QTest::newRow("35 s: started again")
            << 35 << client << CONFIGURING << QStringList{STOP, START, STOP, START};
    }
    void withoutAnAddress() {
        QFETCH(int, seconds);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QStringList, commands);
        Clock clock;
        QCOMPARE(clock.run(seconds, static_cast<AppDatabase::DHCP_MODE_T>(mode)), text);
        QCOMPARE(clock.commandsRun(), commands);
    }

    void anAddressAtAnyTickStartsTheCountAgain() {
        Clock clock;
        QCOMPARE(clock.run(15), QStringLiteral("Web Server: Cannot Acquire IP address!"));
        clock.address = QStringLiteral("10.77.0.2");
        QCOMPARE(clock.run(1), QStringLiteral("Web Server: 10.77.0.2:80"));
        clock.address.clear();
        QCOMPARE(clock.run(15), QStringLiteral("Web Server: Cannot Acquire IP address!"));
        QVERIFY(clock.commandsRun().isEmpty());
        QCOMPARE(clock.run(1), QStringLiteral("Stopping network"));
        QCOMPARE(clock.commandsRun(), QStringList{STOP});
    }

    // The line is plain, untranslated text, whatever the display's language.
    void staysAsWritten() {
        testsupport::PseudoTranslator language;
        QCoreApplication::installTranslator(&language);
        Clock clock;
        QCOMPARE(clock.run(11), QStringLiteral("Web Server: Cannot Acquire IP address!"));
        clock.address = QStringLiteral("10.77.0.2");
        QCOMPARE(clock.run(1), QStringLiteral("Web Server: 10.77.0.2:80"));
    }

    // A rewrite of the network file restarts the network: the count starts again, also while stopped.
    void aNetworkRestartStartsTheCountAgain() {
        Clock clock;
        clock.run(17);
        clock.watchdog.restart();
        QCOMPARE(clock.run(1), QString()); // stopped, nothing counted yet
        QCOMPARE(clock.run(1), QStringLiteral("Stopping network..."));
        QCOMPARE(clock.run(1), CONFIGURING);
        QCOMPARE(clock.commandsRun(), (QStringList{STOP, START}));
    }
};

QTEST_GUILESS_MAIN(tst_NoAddressWatchdog)
#include "tst_NoAddressWatchdog.moc"
