// The web app's view of the whole display: the program's controller with its real CAN gyro link on the
// virtual bus, the simulated gyro (tools/gyro_peer.py) and the MQTT interface on a real broker. Each
// request goes in with mosquitto_pub; its effect is the frame the gyro receives or the next message
// the display publishes. The network request reboots only when it is valid and changes something.
#include "CANProcessor.h"
#include "ControllerFixture.h"
#include "MQTTInterface.h"
#include "MqttClients.h"
#include "NetworkInterfaces.h"
#include "PeerProcess.h"
#include "Waits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <memory>

using namespace mqtttest;

namespace {

const QString kStatus = QStringLiteral("quellmark/status/1");

/// The program's network interfaces reduced to the MQTT interface, on the test's broker.
class MqttOnlyInterfaces : public NetworkInterfaces {
public:
    MqttOnlyInterfaces(NetworkHost* host, quint16 port) {
        MQTTInterface::Options options;
        options.port = port;
        m_mqtt = std::make_unique<MQTTInterface>(host, nullptr, options);
        m_mqtt->start();
    }
    AlarmMulticast* alarmMulticast() override { return nullptr; }
    void startAvahiAdverts() override {}
    void stopAvahiAdverts() override {}

private:
    std::unique_ptr<MQTTInterface> m_mqtt;
};

QJsonValue jsonValue(const QByteArray& text) {
    return QJsonDocument::fromJson("[" + text + "]").array().at(0);
}

} // namespace

class tst_MQTTEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void requests_data();
    void requests();
    void networkRequestRebootsOnlyWhenValid();

private:
    /// Waits until the display acts on what the gyro reports after `gyroCommand` ("mode N", "alarms ...").
    bool displayHeard(const QByteArray& gyroCommand);

    std::unique_ptr<testsupport::TempCanBus> m_bus;
    std::unique_ptr<testsupport::PythonPeer> m_gyro;
    std::unique_ptr<testsupport::MosquittoBroker> m_broker;
    std::unique_ptr<ControllerFixture> m_display;
    std::unique_ptr<TopicWatcher> m_watcher;
};

void tst_MQTTEndToEnd::initTestCase() {
    m_bus = std::make_unique<testsupport::TempCanBus>();
    m_display = std::make_unique<ControllerFixture>();
    m_gyro = std::make_unique<testsupport::PythonPeer>(
        "gyro_peer.py", QStringList{"--battery", "--spool-seconds", "1"}, "quit");
    QVERIFY(m_gyro->skipTo(testsupport::lineContaining("gyro peer on can0")));
    m_broker = std::make_unique<testsupport::MosquittoBroker>();
    QVERIFY(m_broker->start());
    m_watcher = std::make_unique<TopicWatcher>(*m_broker);
    QVERIFY(m_watcher->waitSubscribed());

    AppController::Dependencies deps = m_display->dependencies();
    // One controller with the real link per process: the NMEA 2000 stack is set up once.
    deps.gyroLink = [](GyroLinkHost* host) { return std::make_unique<CANProcessor>(host, nullptr); };
    const quint16 port = m_broker->port();
    deps.network = [port](NetworkHost* host) { return std::make_unique<MqttOnlyInterfaces>(host, port); };
    m_display->start(deps);

    // The gyro's identity and status reach the web app.
    QVERIFY(m_watcher->next(kStatus, testsupport::ANSWER_WAIT_MS,
                            [](const Message& m) { return m.json["model"] == "X40"; }));
}

void tst_MQTTEndToEnd::cleanupTestCase() {
    m_watcher.reset();
    m_display.reset();
    m_gyro.reset();
    m_broker.reset();
    m_bus.reset();
}

bool tst_MQTTEndToEnd::displayHeard(const QByteArray& gyroCommand) {
    const QList<QByteArray> words = gyroCommand.split(' ');
    if (words.first() == "alarms") // in the alarm message that a change sends at once
        return m_watcher
            ->next("quellmark/alarm", testsupport::ANSWER_WAIT_MS,
                   [faults = words.size() - 1](const Message& m) {
                       const QJsonArray alarming = m.json["alarming_quellmarks"].toArray();
                       return faults == 0 ? alarming.isEmpty()
                                          : alarming.size() == 1 &&
                                                alarming[0]["active_fault_count"] == QString::number(faults);
                   })
            .has_value();
    const auto mode = AppDatabase::GYROOPMODE_T(words.value(1).toUInt());
    return QTest::qWaitFor(
        [&] {
            auto heard = AppDatabase::GYROOPMODE_T::Stop;
            m_display->controller->getDatabase()->getGyroOperationalMode(heard);
            return heard == mode;
        },
        testsupport::ANSWER_WAIT_MS);
}

void tst_MQTTEndToEnd::requests_data() {
    QTest::addColumn<QByteArray>("gyroCommand"); // played by the simulated gyro first
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("frame");   // what the gyro prints of the frame it receives
    QTest::addColumn<QString>("watched"); // the topic whose next message shows the effect
    QTest::addColumn<QString>("member");
    QTest::addColumn<QByteArray>("value");

    const QString global = "quellmark/request/global";
    const auto row = [&](const char* name, const QByteArray& command, const QString& topic,
                         const QByteArray& payload, const QString& frame, const QString& watched = {},
                         const QString& member = {}, const QByteArray& value = {}) {
        QTest::newRow(name) << command << topic << payload << frame << watched << member << value;
    };
    // In this order: the gyro's state carries over from row to row.
    row("power on", "", global, R"({"power":1})", "SD2 power=1 stabilise=3", kStatus,
        "progress_bar_percentage", "100");
    row("stabilise at speed", "mode 3", global, R"({"stabilize":1})", "SD2 power=1 stabilise=1", kStatus,
        "stabilize_enabled", "1");
    row("stabilise off", "", global, R"({"stabilize":0})", "SD2 power=1 stabilise=0", kStatus,
        "stabilize_enabled", "0");
    row("quiet speed", "", global, R"({"flywheel_speed":1})", "speedmode=1");
    row("brake override", "", global, R"({"brake_override":true})", "data=F0FFFFF7FFFFFFFF");
    row("glycol pump normal", "", global, R"({"glycol_override":false})", "data=F0FFFFFCFFFFFFFF");
    row("seawater pump override", "", global, R"({"seawater_override":true})", "data=F0FFFFFF7FFFFFFF");
    row("engage latch", "", global, R"({"engage_latch":true})", "SD5 value=0x01");
    row("angle sensor calibrated", "", global, R"({"angle_sensor_calibrated":true})", "SD5 value=0xF7");
    row("maintenance reset", "", global, R"({"reset_maintenance":1})", "NGTest5 data=FF7FFFFFFFFFFFFF");
    row("integrator reset", "", global, R"({"reset_int_terms":1})", "NGTest5 data=FFFDFFFFFFFFFFFF");
    row("clear the history", "", global, R"({"clear_alarm_history":1})", "SD3 clear history");
    row("clear the latch warning", "", global, R"({"reset_latch_mech_warning":1})", "data=F0FFFFFFFFFFFFDF");
    row("night mode", "", global, R"({"night_mode_change":1})", "", kStatus, "night_mode", "1");
    row("unlink the LEDs", "", global, R"({"synch_leds_enabled":false})", "sync=0", kStatus,
        "synch_leds_enabled", "false");
    row("display brightness", "", global, R"({"brightness_change":30})", "", kStatus, "brightness_level",
        "30");
    row("LED brightness", "", global, R"({"qx_led_brightness":40})", "SD4 level=40");
    row("dial side", "", global, R"({"dial_change":1})", "", kStatus, "graph_is_dial_left", "0");
    row("temperature unit", "", global, R"({"temp_unit_change":1})", "", kStatus, "temp_is_celsius", "1");
    row("language", "", global, R"({"language":2})", "", kStatus, "language", "2");
    row("battery cut-off", "", "quellmark/battconfig", R"({"batt-threshold":25})", "",
        "quellmark/battsources", "threshold", "25");
    row("clear an alarm", "alarms 12", "quellmark/request/1", R"({"clear_active_fault":0})",
        "SD2 power=1 stabilise=3");
    row("power off", "alarms", global, R"({"power":0})", "SD2 power=0", kStatus, "power_enabled", "0");
}

void tst_MQTTEndToEnd::requests() {
    QFETCH(QByteArray, gyroCommand);
    QFETCH(QString, topic);
    QFETCH(QByteArray, payload);
    QFETCH(QString, frame);
    QFETCH(QString, watched);
    QFETCH(QString, member);
    QFETCH(QByteArray, value);

    if (!gyroCommand.isEmpty()) {
        m_gyro->send(gyroCommand);
        QVERIFY(m_gyro->skipTo(testsupport::lineContaining("ok " + gyroCommand)));
        QVERIFY2(displayHeard(gyroCommand), gyroCommand.constData());
    }
    QVERIFY(publish(*m_broker, topic, payload));
    if (!frame.isEmpty())
        QVERIFY2(m_gyro->skipTo(testsupport::lineContaining(frame)), qPrintable(frame));
    if (!watched.isEmpty()) {
        const QJsonValue expected = jsonValue(value);
        QVERIFY2(m_watcher->next(watched, testsupport::ANSWER_WAIT_MS,
                                 [&](const Message& m) { return m.json[member] == expected; }),
                 qPrintable(member + " = " + value));
    }
}

void tst_MQTTEndToEnd::networkRequestRebootsOnlyWhenValid() {
    const QString topic = "quellmark/netconfig";
    for (const QByteArray& invalid :
         {QByteArray("reboot"), QByteArray("{}"), QByteArray(R"({"quellmark_instance":0})"),
          QByteArray(R"({"quellmark_instance":"3"})"), QByteArray(R"({"quellmark_instance":11})"),
          QByteArray(R"({"mfd":"NO SUCH MFD"})"), QByteArray(R"({"mfd":3})")})
        QVERIFY(publish(*m_broker, topic, invalid));
    QVERIFY(publish(*m_broker, topic, R"({"quellmark_instance":3})"));

    // The stand-in records "reboot" and its (no) arguments.
    QTRY_VERIFY_WITH_TIMEOUT(m_display->root.commandLog().contains("reboot "), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(m_display->root.commandLog().count("reboot "), 1);
    // The topics stay until the program starts again; the payloads carry the new instance at once.
    QVERIFY(
        m_watcher->next(kStatus, 3000, [](const Message& m) { return m.json["quellmark_instance"] == 3; }));

    // The same request again, twice: nothing to change, no reboot. A request behind them shows when
    // they have been read.
    const int commands = m_display->root.commandLog().size();
    QVERIFY(publish(*m_broker, topic, R"({"quellmark_instance":3})"));
    QVERIFY(publish(*m_broker, topic, R"({"quellmark_instance":3})"));
    QVERIFY(publish(*m_broker, "quellmark/request/global", R"({"language":5})"));
    QVERIFY(m_watcher->next(kStatus, testsupport::ANSWER_WAIT_MS,
                            [](const Message& m) { return m.json["language"] == 5; }));
    m_display->settleDeviceCommands();
    QCOMPARE(m_display->root.commandLog().mid(commands), QStringList());
}

QTEST_MAIN(tst_MQTTEndToEnd)
#include "tst_MQTTEndToEnd.moc"
