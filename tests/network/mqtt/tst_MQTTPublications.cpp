// What the display publishes, seen by mosquitto_sub on a real broker: each topic's members and JSON
// types (the status's conditional members among them), compact JSON with its keys in ascending order,
// the periods, the alarm message at once on a change, and the alarm history after every (re)connection.
#include "JsonShape.h"
#include "MqttFixture.h"
#include "Waits.h"

#include <QtTest>

#include <algorithm>
#include <functional>

using namespace mqtttest;

namespace {

using Setup = std::function<void(InterfaceFixture&)>;
using Period = std::chrono::milliseconds MQTTInterface::Periods::*;

/// Periods that do not come round within any test: what arrives came for another reason.
MQTTInterface::Periods hoursApart() {
    // The braces fill the five periods in one go, so a caller can copy the whole set and then
    // shorten one, or take a single member of it, as the alarm history tests do.
    const std::chrono::milliseconds hour = std::chrono::hours(1);
    return {hour, hour, hour, hour, hour};
}

// The status members that are always there.
const char kStatusAlways[] = R"({
    "boat_roll_angle":"n", "model":"s", "serial":"s", "gcm":"s", "display":"s", "drive1":"s", "drive2":"s",
    "imu":"s", "lic":"n", "tcml":"s", "pvmo":"n",
    "checksums":[{"fname":"s","hash":"s"}], "maintenance_hours":"n", "maint_supported":"b",
    "power_available":"01", "stabilize_available":"b", "progress_bar_available":"b",
    "progress_bar_percentage":"n", "power_enabled":"01", "stabilize_enabled":"01", "battery_displayed":"n",
    "active_alarm_history":"01", "quellmark_instance":"n", "gyro_angle":"n", "flywheel_speed":"n",
    "flywheel_min_speed":"n", "flywheel_max_speed":"n", "flywheel_crt_selected_speed":"n",
    "graph_is_dial_left":"01", "drive_current":"n", "run_hours":"n", "sea_hours":"n",
    "enclosure_pressure":"s", "pva_g1":"s", "pva_3g4":"s", "pva_4g5":"s", "pva_5g6":"s", "pva_6g7":"s",
    "pva_7g":"s", "drive_temperature":"s", "temp_is_celsius":"01", "language":"n", "night_mode":"01",
    "brightness_level":"n", "has_leds":"b", "override_available":"b", "angle_calibration_complete":"b",
    "synch_leds_enabled":"b", "synch_leds_available":"b"})";

// Kept apart from the members that are always there because a chosen NMEA 2000 battery replaces
// this pair with battery_soc_segments and battery_soc instead of adding to it.
const char kVoltageBattery[] = R"({"battery_segments":"n","battery_voltage":"n"})";

QJsonObject merged(std::initializer_list<QJsonObject> parts) {
    QJsonObject all;
    // A key that occurs in two parts takes the value of the later part. Only the top level is
    // merged: a nested object such as override_list goes in whole.
    for (const QJsonObject& part : parts)
        for (auto it = part.begin(); it != part.end(); ++it)
            all.insert(it.key(), it.value());
    return all;
}

QJsonObject statusShape(const char* extra) {
    return merged({shape(kStatusAlways), shape(extra)});
}

/// The payload exactly as compact JSON with ascending keys writes it.
bool isCompactAndSorted(const Message& message) {
    // QJsonObject keeps its keys sorted, so writing the object again gives the one expected form.
    // A payload {"b":1,"a":2} would come back as {"a":2,"b":1} and fail the comparison, as would
    // one with a space after a colon.
    return message.payload == QJsonDocument(message.json).toJson(QJsonDocument::Compact);
}

QList<Message> onTopic(const QList<Message>& messages, const QString& topic) {
    QList<Message> found;
    // The copies keep their order of arrival. The topic must match exactly; MQTT wildcards mean
    // nothing here.
    std::copy_if(messages.begin(), messages.end(), std::back_inserter(found),
                 [&](const Message& m) { return m.topic == topic; });
    return found;
}

} // namespace

// Qt Test carries table columns as QVariant, which needs these types declared to the meta-type
// system. The macro specialises a Qt template and so has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Period)

class tst_MQTTPublications : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first and then the slot of the same name once
    // per row. The two names must change together, or the QFETCH calls find no table.
    void members_data();
    void members();
    void periods_data();
    void periods();
    void eachTopicOnItsOwnTimer_data();
    void eachTopicOnItsOwnTimer();
    void historyFirstOnConnection();
    void alarmAtOnceOnChange();
    void alarmHistoryOnRequest();
    void brokerRestart();
};

// Each row changes the fixture before the interface starts, names the topic to wait for and gives
// the shape of its first message. The status rows add their conditional members to the common
// ones, so a member that appears without its condition is a difference as well.
void tst_MQTTPublications::members_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QJsonObject>("expected");

    QTest::newRow("defaults: the supply voltage as battery")
        << Setup([](InterfaceFixture&) {}) << "quellmark/status/1" << statusShape(kVoltageBattery);
    QTest::newRow("an NMEA 2000 battery chosen")
        << Setup([](InterfaceFixture& f) { f.db.setBatterySourceAddress(AppDatabase::BATTERY_LAST_ADDRESS); })
        << "quellmark/status/1" << statusShape(R"({"battery_soc_segments":"n","battery_soc":"n"})");
    QTest::newRow("model 9: encoder temperature")
        << Setup([](InterfaceFixture& f) { f.db.setGyroModel(AppDatabase::GYROMODEL_T::ModelWithLeds); })
        << "quellmark/status/1" << merged({statusShape(kVoltageBattery), shape(R"({"encoder_temp":"s"})")});
    QTest::newRow("a gyro with LEDs: their brightness")
        << Setup([](InterfaceFixture& f) { f.host.hasLeds = true; }) << "quellmark/status/1"
        << merged({statusShape(kVoltageBattery), shape(R"({"qx_led_brightness":"n"})")});
    QTest::newRow("overrides available")
        << Setup([](InterfaceFixture& f) { f.db.setGyroIsOverrideAvailable(true); }) << "quellmark/status/1"
        << merged({statusShape(kVoltageBattery),
                   shape(R"({"override_list":{"brake_override":"b","engage_latch":"n","glycol_override":"b",
                             "seawater_override":"b"}})")});
    QTest::newRow("control box version known")
        << Setup([](InterfaceFixture& f) { f.db.setFx1Version(QStringLiteral("1.4")); })
        << "quellmark/status/1"
        << merged({statusShape(kVoltageBattery), shape(R"({"ferrobox_version":"s"})")});
    // Shared by the rows in which the service tool is supported. Being supported is enough for
    // these four, service_tool_present among them; the power and valve readings come only once the
    // tool is present.
    const char* const serviceTool =
        R"({"drive_type":"01","drive_current_in":"n","drive_voltage_in":"n","service_tool_present":"b"})";
    QTest::newRow("service tool supported")
        << Setup([](InterfaceFixture& f) { f.db.setServiceToolSupported(true); }) << "quellmark/status/1"
        << merged({statusShape(kVoltageBattery), shape(serviceTool)});
    QTest::newRow("service tool present")
        << Setup([](InterfaceFixture& f) {
               f.db.setServiceToolSupported(true);
               f.db.setServiceToolPresent(true);
           })
        << "quellmark/status/1"
        << merged(
               {statusShape(kVoltageBattery), shape(serviceTool),
                shape(R"({"drive_input_power":"n","last_spool_time":"n","last_ss_power":"n","coast_power":"n",
                             "prop_valve_neg_int_fb":"n","prop_valve_pos_int_fb":"n"})")});
    QTest::newRow("coolant temperature present")
        << Setup([](InterfaceFixture& f) {
               // Both flags are needed for coolant_temp: the next row sets the temperature flag
               // alone and expects the plain status.
               f.db.setServiceToolSupported(true);
               f.db.setGlycolTempPresent(true);
           })
        << "quellmark/status/1"
        << merged({statusShape(kVoltageBattery), shape(serviceTool), shape(R"({"coolant_temp":"s"})")});
    QTest::newRow("coolant temperature without the service tool")
        << Setup([](InterfaceFixture& f) { f.db.setGlycolTempPresent(true); }) << "quellmark/status/1"
        << statusShape(kVoltageBattery);
    // The instance is part of the topic, so this row has to listen on quellmark/status/0, where
    // the other status rows listen on quellmark/status/1.
    QTest::newRow("gyro id 255 is instance 0") << Setup([](InterfaceFixture& f) { f.db.setGyroscopeId(255); })
                                               << "quellmark/status/0" << statusShape(kVoltageBattery);

    QTest::newRow("roll")
        << Setup([](InterfaceFixture&) {}) << "quellmark/roll/1"
        << shape(R"({"boat_roll_angle":"n","quellmark_instance":"n","stabilize_enabled":"01"})");
    QTest::newRow("network settings") << Setup([](InterfaceFixture&) {}) << "quellmark/netsettings"
                                      << shape(R"({"dhcp_server":"b","instance":"n"})");
    QTest::newRow("web app without peers") << Setup([](InterfaceFixture&) {}) << "quellmark/webapp"
                                           << shape(R"({"webapp":"s","SpecVersion":"n"})");
    QTest::newRow("web app with incompatible devices") << Setup([](InterfaceFixture& f) {
        f.peers.url = QStringLiteral("http://10.0.0.7/index.html");
        f.peers.incompatible = {{"10.0.0.9", 2, QStringLiteral("display"), QStringLiteral("gyro")}};
    }) << "quellmark/webapp" << shape(R"({"webapp":"s","SpecVersion":"n",
                     "IncompatibleDevices":[{"IP":"s","SpecVersion":"n","Device":"s","QuellmarkType":"s"}]})");
    QTest::newRow("battery sources while the battery is shown")
        << Setup([](InterfaceFixture& f) {
               // Without this the battery topic stays silent and the row would wait in vain. One
               // source has a charge of 80 and the other none available; the expected shape has a
               // single form for both, with soc as a number.
               f.db.setBatteryDisplayed(1);
               f.db.setDiscoveredBatteries({{12, 80, 0}, {14, AppDatabase::SOC_NOT_AVAILABLE, 0}});
           })
        << "quellmark/battsources"
        << shape(
               R"({"sources":[{"address":"n","soc":"n"}],"threshold":"n","address":"n","alert":"n","soc_low":"n"})");
    QTest::newRow("peer displays")
        << Setup([](InterfaceFixture& f) {
               f.db.setQuellmarkAdverts({{QStringLiteral("10.0.0.8"), 9001, 2, QStringLiteral("helm-2")}});
           })
        << "quellmark/gyros"
        << shape(R"({"gyros":[{"hostname":"s","ip_address":"s","port":"n","quellmark_instance":"n"}]})");
    // No alarms still means a message, with an empty array; the topic does not fall silent as the
    // peer displays and battery sources do.
    QTest::newRow("no alarms") << Setup([](InterfaceFixture&) {}) << "quellmark/alarm"
                               << shape(R"({"alarming_quellmarks":[]})");
    QTest::newRow("own and peer alarms")
        << Setup([](InterfaceFixture& f) {
               // The first argument is the number of alarms and the five after it are their codes,
               // filled up with zeros.
               f.db.setActiveAlarms(1, 12, 0, 0, 0, 0);
               f.peers.alarming = {{3, QStringLiteral("40,7"), 2}};
           })
        << "quellmark/alarm"
        << shape(R"({"alarming_quellmarks":[{"alarming_quellmarks_ID":"n","active_fault_count":"s",
                                             "active_faults":[{"active_fault_code":"s"}]}]})");
    QTest::newRow("alarm history")
        << Setup([](InterfaceFixture& f) {
               // The second and fourth arguments come out as the code and the run hours, both as
               // JSON text: brokerRestart adds 40 and 321 and reads back "40" and "321".
               f.db.addAlarmToHistory(2, 12, 0, 100);
               f.db.addAlarmToHistory(2, 40, 1, 250);
           })
        << "quellmark/alarmhistory/1"
        << shape(R"({"alarm_history_list":[{"alarm_history_code":"s","alarm_history_run_hours":"s"}]})");
}

void tst_MQTTPublications::members() {
    QFETCH(Setup, setup);
    QFETCH(QString, topic);
    QFETCH(QJsonObject, expected);

    InterfaceFixture f;
    // By default these two take 2000 and 5000 ms. Status and roll are quick enough at 250 and 100
    // ms, and the alarm history needs no period because it goes out on connection.
    f.periods.gyros = f.periods.alarm = std::chrono::milliseconds(100); // each topic's first soon
    // The setup has to come before the interface starts: the test judges the first message on the
    // topic, which would otherwise show the defaults.
    setup(f);
    QVERIFY(f.broker.start());
    // The watcher subscribes before the interface connects, so the first message cannot slip past
    // it. This is why the test starts the broker itself and passes false to startInterface.
    TopicWatcher watcher(f.broker);
    QVERIFY(watcher.waitSubscribed());
    f.startInterface(false);

    const auto message = watcher.next(topic);
    QVERIFY(message);
    QVERIFY2(isCompactAndSorted(*message), message->payload.constData());
    // Only the members and their JSON types are compared, not the values. Each difference goes on
    // a line of its own in the failure text.
    const QStringList differences = shapeDifferences(message->json, expected);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join('\n')));
}

void tst_MQTTPublications::periods_data() {
    QTest::addColumn<Period>("period");
    QTest::addColumn<int>("expectedMs");

    QTest::newRow("status") << &MQTTInterface::Periods::status << 250;
    QTest::newRow("roll") << &MQTTInterface::Periods::roll << 100;
    // One timer serves these four topics, so a change to this period moves them all.
    QTest::newRow("peer displays, network settings, web app, battery sources")
        << &MQTTInterface::Periods::gyros << 2000;
    QTest::newRow("alarm") << &MQTTInterface::Periods::alarm << 5000;
    QTest::newRow("alarm history") << &MQTTInterface::Periods::alarmHistory << 5000;
}

void tst_MQTTPublications::periods() {
    // The device's periods, read from the timers the interface runs once it serves a history. How
    // far apart the messages arrive says little on a busy machine; that each topic keeps to its own
    // timer is shown through the broker below.
    QFETCH(Period, period);
    QFETCH(int, expectedMs);

    InterfaceFixture f;
    f.db.addAlarmToHistory(1, 12, 0, 100);
    f.startInterface();
    TopicWatcher watcher(f.broker);
    QVERIFY(InterfaceFixture::waitUntilServing(watcher));

    // The inner parentheses are needed because a call binds tighter than .* does. The cast gives
    // QCOMPARE two values of the same type.
    QCOMPARE(int((f.mqtt->periods().*period).count()), expectedMs);
}

void tst_MQTTPublications::eachTopicOnItsOwnTimer_data() {
    QTest::addColumn<Period>("period");
    QTest::addColumn<QStringList>("topics");

    QTest::newRow("status") << &MQTTInterface::Periods::status << QStringList{"quellmark/status/1"};
    QTest::newRow("roll") << &MQTTInterface::Periods::roll << QStringList{"quellmark/roll/1"};
    // Neither the battery is shown nor a peer display heard: their topics stay silent.
    QTest::newRow("network settings and web app")
        << &MQTTInterface::Periods::gyros << QStringList{"quellmark/netsettings", "quellmark/webapp"};
    QTest::newRow("alarm") << &MQTTInterface::Periods::alarm << QStringList{"quellmark/alarm"};
    QTest::newRow("alarm history") << &MQTTInterface::Periods::alarmHistory
                                   << QStringList{"quellmark/alarmhistory/1"};
}

void tst_MQTTPublications::eachTopicOnItsOwnTimer() {
    // One period short and every other an hour: only that period's topics come, again and again.
    QFETCH(Period, period);
    QFETCH(QStringList, topics);

    InterfaceFixture f;
    f.periods = hoursApart();
    // This must follow the assignment of the whole set, which would otherwise overwrite the short
    // period with an hour.
    f.periods.*period = std::chrono::milliseconds(100);
    // Without an entry the history topic stays silent. In the other rows an entry would do harm:
    // the history would go out on connection and fail the check for foreign topics below.
    if (period == &MQTTInterface::Periods::alarmHistory)
        f.db.addAlarmToHistory(1, 12, 0, 100);
    QVERIFY(f.broker.start());
    TopicWatcher watcher(f.broker);
    QVERIFY(watcher.waitSubscribed());
    f.startInterface(false);

    // A single message may be due to the connection alone; three on the same topic need the timer.
    constexpr int kRepeats = 3;
    // Each topic of the row must reach the count by itself: three network settings with two web
    // app messages keep the collection going.
    const auto repeated = [&](const QList<Message>& seen) {
        return std::all_of(topics.begin(), topics.end(),
                           [&](const QString& topic) { return onTopic(seen, topic).size() >= kRepeats; });
    };
    const QList<Message> all = watcher.collect(repeated);
    // Checked again after collecting, so that a run in which the repeats did not come fails with
    // the name of the topic that fell short.
    for (const QString& topic : topics)
        QVERIFY2(onTopic(all, topic).size() >= kRepeats, qPrintable(topic));
    for (const Message& message : all)
        QVERIFY2(topics.contains(message.topic), qPrintable(message.topic));
}

void tst_MQTTPublications::historyFirstOnConnection() {
    // A history that exists before the connection goes out as soon as the connection stands, before
    // any status, not after a period.
    InterfaceFixture f;
    f.periods.alarmHistory = hoursApart().alarmHistory;
    f.db.addAlarmToHistory(1, 12, 0, 100);
    QVERIFY(f.broker.start());
    TopicWatcher watcher(f.broker);
    QVERIFY(watcher.waitSubscribed());
    f.startInterface(false);

    const QString history = "quellmark/alarmhistory/1";
    const QString status = "quellmark/status/1";
    // Waits for both topics, because a history seen without any status would say nothing about
    // their order.
    const QList<Message> all = watcher.collect([&](const QList<Message>& seen) {
        return !onTopic(seen, history).isEmpty() && !onTopic(seen, status).isEmpty();
    });
    // Other topics, such as roll, may arrive before either of the two and are passed over.
    const auto first = std::find_if(
        all.begin(), all.end(), [&](const Message& m) { return m.topic == history || m.topic == status; });
    QVERIFY(first != all.end());
    QCOMPARE(first->topic, history);
}

void tst_MQTTPublications::alarmAtOnceOnChange() {
    InterfaceFixture f;
    f.startInterface();
    TopicWatcher watcher(f.broker);
    QVERIFY(InterfaceFixture::waitUntilServing(watcher));

    // Two alarms with the codes 12 and 40; the zeros that fill the other places must not show up
    // in the message.
    f.db.setActiveAlarms(2, 12, 40, 0, 0, 0);
    const auto alarm = watcher.next("quellmark/alarm");
    QVERIFY(alarm);
    // The exact bytes also fix the key order: active_fault_count precedes active_faults because
    // '_' sorts before 's'. The count and codes are text, while the ID is a number.
    QCOMPARE(alarm->payload,
             QByteArray(R"({"alarming_quellmarks":[{"active_fault_count":"2","active_faults":)"
                        R"([{"active_fault_code":"12"},{"active_fault_code":"40"}],)"
                        R"("alarming_quellmarks_ID":1}]})"));
}

void tst_MQTTPublications::alarmHistoryOnRequest() {
    // The periodic history and alarm an hour apart: every one that comes came at once.
    InterfaceFixture f;
    // With the default of 5000 ms a periodic message could arrive during one of the waits and pass
    // for an answer.
    f.periods.alarm = f.periods.alarmHistory = hoursApart().alarm;
    f.startInterface();
    TopicWatcher watcher(f.broker);
    QVERIFY(InterfaceFixture::waitUntilServing(watcher));
    const QString history = "quellmark/alarmhistory/1";

    // Without a history a request publishes nothing.
    QVERIFY(publish(f.broker, "quellmark/request/global", R"({"alarm_history":1})"));
    // Silence can only be shown by waiting, so a passing run spends the full second here.
    QVERIFY(!watcher.next(history, 1000));
    // A new history goes out at once (for each item of it that changed), and again at once on request.
    f.db.addAlarmToHistory(1, 12, 0, 100);
    QVERIFY(watcher.next(history));
    f.db.setActiveAlarms(1, 40, 0, 0, 0, 0); // goes out after all that the new history led to
    // Waiting for this alarm gets past any further history messages from the change above. Without
    // it, one of those could satisfy the last check even if the request went unanswered.
    QVERIFY(watcher.next("quellmark/alarm"));
    QVERIFY(publish(f.broker, "quellmark/request/global", R"({"alarm_history":1})"));
    QVERIFY(watcher.next(history));
}

void tst_MQTTPublications::brokerRestart() {
    // The broker goes away and comes back on its port: the interface connects again, subscribes again
    // and publishes again, and what changed meanwhile (here the history) goes out at once.
    // The reconnection waits long enough for the watcher to subscribe to the new broker first.
    InterfaceFixture f(testsupport::freeLoopbackPort());
    f.startInterface(true, std::chrono::seconds(3));
    {
        // This watcher belongs to the first run of the broker and ends with the block, before the
        // broker stops.
        TopicWatcher watcher(f.broker);
        QVERIFY(InterfaceFixture::waitUntilServing(watcher));
    }
    f.broker.stop();
    // Gives the interface time, with the event loop running, to notice the loss, so that the
    // history changes while there is no connection.
    QTest::qWait(300);
    f.db.addAlarmToHistory(1, 40, 0, 321);
    QVERIFY(f.broker.start());

    TopicWatcher watcher(f.broker);
    QVERIFY(watcher.waitSubscribed());
    const auto history = watcher.next("quellmark/alarmhistory/1");
    QVERIFY(history);
    QCOMPARE(history->payload,
             QByteArray(
                 R"({"alarm_history_list":[{"alarm_history_code":"40","alarm_history_run_hours":"321"}]})"));
    // The interface subscribes before it sends its first status, so once a status is here the
    // request below finds it listening.
    QVERIFY(watcher.next("quellmark/status/1"));
    QVERIFY(publish(f.broker, "quellmark/request/global", R"({"reset_maintenance":1})"));
    // The request comes back through the broker, so the list is polled while events are processed.
    // Comparing the whole list also shows that the request was acted on once.
    QTRY_COMPARE_WITH_TIMEOUT(f.host.requests(), QStringList{"reset-maintenance 1"},
                              testsupport::ANSWER_WAIT_MS);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included at its end.
QTEST_MAIN(tst_MQTTPublications)
#include "tst_MQTTPublications.moc"
