// The controller's network configuration: addressing mode from the MFD preferences, the variable
// file and its restart sequence, the MQTT network request, and the Modbus worker thread.
#include "ControllerFixture.h"
#include "LogCapture.h"
#include "LogRateLimiter.h"
#include "Waits.h"

#include "ModbusRunner.h"
#include "ModbusWorker.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

const QByteArray MFD_PREFERENCES = "[SIMRAD]\n"
                                   "quellmark_id_as_server=0\n"
                                   "default_ip_address=10.10.0.20\n"
                                   "set_ip_address_on_quellmark_id=true\n"
                                   "default_subnet_mask=255.255.0.0\n"
                                   "modbus_alarms=true\n"
                                   "[Garmin]\n"
                                   "ip_mode=static\n"
                                   "default_ip_address=192.168.1.10\n"
                                   "set_ip_address_on_quellmark_id=true\n"
                                   "multigyro_seed_ip_address=192.168.1.50\n"
                                   "default_subnet_mask=255.255.255.0\n"
                                   "hide_ip_settings_control=true\n"
                                   "[Raymarine]\n"
                                   "ip_mode=Static\n"
                                   "[Furuno]\n"
                                   "ip_mode=dynamic\n"
                                   "[Lowrance]\n"
                                   "modifiable=true\n";

const QStringList RESTART_SEQUENCE{"mount -o remount,rw /app/", "mount -o remount,ro /app/",
                                   "/etc/sdkqservices/network stop", "/etc/sdkqservices/network start"};

QStringList commandsAfterStartup(ControllerFixture& f) {
    return f.commandsSinceStart();
}

/// The controller with the MFD preferences, for a SIMRAD network and gyro id 5.
void startSimradGyro5(ControllerFixture& f) {
    f.root.writeFile("/app/data/config/mfd_preferences.ini", MFD_PREFERENCES);
    f.start();
    f.db()->setMFDName("SIMRAD");
    f.db()->setGyroscopeId(5);
}

/// The static address and mask as the settings file holds them, written beside the controller's own
/// saves (as a hand edit would be).
void storeStaticAddress(ControllerFixture& f, const QString& address, const QString& mask) {
    QSettings s(f.settingsPath(), QSettings::IniFormat);
    s.setValue("Settings/StaticIPAddress", address);
    s.setValue("Settings/SubnetMask", mask);
}

/// Settings as the last run left them.
void presetSettings(ControllerFixture& f, const QVariantMap& values) {
    QSettings s(f.settingsPath(), QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        s.setValue(QStringLiteral("Settings/") + it.key(), it.value());
}

QJsonObject request(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

/// The settings of a SIMRAD display with gyro id 5, a DHCP client by SIMRAD's rule.
const QVariantMap SIMRAD_GYRO_5{{"MFDProtocol", "SIMRAD"}, {"GyroscopeID", 5}, {"DHCPMode", 1}};

/// Starts the controller as a SIMRAD display with gyro id 5 stored by the last run, its start's settings
/// written.
void restartSimradGyro5(ControllerFixture& f) {
    f.root.writeFile("/app/data/config/mfd_preferences.ini", MFD_PREFERENCES);
    presetSettings(f, SIMRAD_GYRO_5);
    f.start();
    f.settleSettings();
}

/// `count` SIMRAD requests, as a client may send them: instance 1 (the server), 2, 1, 2 and so on.
void sendAlternatingRequests(ControllerFixture& f, int count) {
    for (int i = 0; i < count; ++i)
        f.controller->reconfigureNetworkSettings(
            request(QByteArray(R"({"mfd":"SIMRAD","quellmark_instance":)") + (i % 2 ? "2}" : "1}")));
}

/// The device-command thread held by a job until release() (or the end of the object), as a network
/// restart that takes long would hold it.
class HeldDeviceCommands {
public:
    explicit HeldDeviceCommands(DeviceCommandQueue& queue) {
        queue.post([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_released; });
            return true;
        });
    }
    ~HeldDeviceCommands() { release(); }
    void release() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_wake.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
};

/// A Modbus loop that runs until stopped and counts its runs.
class FakeModbusWorker : public ModbusWorker {
public:
    std::atomic<int> runs{0};
    std::atomic<bool> running{false};
    void stopModbus() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_cv.notify_all();
    }
    void process() override {
        ++runs;
        running = true;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [this] { return m_stop; });
        m_stop = false;
        running = false;
        emit finished();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_stop = false;
};

} // namespace

class tst_AppControllerNetwork : public QObject {
    Q_OBJECT
private slots:
    void preferenceFlagsAndNames() {
        ControllerFixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", MFD_PREFERENCES);
        QSettings(f.settingsPath(), QSettings::IniFormat).setValue("Settings/MFDProtocol", "Garmin");
        f.start();
        QVERIFY(f.controller->hideIpSettingsControl());
        QVERIFY(!f.controller->supportModbusAlarms());
        QCOMPARE(f.controller->readMFDNames().size(), 5);
        // No static address stored: gyro id 0 takes the default address, the mask its default.
        QCOMPARE(f.controller->m_staticIpAddress, QStringLiteral("192.168.1.10"));
        QCOMPARE(f.controller->m_subnetMask, QStringLiteral("255.255.255.0"));
    }

    void addressingMode_data() {
        QTest::addColumn<QString>("mfd");
        QTest::addColumn<int>("gyroId");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("staticIp");
        QTest::newRow("server id matches") << "SIMRAD" << 0 << 0 << "";
        QTest::newRow("server id differs") << "SIMRAD" << 3 << 1 << "";
        QTest::newRow("static") << "Garmin" << 2 << 2 << "192.168.1.12";
        QTest::newRow("Static is not static") << "Raymarine" << 1 << 0 << "";
        QTest::newRow("dynamic") << "Furuno" << 1 << 1 << "";
        QTest::newRow("no ip_mode") << "Lowrance" << 1 << 1 << "";
    }
    void addressingMode() {
        QFETCH(QString, mfd);
        QFETCH(int, gyroId);
        QFETCH(int, mode);
        QFETCH(QString, staticIp);
        ControllerFixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", MFD_PREFERENCES);
        f.start();
        f.controller->m_staticIpAddress.clear();
        f.db()->setMFDName(mfd);
        f.db()->setGyroscopeId(static_cast<unsigned char>(gyroId));
        f.db()->setDHCPMode(7);
        f.controller->updateIpModeBasedOnQuellmarkId(static_cast<quint8>(gyroId));
        unsigned char stored = 0;
        f.db()->getDHCPMode(stored);
        QCOMPARE(int(stored), mode);
        QCOMPARE(f.controller->m_staticIpAddress, staticIp);
        // The mode is saved, so it survives the reboot that follows.
        f.settleSettings();
        QCOMPARE(QSettings(f.settingsPath(), QSettings::IniFormat).value("Settings/DHCPMode").toInt(), mode);
    }

    void unknownMfdChangesNothing() {
        ControllerFixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", MFD_PREFERENCES);
        f.start();
        f.db()->setMFDName("Nobody");
        f.db()->setDHCPMode(2);
        f.controller->updateIpModeBasedOnQuellmarkId(0);
        unsigned char stored = 0;
        f.db()->getDHCPMode(stored);
        QCOMPARE(int(stored), 2);
        QString address;
        f.controller->getIpAddressFromDefaultSettings(address);
        QCOMPARE(address, QStringLiteral("172.16.102.1"));
    }

    void variableFileAndRestart_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QString>("address"); // the stored static address
        QTest::newRow("server")
            << 0
            << QByteArray("#!/bin/sh\nNET_HOSTNAME=\"helmpanel\"\nNET_MODE=\"static\"\n"
                          "NET_STATIC_IP=\"172.16.102.1\"\nNET_STATIC_SUBNET=\"255.255.0.0\"\n"
                          "NET_STATIC_GATEWAY=\"172.16.102.1\"\nNET_STATIC_DNS1=\"8.8.8.8\"\n"
                          "NET_STATIC_DNS2=\"8.8.4.4\"\nDHCPSERVER_ENABLED=\"Y\"\nSSH_ENABLED=\"Y\"\n")
            << "10.0.0.7";
        QTest::newRow("dynamic")
            << 1
            << QByteArray("#!/bin/sh\nNET_HOSTNAME=\"helmpanel\"\nNET_MODE=\"dhcp\"\nSSH_ENABLED=\"Y\"\n")
            << "10.0.0.7";
        QTest::newRow("static") << 2
                                << QByteArray(
                                       "#!/bin/sh\nNET_HOSTNAME=\"helmpanel\"\nNET_MODE=\"static\"\n"
                                       "NET_STATIC_IP=\"10.0.0.7\"\nNET_STATIC_SUBNET=\"255.255.0.0\"\n"
                                       "DHCPSERVER_ENABLED=\"N\"\nSSH_ENABLED=\"Y\"\n")
                                << "10.0.0.7";
        // An address stored with leading zeros (an older display, a hand-edited file) goes out as decimal.
        QTest::newRow("static, leading zeros")
            << 2
            << QByteArray("#!/bin/sh\nNET_HOSTNAME=\"helmpanel\"\nNET_MODE=\"static\"\n"
                          "NET_STATIC_IP=\"10.0.0.8\"\nNET_STATIC_SUBNET=\"255.255.0.0\"\n"
                          "DHCPSERVER_ENABLED=\"N\"\nSSH_ENABLED=\"Y\"\n")
            << "010.000.000.008";
    }
    void variableFileAndRestart() {
        QFETCH(int, mode);
        QFETCH(QByteArray, expected);
        QFETCH(QString, address);
        ControllerFixture f;
        f.start();
        f.root.writeFile("/app/bin/netsettings.sh", "#!/bin/sh\nOLD=\"1\"\n");
        storeStaticAddress(f, address, "255.255.0.0");
        QVERIFY(f.controller->reconfigureNetworkSettings(static_cast<AppDatabase::DHCP_MODE_T>(mode)));
        QCOMPARE(commandsAfterStartup(f), RESTART_SEQUENCE);
        QCOMPARE(f.root.readFile("/app/bin/netsettings.sh"), expected);
    }

    // A file that already says the same is not written again: /app is not remounted, the network restarts.
    void sameFileIsNotWrittenAgain() {
        ControllerFixture f;
        f.start();
        QVERIFY(f.controller->reconfigureNetworkSettings(AppDatabase::DHCP_MODE_T::DhcpClient));
        f.settleDeviceCommands();
        const int before = f.root.commandLog().size();
        QVERIFY(f.controller->reconfigureNetworkSettings(AppDatabase::DHCP_MODE_T::DhcpClient));
        f.settleDeviceCommands();
        QCOMPARE(f.root.commandLog().mid(before),
                 (QStringList{"/etc/sdkqservices/network stop", "/etc/sdkqservices/network start"}));
    }

    void invalidStaticAddressKeepsTheOldFile_data() {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mask");
        QTest::newRow("empty address") << ""
                                       << "255.255.255.0";
        QTest::newRow("shell text") << "1.2.3.4\"; reboot; \""
                                    << "255.255.255.0";
        QTest::newRow("bad mask") << "10.0.0.7"
                                  << "255.255.255.256";
    }
    void invalidStaticAddressKeepsTheOldFile() {
        QFETCH(QString, ip);
        QFETCH(QString, mask);
        ControllerFixture f;
        f.start();
        const QByteArray old = "#!/bin/sh\nNET_MODE=\"dhcp\"\n";
        f.root.writeFile("/app/bin/netsettings.sh", old);
        storeStaticAddress(f, ip, mask); // a hand-edited settings file
        QVERIFY(!f.controller->reconfigureNetworkSettings(AppDatabase::DHCP_MODE_T::StaticAddress));
        QCOMPARE(f.root.readFile("/app/bin/netsettings.sh"), old);
        QVERIFY(commandsAfterStartup(f).isEmpty()); // no remount, no restart
    }

    void unwritableFileSkipsTheRestart() {
        ControllerFixture f;
        f.start();
        // A folder where the file should be (the start-up wrote the file): the rename cannot replace it.
        QFile::remove(f.root.devicePath("/app/bin/netsettings.sh"));
        QVERIFY(QDir().mkpath(f.root.devicePath("/app/bin/netsettings.sh/keep")));
        bool reported = true;
        QVERIFY(f.controller->reconfigureNetworkSettings(AppDatabase::DHCP_MODE_T::DhcpClient,
                                                         f.controller.get(),
                                                         [&reported](bool written) { reported = written; }));
        QCOMPARE(commandsAfterStartup(f),
                 (QStringList{"mount -o remount,rw /app/", "mount -o remount,ro /app/"}));
        QVERIFY(!reported); // the caller learns of it: no reboot follows
        QDir(f.root.devicePath("/app/bin/netsettings.sh")).removeRecursively();
    }

    void mqttRequest_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("rebooted");
        QTest::addColumn<int>("gyroId");  // expected afterwards
        QTest::addColumn<QString>("mfd"); // expected afterwards
        // The start wrote the DHCP server's file already: the network restarts with it.
        QTest::newRow("instance 1 is id 0: server")
            << QByteArray(R"({"quellmark_instance":1})") << true << 0 << "SIMRAD";
        QTest::newRow("instance 10 is id 9")
            << QByteArray(R"({"quellmark_instance":10})") << true << 9 << "SIMRAD";
        QTest::newRow("mfd and instance")
            << QByteArray(R"({"mfd":"Garmin","quellmark_instance":3})") << true << 2 << "Garmin";
        QTest::newRow("empty") << QByteArray("{}") << false << 5 << "SIMRAD";
        QTest::newRow("unknown member") << QByteArray(R"({"reboot":true})") << false << 5 << "SIMRAD";
        QTest::newRow("instance 0") << QByteArray(R"({"quellmark_instance":0})") << false << 5 << "SIMRAD";
        QTest::newRow("instance 12") << QByteArray(R"({"quellmark_instance":12})") << false << 5 << "SIMRAD";
        QTest::newRow("instance text")
            << QByteArray(R"({"quellmark_instance":"2"})") << false << 5 << "SIMRAD";
        QTest::newRow("instance beyond int")
            << QByteArray(R"({"quellmark_instance":1e300})") << false << 5 << "SIMRAD";
        QTest::newRow("instance fraction")
            << QByteArray(R"({"quellmark_instance":2.5})") << false << 5 << "SIMRAD";
        QTest::newRow("mfd number") << QByteArray(R"({"mfd":7})") << false << 5 << "SIMRAD";
        QTest::newRow("mfd unknown") << QByteArray(R"({"mfd":"Nobody","quellmark_instance":1})") << false << 5
                                     << "SIMRAD";
    }
    void mqttRequest() {
        QFETCH(QByteArray, json);
        QFETCH(bool, rebooted);
        QFETCH(int, gyroId);
        QFETCH(QString, mfd);
        ControllerFixture f;
        startSimradGyro5(f);
        f.controller->reconfigureNetworkSettings(QJsonDocument::fromJson(json).object());
        const QStringList commands = commandsAfterStartup(f);
        QCOMPARE(commands.contains("reboot "), rebooted);
        if (rebooted)
            QCOMPARE(commands, (gyroId == 0 ? QStringList(RESTART_SEQUENCE.mid(2)) : RESTART_SEQUENCE) +
                                   QStringList{"reboot "});
        else
            QVERIFY(commands.isEmpty());
        unsigned char id = 0;
        f.db()->getGyroscopeId(id);
        QCOMPARE(int(id), gyroId);
        QString name;
        f.db()->getMFDName(name);
        QCOMPARE(name, mfd);
    }

    // A valid request reboots only when the file it leads to or a stored setting changes: any client can
    // send one as often as it likes.
    void repeatedRequest_data() {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("fileChangedBetween"); // the network file in place no longer says the same
        QTest::addColumn<QStringList>("secondCommands");
        const QStringList none;
        const QStringList rewriteAndReboot = RESTART_SEQUENCE + QStringList{"reboot "};
        const QStringList restartAndReboot{"/etc/sdkqservices/network stop",
                                           "/etc/sdkqservices/network start", "reboot "};
        QTest::newRow("instance repeated") << QByteArray(R"({"quellmark_instance":1})")
                                           << QByteArray(R"({"quellmark_instance":1})") << false << none;
        QTest::newRow("mfd and instance repeated")
            << QByteArray(R"({"mfd":"Garmin","quellmark_instance":3})")
            << QByteArray(R"({"mfd":"Garmin","quellmark_instance":3})") << false << none;
        QTest::newRow("the current mfd alone") << QByteArray(R"({"quellmark_instance":2})")
                                               << QByteArray(R"({"mfd":"SIMRAD"})") << false << none;
        QTest::newRow("repeated, the file changed meanwhile")
            << QByteArray(R"({"quellmark_instance":1})") << QByteArray(R"({"quellmark_instance":1})") << true
            << rewriteAndReboot;
        // Both ids are dynamic: the file stays, the stored id changes.
        QTest::newRow("another id, the same file")
            << QByteArray(R"({"quellmark_instance":2})") << QByteArray(R"({"quellmark_instance":3})") << false
            << restartAndReboot;
    }
    void repeatedRequest() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, fileChangedBetween);
        QFETCH(QStringList, secondCommands);
        ControllerFixture f;
        startSimradGyro5(f);
        f.controller->reconfigureNetworkSettings(QJsonDocument::fromJson(first).object());
        QVERIFY(commandsAfterStartup(f).contains("reboot "));
        if (fileChangedBetween)
            f.root.writeFile("/app/bin/netsettings.sh", "#!/bin/sh\nNET_MODE=\"dhcp\"\n");
        const QByteArray file = f.root.readFile("/app/bin/netsettings.sh");
        const int before = f.root.commandLog().size();
        testsupport::LogCapture log;
        f.controller->reconfigureNetworkSettings(QJsonDocument::fromJson(second).object());
        f.settleDeviceCommands();
        QCOMPARE(f.root.commandLog().mid(before), secondCommands);
        if (secondCommands.isEmpty()) {
            QCOMPARE(f.root.readFile("/app/bin/netsettings.sh"), file);
            QCOMPARE(log.linesContaining("Network request changes nothing: no reboot").size(), 1);
        }
    }

    // A request computes the file that every start writes for the same stored settings. One that changes
    // no setting neither reboots nor rewrites anything, however often it comes; one that changes a
    // setting reboots, and the start that follows writes the very file the request left.
    void requestWritesTheFileOfTheNextStart_data() {
        QTest::addColumn<QByteArray>("preferences"); // the MFD preference file, none when empty
        QTest::addColumn<QVariantMap>("stored");     // the settings before the first start
        QTest::addColumn<QByteArray>("unchanging");  // a request that repeats the stored settings
        QTest::addColumn<QByteArray>("changing");    // one that changes a setting
        QTest::addColumn<QByteArray>("line");        // what the file says after the changing one
        QTest::newRow("fresh device: DHCP server")
            << QByteArray() << QVariantMap{} << QByteArray(R"({"quellmark_instance":1})")
            << QByteArray(R"({"quellmark_instance":2})") << QByteArray(R"(NET_STATIC_IP="172.16.102.1")");
        QTest::newRow("DHCP server by gyro id")
            << MFD_PREFERENCES << QVariantMap{{"MFDProtocol", "SIMRAD"}, {"GyroscopeID", 0}, {"DHCPMode", 0}}
            << QByteArray(R"({"quellmark_instance":1})") << QByteArray(R"({"quellmark_instance":2})")
            << QByteArray(R"(NET_MODE="dhcp")");
        QTest::newRow("static with a stored address")
            << MFD_PREFERENCES
            << QVariantMap{{"MFDProtocol", "Garmin"},
                           {"GyroscopeID", 2},
                           {"DHCPMode", 2},
                           {"StaticIPAddress", "10.20.30.40"},
                           {"SubnetMask", "255.255.255.0"}}
            << QByteArray(R"({"quellmark_instance":3})") << QByteArray(R"({"quellmark_instance":4})")
            << QByteArray(R"(NET_STATIC_IP="10.20.30.40")");
        // The MFD's defaults: from the seed address for gyro ids above 0, as every start takes them.
        QTest::newRow("static without a stored address")
            << MFD_PREFERENCES << QVariantMap{{"MFDProtocol", "Garmin"}, {"GyroscopeID", 2}, {"DHCPMode", 2}}
            << QByteArray(R"({"quellmark_instance":3})") << QByteArray(R"({"quellmark_instance":4})")
            << QByteArray(R"(NET_STATIC_IP="192.168.1.52")");
        QTest::newRow("dynamic") << MFD_PREFERENCES
                                 << QVariantMap{{"MFDProtocol", "Furuno"},
                                                {"GyroscopeID", 1},
                                                {"DHCPMode", 1}}
                                 << QByteArray(R"({"quellmark_instance":2})")
                                 << QByteArray(R"({"mfd":"SIMRAD","quellmark_instance":1})")
                                 << QByteArray(R"(NET_STATIC_IP="172.16.102.1")");
    }
    void requestWritesTheFileOfTheNextStart() {
        QFETCH(QByteArray, preferences);
        QFETCH(QVariantMap, stored);
        QFETCH(QByteArray, unchanging);
        QFETCH(QByteArray, changing);
        QFETCH(QByteArray, line);
        ControllerFixture f;
        if (!preferences.isEmpty())
            f.root.writeFile("/app/data/config/mfd_preferences.ini", preferences);
        presetSettings(f, stored);
        f.start();
        f.settleSettings();
        const QByteArray started = f.root.readFile("/app/bin/netsettings.sh");
        QVERIFY(!started.isEmpty());
        f.markSettings();

        for (int i = 0; i < 3; ++i)
            f.controller->reconfigureNetworkSettings(request(unchanging));
        f.controller->flushSettings();
        QCOMPARE(commandsAfterStartup(f), QStringList());
        QCOMPARE(f.root.readFile("/app/bin/netsettings.sh"), started);
        QVERIFY(!f.settingsRewrittenSinceMark());

        f.controller->reconfigureNetworkSettings(request(changing));
        QVERIFY(commandsAfterStartup(f).contains("reboot "));
        const QByteArray requested = f.root.readFile("/app/bin/netsettings.sh");
        QVERIFY2(requested.contains(line), requested.constData());

        // The reboot: a fresh start on the same device root, which rewrites nothing.
        f.controller.reset();
        f.markSettings();
        f.store = std::make_unique<VUZO::DatabaseService>();
        const int before = f.root.commandLog().size();
        f.start();
        f.settleSettings();
        QCOMPARE(f.root.readFile("/app/bin/netsettings.sh"), requested);
        QVERIFY(!f.root.commandLog().mid(before).contains("mount -o remount,rw /app/"));
        QVERIFY(!f.settingsRewrittenSinceMark());
    }

    // Refused or idle requests as fast as a client can send them: a burst of short lines, no more.
    void floodOfRequestsGivesABurstOfShortLines_data() {
        QTest::addColumn<QByteArray>("json");
        const QByteArray big(60000, 'x');
        QTest::newRow("empty") << QByteArray("{}");
        QTest::newRow("unknown mfd of 60 KB") << QByteArray(R"({"mfd":")" + big + R"("})");
        QTest::newRow("instance as text of 60 KB")
            << QByteArray(R"({"quellmark_instance":")" + big + R"("})");
        QTest::newRow("instance 0") << QByteArray(R"({"quellmark_instance":0})");
        QTest::newRow("what is in place already") << QByteArray(R"({"quellmark_instance":6})");
    }
    void floodOfRequestsGivesABurstOfShortLines() {
        QFETCH(QByteArray, json);
        ControllerFixture f;
        startSimradGyro5(f);
        const QJsonObject request = QJsonDocument::fromJson(json).object();
        f.controller->reconfigureNetworkSettings(request); // whatever the first one changes
        f.settleDeviceCommands();
        const int before = f.root.commandLog().size();
        testsupport::LogCapture log;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 1000; ++i)
            f.controller->reconfigureNetworkSettings(request);
        f.settleDeviceCommands();
        const qint64 periods =
            clock.elapsed() / qint64(VUZO::host::LogRateLimiter::DEFAULT_PERIOD.count()) + 1;
        const QStringList lines = log.linesContaining("Network request");
        QVERIFY2(!lines.isEmpty() && lines.size() <= int(VUZO::host::LogRateLimiter::DEFAULT_BURST + periods),
                 qPrintable(QString::number(lines.size())));
        for (const QString& line : lines)
            QVERIFY2(line.size() < 200, qPrintable(line.left(300)));
        QVERIFY(f.root.commandLog().mid(before).isEmpty());
        // A request carried out to the end says what it does in debug lines: ten requests' worth, then
        // one every 10 s.
        const int traced = log.linesContaining("Reconfiguring Network Settings from MQTT request").size();
        QVERIFY2(traced <= 10 + periods, qPrintable(QString::number(traced)));
    }

    // A burst of requests that change the settings back and forth: one network change runs, the latest
    // request's waits in place of the others, and the burst ends in one reboot. The reboot finds the last
    // request's settings on the disk, the mode as SIMRAD's rule gives it for the stored id, and the start
    // after it writes the file the burst left.
    void burstOfChangingRequestsRebootsOnce() {
        ControllerFixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", MFD_PREFERENCES);
        presetSettings(f, SIMRAD_GYRO_5);
        f.start();
        sendAlternatingRequests(f, 100);
        const QStringList commands = commandsAfterStartup(f);
        QCOMPARE(commands.count("/etc/sdkqservices/network start"), 2);
        QCOMPARE(commands.count("reboot "), 1);
        QCOMPARE(commands.last(), QStringLiteral("reboot "));
        const QByteArray atReboot = f.settingsAtReboot();
        for (const char* line : {"MFDProtocol=SIMRAD\n", "GyroscopeID=1\n", "DHCPMode=1\n"})
            QVERIFY2(atReboot.contains(line), atReboot.constData());
        const QByteArray requested = f.root.readFile("/app/bin/netsettings.sh");
        QVERIFY2(requested.contains(R"(NET_MODE="dhcp")"), requested.constData());

        f.controller.reset();
        f.store = std::make_unique<VUZO::DatabaseService>();
        f.start();
        f.settleSettings();
        QCOMPARE(f.root.readFile("/app/bin/netsettings.sh"), requested);
    }

    // Settings saves never wait behind network changes, however long a restart takes. The program's end
    // drops the network changes still queued, but writes the settings that wait: one consistent state,
    // the mode as the MFD's rule gives it for the stored id, and the next start writes its file.
    void savesDoNotWaitBehindNetworkChanges_data() {
        QTest::addColumn<int>("requests");
        QTest::addColumn<QByteArray>("stored");  // what the settings file says of the id and mode
        QTest::addColumn<QByteArray>("netMode"); // the network file the next start writes
        QTest::newRow("ends on the server's id")
            << 21 << QByteArray("DHCPMode=0\nGyroscopeID=0\n") << QByteArray(R"(DHCPSERVER_ENABLED="Y")");
        QTest::newRow("ends on a client's id")
            << 20 << QByteArray("DHCPMode=1\nGyroscopeID=1\n") << QByteArray(R"(NET_MODE="dhcp")");
    }
    void savesDoNotWaitBehindNetworkChanges() {
        QFETCH(int, requests);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, netMode);
        ControllerFixture f;
        restartSimradGyro5(f);
        auto held = std::make_unique<HeldDeviceCommands>(*f.controller->deviceCommands());
        sendAlternatingRequests(f, requests);
        bool celsius = false;
        f.db()->getIsTemperatureCelsius(celsius);
        f.db()->setIsTemperatureCelsius(!celsius);
        const QByteArray unit = celsius ? "isCelsius=false\n" : "isCelsius=true\n";
        QTRY_VERIFY_WITH_TIMEOUT(f.settingsContent().contains(unit), testsupport::ANSWER_WAIT_MS);
        f.db()->setBatteryCutOff(33); // waits for the end of the period

        const int before = f.root.commandLog().size();
        held->release();
        f.controller.reset();
        const QStringList atEnd = f.root.commandLog().mid(before);
        QVERIFY2(atEnd.count("/etc/sdkqservices/network start") <= 1, qPrintable(atEnd.join(", ")));
        QVERIFY(!atEnd.contains("reboot "));
        const QByteArray settings = f.settingsContent();
        for (const QByteArray& line : stored.split('\n'))
            QVERIFY2(settings.contains(line + '\n'), settings.constData());
        QVERIFY2(settings.contains("BattCutOff=33\n"), settings.constData());

        f.store = std::make_unique<VUZO::DatabaseService>();
        f.start();
        f.settleSettings();
        const QByteArray file = f.root.readFile("/app/bin/netsettings.sh");
        QVERIFY2(file.contains(netMode), file.constData());
    }

    // A burst whose first change replaced the network file but whose last change could not write it ends
    // without a reboot: the device keeps running with the network it has, and says so.
    void burstWhoseLastChangeFailedDoesNotReboot() {
        ControllerFixture f;
        restartSimradGyro5(f);
        auto held = std::make_unique<HeldDeviceCommands>(*f.controller->deviceCommands());
        sendAlternatingRequests(f, 2); // the server's file first, then a client's
        held->release();
        QVERIFY(f.controller->deviceCommands()->waitUntilIdle(testsupport::ANSWER_WAIT_MS));
        // The first change is done; before the second starts, a folder takes the file's place.
        const QString file = f.root.devicePath("/app/bin/netsettings.sh");
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file + "/keep"));
        testsupport::LogCapture log;
        const QStringList commands = commandsAfterStartup(f);
        QDir(file).removeRecursively();
        QVERIFY2(!commands.contains("reboot "), qPrintable(commands.join(", ")));
        QCOMPARE(commands.count("/etc/sdkqservices/network start"), 1);
        QCOMPARE(log.linesContaining("the network file was not written").size(), 1);
    }

    // The program's end drops the device commands queued behind the one that runs: a reboot or a screen's
    // network change asked for just before the end never runs. The running job ends only once the end has
    // begun (as the gyro link goes).
    void programEndDropsQueuedCommands_data() {
        QTest::addColumn<bool>("reboot"); // else a screen's network change
        QTest::newRow("reboot") << true;
        QTest::newRow("a screen's network change") << false;
    }
    void programEndDropsQueuedCommands() {
        QFETCH(bool, reboot);
        ControllerFixture f;
        restartSimradGyro5(f);
        auto held = std::make_unique<HeldDeviceCommands>(*f.controller->deviceCommands());
        QObject::connect(f.link, &QObject::destroyed, [&held] { held->release(); });
        if (reboot)
            f.controller->rebootDevice();
        else
            QVERIFY(f.controller->reconfigureNetworkSettings(AppDatabase::DHCP_MODE_T::DhcpServer));
        const int before = f.root.commandLog().size();
        f.controller.reset();
        const QStringList atEnd = f.root.commandLog().mid(before);
        QCOMPARE(atEnd, QStringList{"/etc/sdkqservices/mosquitto stop"});
    }

    // A reboot waits for the settings that the saver is still writing, however long the flash takes: the
    // saver's writes are held while the reboot has every chance to run before them (a reboot that does
    // not wait is done within that time; one that waits keeps the device-command thread busy).
    void rebootWaitsForTheSaver() {
        ControllerFixture f;
        restartSimradGyro5(f);
        f.saverGate.hold();
        f.db()->setBatteryCutOff(31); // written at once: held
        f.controller->rebootDevice();
        const bool rebootedMeanwhile = f.controller->deviceCommands()->waitUntilIdle(3000);
        f.saverGate.release();
        QVERIFY2(!rebootedMeanwhile, "the reboot did not wait for the saver");
        QVERIFY(commandsAfterStartup(f).contains("reboot "));
        QVERIFY2(f.settingsAtReboot().contains("BattCutOff=31\n"), f.settingsAtReboot().constData());
    }

    // A reboot comes once the settings that wait for the end of their period are on the disk: the
    // reboot stand-in keeps the settings file as it finds it.
    void rebootFindsTheLatestSettingsOnTheDisk_data() {
        QTest::addColumn<QByteArray>("json"); // a network request that reboots; none: a screen's reboot
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("a screen's reboot") << QByteArray() << QByteArray("BattCutOff=31\n");
        QTest::newRow("network request")
            << QByteArray(R"({"quellmark_instance":2})") << QByteArray("GyroscopeID=1\n");
    }
    void rebootFindsTheLatestSettingsOnTheDisk() {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, line);
        ControllerFixture f;
        restartSimradGyro5(f);
        f.db()->setBatteryCutOff(30); // written at once: the next save waits for the end of the period
        if (json.isEmpty()) {
            f.db()->setBatteryCutOff(31);
            f.controller->rebootDevice();
        } else {
            f.controller->reconfigureNetworkSettings(request(json));
        }
        QVERIFY(commandsAfterStartup(f).contains("reboot "));
        QVERIFY2(f.settingsAtReboot().contains(line), f.settingsAtReboot().constData());
    }

    void requestForServerDisplayWritesServerFile() {
        ControllerFixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", MFD_PREFERENCES);
        f.start();
        f.db()->setMFDName("SIMRAD");
        f.controller->reconfigureNetworkSettings(QJsonObject{{"quellmark_instance", 2}});
        f.settleDeviceCommands();
        unsigned char mode = 9;
        f.db()->getDHCPMode(mode);
        QCOMPARE(int(mode), 1); // gyro id 1 is not the SIMRAD server (id 0)
        QVERIFY(f.root.readFile("/app/bin/netsettings.sh").contains("NET_MODE=\"dhcp\""));
        QSettings s(f.settingsPath(), QSettings::IniFormat);
        QCOMPARE(s.value("Settings/GyroscopeID").toInt(), 1);
    }

    // The request returns before the network work begins (three pauses come before the network stops);
    // the file, the restart and the reboot follow in the device-command thread.
    void mqttRequestLeavesTheGuiThreadFree() {
        ControllerFixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", MFD_PREFERENCES);
        AppController::Dependencies deps = f.dependencies();
        deps.networkStepPauseMs = 500;
        f.start(std::move(deps));
        f.db()->setMFDName("SIMRAD");
        f.controller->reconfigureNetworkSettings(QJsonObject{{"quellmark_instance", 2}});
        QVERIFY(!f.root.commandLog().mid(f.startupCommands).contains("/etc/sdkqservices/network stop"));
        QCOMPARE(commandsAfterStartup(f), RESTART_SEQUENCE + QStringList{"reboot "});
    }

    void staticSettingsFromFile() {
        ControllerFixture f;
        {
            QSettings s(f.settingsPath(), QSettings::IniFormat);
            s.setValue("Settings/StaticIPAddress", "10.1.1.1");
            s.setValue("Settings/SubnetMask", "255.0.0.0");
        }
        f.start();
        QCOMPARE(f.controller->m_staticIpAddress, QStringLiteral("10.1.1.1"));
        QCOMPARE(f.controller->m_subnetMask, QStringLiteral("255.0.0.0"));
        f.controller->m_staticIpAddress = "10.2.2.2";
        f.controller->writeStaticNetworkSettings();
        QCOMPARE(
            QSettings(f.settingsPath(), QSettings::IniFormat).value("Settings/StaticIPAddress").toString(),
            QStringLiteral("10.2.2.2"));
    }

    void modbusRunner() {
        auto owned = std::make_unique<FakeModbusWorker>();
        FakeModbusWorker* worker = owned.get();
        {
            ModbusRunner runner(std::move(owned));
            runner.enable(0); // stopped: nothing
            runner.enable(7); // unknown: nothing
            QVERIFY(!runner.isRunning());
            runner.enable(1);
            QTRY_VERIFY_WITH_TIMEOUT(worker->running, testsupport::ANSWER_WAIT_MS);
            runner.enable(2); // already running: nothing
            runner.enable(0);
            QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), testsupport::ANSWER_WAIT_MS);
            QCOMPARE(worker->runs.load(), 1);
            runner.enable(2);
            QTRY_VERIFY_WITH_TIMEOUT(worker->running, testsupport::ANSWER_WAIT_MS);
            QCOMPARE(worker->runs.load(), 2);
            // Off and on again at once: the start waits for the stop instead of being lost.
            runner.enable(0);
            runner.enable(1);
            QTRY_COMPARE_WITH_TIMEOUT(worker->runs.load(), 3, testsupport::ANSWER_WAIT_MS);
            QTRY_VERIFY_WITH_TIMEOUT(worker->running, testsupport::ANSWER_WAIT_MS);
        } // the runner stops and joins the running loop
    }

    void controllerStartsModbusFromTheSetting() {
        ControllerFixture f;
        QSettings(f.settingsPath(), QSettings::IniFormat).setValue("Settings/Modbus", 1);
        FakeModbusWorker* worker = nullptr;
        AppController::Dependencies deps = f.dependencies();
        deps.modbusWorker = [&worker](NetworkHost*) {
            auto w = std::make_unique<FakeModbusWorker>();
            worker = w.get();
            return w;
        };
        f.start(deps);
        QVERIFY(worker);
        QTRY_VERIFY_WITH_TIMEOUT(worker->running, testsupport::ANSWER_WAIT_MS);
        f.controller->enableModbusMode(0);
        QTRY_VERIFY_WITH_TIMEOUT(!worker->running, testsupport::ANSWER_WAIT_MS);
        f.controller->enableModbusMode(2);
        QTRY_VERIFY_WITH_TIMEOUT(worker->running, testsupport::ANSWER_WAIT_MS);
        f.controller.reset(); // joins the Modbus thread
    }
};

QTEST_MAIN(tst_AppControllerNetwork)
#include "tst_AppControllerNetwork.moc"
