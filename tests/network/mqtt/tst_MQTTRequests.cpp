// Requests published with mosquitto_pub on a real broker, decoded by the MQTT interface: each request
// member as a row of payload -> the host's requests and the data model's changes. Wrong JSON types,
// values out of range, garbage, payloads that are not objects and oversized payloads change nothing, and
// the log lines about them are rate-limited. A flood beyond the inbox is dropped, but not the display's
// configuration that comes during it.
#include "LogCapture.h"
#include "LogRateLimiter.h"
#include "MQTTInbox.h"
#include "MQTTService.h"
#include "MqttFixture.h"
#include "Waits.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <functional>

using namespace mqtttest;

namespace {

using Setup = std::function<void(AppDatabase&)>;

const QString kGlobal = QStringLiteral("quellmark/request/global");
const QString kOwn = QStringLiteral("quellmark/request/1");
const QString kNetwork = QStringLiteral("quellmark/netconfig");
const QString kBattery = QStringLiteral("quellmark/battconfig");

// Sent after each payload: once it has been acted on, so has everything before it. No row asks for it.
const QByteArray kMarker = R"({"angle_sensor_calibrated":false})";
const QString kMarkerCall = QStringLiteral("angle-calibrated 0");

QString codes(const QList<AppDatabase::ACTIVE_ALARMS_T>& list) {
    QStringList texts;
    for (const auto& entry : list)
        texts << QString::number(entry.code);
    return texts.join(',');
}

/// A value as text; 8-bit numbers as numbers, not as characters.
QString text(const QVariant& value) {
    const int type = value.userType();
    return type == QMetaType::UChar || type == QMetaType::Char || type == QMetaType::SChar
               ? QString::number(value.toInt())
               : value.toString();
}

/// Every store item, and the reminders with their dismissed flags, as text. "Gyro.activeFaultCode" is left
/// out: it only counts changes of the alarm lists, which "reminders" shows.
QVariantMap snapshot(const AppDatabase& db) {
    QVariantMap items;
#define HELMPANEL_SNAPSHOT(member, key, T, getter, setter, created, reset)                                   \
    {                                                                                                        \
        QVariant value;                                                                                      \
        db.getItemAsVariant(AppDatabase::member, value);                                                     \
        items.insert(AppDatabase::member, text(value));                                                      \
    }
    HELMPANEL_APPDATABASE_ITEMS(HELMPANEL_SNAPSHOT, HELMPANEL_SNAPSHOT)
#undef HELMPANEL_SNAPSHOT
    items.remove(AppDatabase::gyroActiveFaultCode);
    QList<AppDatabase::ACTIVE_ALARMS_T> reminders;
    db.getActiveReminders(reminders);
    items.insert("reminders", codes(reminders));
    QStringList dismissed;
    if (db.getRinseDismissed())
        dismissed << "rinse";
    if (db.getMaintenanceDismissed())
        dismissed << "maintenance";
    if (db.getRegistrationDismissed())
        dismissed << "registration";
    if (db.getAngleSensorCalibrateDismissed())
        dismissed << "angle";
    items.insert("dismissed", dismissed.join(','));
    return items;
}

QVariantMap changes(const QVariantMap& before, const QVariantMap& after) {
    QVariantMap changed;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    return changed;
}

Setup mode(AppDatabase::GYROOPMODE_T m) {
    return [m](AppDatabase& db) { db.setGyroOperationalMode(m); };
}

Setup alarms(std::initializer_list<unsigned int> list,
             AppDatabase::GYROOPMODE_T m = AppDatabase::GYROOPMODE_T::Stop) {
    const QList<unsigned int> codes(list);
    return [codes, m](AppDatabase& db) {
        db.setActiveAlarms(codes.size(), codes.value(0), codes.value(1), codes.value(2), codes.value(3),
                           codes.value(4));
        db.setActiveReminders({{200}, {203}, {7}});
        db.setGyroOperationalMode(m);
    };
}

const Setup kNothing = [](AppDatabase&) {};

} // namespace

Q_DECLARE_METATYPE(Setup)

class tst_MQTTRequests : public QObject {
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void badInputIsLoggedRateLimited();
    void goodRequestsAreTracedRateLimited();
    void floodBeyondTheInboxIsDropped();
    void configurationOutlastsAFlood_data();
    void configurationOutlastsAFlood();

private:
    /// Waits until the interface has subscribed: its first status comes after its subscriptions.
    static bool waitUntilListening(InterfaceFixture& f);
    /// Publishes `payload` `count` times on the global request topic, as fast as one client can, while
    /// the GUI thread decodes nothing.
    static bool flood(InterfaceFixture& f, const QByteArray& payload, int count = 200);
    /// The requests a payload led to, once a marker sent after it has been acted on (`settled`).
    static QStringList sendAndSettle(InterfaceFixture& f, const QString& topic, const QByteArray& payload,
                                     bool* settled);
};

bool tst_MQTTRequests::waitUntilListening(InterfaceFixture& f) {
    // Any status will do: this watcher need not see the first.
    return TopicWatcher(f.broker).next(QStringLiteral("quellmark/status/1")).has_value();
}

bool tst_MQTTRequests::flood(InterfaceFixture& f, const QByteArray& payload, int count) {
    QProcess publisher;
    publisher.start("mosquitto_pub", f.broker.clientArgs() + QStringList{"-t", kGlobal, "-l"});
    if (!publisher.waitForStarted())
        return false;
    for (int i = 0; i < count; ++i)
        publisher.write(payload + '\n');
    publisher.closeWriteChannel();
    return publisher.waitForFinished(30000) && publisher.exitCode() == 0;
}

QStringList tst_MQTTRequests::sendAndSettle(InterfaceFixture& f, const QString& topic,
                                            const QByteArray& payload, bool* settled) {
    const auto markerCame = [&] {
        return !f.host.requests().isEmpty() && f.host.requests().last() == kMarkerCall;
    };
    *settled = publish(f.broker, topic, payload) && publish(f.broker, kGlobal, kMarker) &&
               QTest::qWaitFor(markerCame, testsupport::ANSWER_WAIT_MS);
    QStringList requests = f.host.requests();
    if (*settled)
        requests.removeLast();
    f.host.clearRequests();
    return requests;
}

void tst_MQTTRequests::requests_data() {
    using Mode = AppDatabase::GYROOPMODE_T;
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QVariantMap>("changed");
    QTest::addColumn<int>("statusPeriod");

    const auto row = [](const char* name, const QString& topic, const QByteArray& payload, const Setup& setup,
                        const QStringList& calls, const QVariantMap& changed = {}, int period = 250) {
        QTest::newRow(name) << topic << payload << setup << calls << changed << period;
    };

    // Power and stabilisation follow the gyro's operational mode.
    row("power on, stopped", kGlobal, R"({"power":1})", mode(Mode::Stop), {"mode 1"});
    row("power 2, stopped", kGlobal, R"({"power":2})", mode(Mode::Stop), {"mode 1"});
    row("power on, running", kGlobal, R"({"power":1})", mode(Mode::Run), {});
    row("power off, stabilising", kGlobal, R"({"power":0})", mode(Mode::StabiliseOn), {"mode 0"});
    row("power off, stopped", kGlobal, R"({"power":0})", mode(Mode::Stop), {});
    row("power 5", kGlobal, R"({"power":5})", mode(Mode::Stop), {});
    row("power off then stabilise, in order", kOwn, R"({"stabilize":1,"power":0})", mode(Mode::StabiliseOff),
        {"mode 0", "mode 2"});
    row("stabilise off", kGlobal, R"({"stabilize":0})", mode(Mode::StabiliseOn), {"mode 3"});
    row("stabilise off while only running", kGlobal, R"({"stabilize":0})", mode(Mode::Run), {});
    row("stabilise on", kGlobal, R"({"stabilize":1})", mode(Mode::StabiliseOff), {"mode 2"});
    row("stabilise 4", kGlobal, R"({"stabilize":4})", mode(Mode::StabiliseOff), {});

    // Services and overrides.
    row("quiet speed", kGlobal, R"({"flywheel_speed":1})", kNothing, {"speed 1"});
    row("maximum speed", kGlobal, R"({"flywheel_speed":0})", kNothing, {"speed 0"});
    row("speed 2", kGlobal, R"({"flywheel_speed":2})", kNothing, {});
    row("brake override", kGlobal, R"({"brake_override":true})", kNothing, {"brake 1"});
    row("brake normal", kGlobal, R"({"brake_override":false})", kNothing, {"brake 0"});
    row("engage latch", kGlobal, R"({"engage_latch":true})", kNothing, {"latch 1"});
    row("glycol override", kGlobal, R"({"glycol_override":true})", kNothing, {"glycol 1"});
    row("seawater normal", kGlobal, R"({"seawater_override":false})", kNothing, {"seawater 0"});
    row("LED sync off", kGlobal, R"({"synch_leds_enabled":false})", kNothing, {"sync 0"});
    row("maintenance reset, any value", kGlobal, R"({"reset_maintenance":null})", kNothing,
        {"reset-maintenance 1"});
    row("integrator reset", kGlobal, R"({"reset_int_terms":0})", kNothing, {"reset-integrators 1"});
    row("angle sensor calibrated", kGlobal, R"({"angle_sensor_calibrated":true})", kNothing,
        {"angle-calibrated 1"});
    row("clear the alarm history", kGlobal, R"({"clear_alarm_history":1})", kNothing, {"clear-history 1"});
    row("clear the alarm history 0", kGlobal, R"({"clear_alarm_history":0})", kNothing, {});
    row("clear the latch warning", kGlobal, R"({"reset_latch_mech_warning":1})", kNothing,
        {"clear-latch-warning 1"});

    // The display's own settings.
    row("dial side toggles, whatever the value", kGlobal, R"({"dial_change":false})", kNothing, {},
        {{AppDatabase::isDialLeft, "false"}});
    row("temperature unit toggles", kGlobal, R"({"temp_unit_change":{}})", kNothing, {},
        {{AppDatabase::isTemperatureCelsius, "true"}});
    row("night mode toggles", kGlobal, R"({"night_mode_change":1})", kNothing, {"night 0"});
    row("brightness", kGlobal, R"({"brightness_change":50})", kNothing, {"backlight 50"});
    row("brightness above 100", kGlobal, R"({"brightness_change":150})", kNothing, {"backlight 100"});
    row("brightness below 0", kGlobal, R"({"brightness_change":-20})", kNothing, {"backlight 0"});
    row("LED brightness above 100", kGlobal, R"({"qx_led_brightness":300})", kNothing, {"led 100"});
    row("language", kGlobal, R"({"language":2})", kNothing, {"language 2"});
    row("language 6", kGlobal, R"({"language":6})", kNothing, {"language 6"});
    row("language 7", kGlobal, R"({"language":7})", kNothing, {});
    row("language -1", kGlobal, R"({"language":-1})", kNothing, {});
    row("status period", kGlobal, R"({"refresh_interval":500})", kNothing, {}, {}, 500);
    row("status period 100", kGlobal, R"({"refresh_interval":100})", kNothing, {}, {}, 100);
    row("status period 0", kGlobal, R"({"refresh_interval":0})", kNothing, {});
    row("status period 99", kGlobal, R"({"refresh_interval":99})", kNothing, {});
    row("status period -5", kGlobal, R"({"refresh_interval":-5})", kNothing, {});
    row("status period 10001", kGlobal, R"({"refresh_interval":10001})", kNothing, {});

    // Alarms and reminders.
    row("reset: a fault, stopped", kGlobal, R"({"resetAlarm":1})", alarms({12}), {"mode 1"},
        {{"reminders", "7"}, {"dismissed", "rinse,angle"}});
    row("reset: a fault, running", kGlobal, R"({"resetAlarm":1})", alarms({12}, Mode::Run), {},
        {{"reminders", "7"}, {"dismissed", "rinse,angle"}});
    row("reset: only a power alarm", kGlobal, R"({"resetAlarm":1})", alarms({97}), {},
        {{"reminders", "7"}, {"dismissed", "rinse,angle"}});
    row("reset: latch warning", kGlobal, R"({"resetAlarm":1})", alarms({133, 97}), {"clear-latch-warning 1"},
        {{"reminders", "7"}, {"dismissed", "rinse,angle"}});
    row("reset: no alarms", kGlobal, R"({"resetAlarm":1})", alarms({}), {},
        {{"reminders", "7"}, {"dismissed", "rinse,angle"}});
    row("clear active fault", kOwn, R"({"clear_active_fault":0})", alarms({12}), {"mode 1"});
    row("clear active fault without alarms", kOwn, R"({"clear_active_fault":0})", alarms({}), {});
    row("clear active fault on the global topic", kGlobal, R"({"clear_active_fault":0})", alarms({12}), {});
    row("clear active fault 1", kOwn, R"({"clear_active_fault":1})", alarms({12}), {});

    // Battery configuration.
    row("cut-off", kBattery, R"({"batt-threshold":25})", kNothing, {}, {{AppDatabase::batteryCutOff, "25"}});
    row("cut-off below", kBattery, R"({"batt-threshold":5})", kNothing, {},
        {{AppDatabase::batteryCutOff, "10"}});
    row("cut-off above", kBattery, R"({"batt-threshold":45})", kNothing, {},
        {{AppDatabase::batteryCutOff, "30"}});
    row("cut-off 266 clamps before it narrows", kBattery, R"({"batt-threshold":266})", kNothing, {},
        {{AppDatabase::batteryCutOff, "30"}});
    row("cut-off -1 clamps before it narrows", kBattery, R"({"batt-threshold":-1})", kNothing, {},
        {{AppDatabase::batteryCutOff, "10"}});
    row("battery source", kBattery, R"({"batt-sa":3})",
        [](AppDatabase& db) { db.setBatteryAlertStatus(AppDatabase::BATTERY_ALERT_SOURCE_LOST); }, {},
        {{AppDatabase::batterySourceAddress, "3"}, {AppDatabase::batteryAlertStatus, "0"}});
    row("battery source 256", kBattery, R"({"batt-sa":256})", kNothing, {});
    row("low charge acknowledged", kBattery, R"({"soc_low_reset":null})",
        [](AppDatabase& db) { db.setBatterySocLowStatus(AppDatabase::SOC_LOW); }, {},
        {{AppDatabase::batterySocLowStatus, "3"}});

    // The network object goes to the controller, which checks it.
    row("network", kNetwork, R"({"quellmark_instance":3,"mfd":"SIMRAD"})", kNothing,
        {R"(network {"mfd":"SIMRAD","quellmark_instance":3})"});
    row("network: not an object", kNetwork, R"([{"quellmark_instance":3}])", kNothing, {});

    // A member of the wrong JSON type is ignored, never taken as a default.
    row("power as text", kGlobal, R"({"power":"1"})", mode(Mode::Stop), {});
    row("power 1.5", kGlobal, R"({"power":1.5})", mode(Mode::Stop), {});
    row("power 1e10", kGlobal, R"({"power":1e10})", mode(Mode::Stop), {});
    row("brightness as text", kGlobal, R"({"brightness_change":"50"})", kNothing, {});
    row("LED brightness as text", kGlobal, R"({"qx_led_brightness":"40"})", kNothing, {});
    row("language as text", kGlobal, R"({"language":"2"})", kNothing, {});
    row("brake override as text", kGlobal, R"({"brake_override":"yes"})", kNothing, {});
    row("LED sync as a number", kGlobal, R"({"synch_leds_enabled":1})", kNothing, {});
    row("status period as text", kGlobal, R"({"refresh_interval":"500"})", kNothing, {});
    row("reset as text", kGlobal, R"({"resetAlarm":"1"})", alarms({12}), {});
    row("cut-off as text", kBattery, R"({"batt-threshold":"25"})", kNothing, {});
    row("battery source as text", kBattery, R"({"batt-sa":"3"})", kNothing, {});
    row("one bad member, one good", kGlobal, R"({"language":"2","flywheel_speed":1})", kNothing, {"speed 1"});

    // Payloads that are not request objects.
    row("garbage", kGlobal, "power on", kNothing, {});
    row("truncated", kGlobal, R"({"power":1)", kNothing, {});
    row("array", kGlobal, R"([{"power":1}])", kNothing, {});
    row("text", kGlobal, R"("power")", kNothing, {});
    row("empty", kGlobal, "", kNothing, {});
    row("unknown members", kGlobal, R"({"powr":1})", kNothing, {});
    row("a member twice", kGlobal, R"({"power":[1],"power":1})", kNothing, {});
    const QByteArray padding(MQTTRequestDecoder::MAX_PAYLOAD_BYTES, ' ');
    row("64 KiB", kGlobal, QByteArray(R"({"language":2})").insert(1, padding.left(padding.size() - 14)),
        kNothing, {"language 2"});
    row("over 64 KiB", kGlobal, QByteArray(R"({"language":2})").insert(1, padding), kNothing, {});
}

void tst_MQTTRequests::requests() {
    QFETCH(QString, topic);
    QFETCH(QByteArray, payload);
    QFETCH(Setup, setup);
    QFETCH(QStringList, calls);
    QFETCH(QVariantMap, changed);
    QFETCH(int, statusPeriod);

    InterfaceFixture f;
    f.startInterface();
    QVERIFY2(waitUntilListening(f), qPrintable(f.broker.log()));
    setup(f.db);
    const QVariantMap before = snapshot(f.db);

    bool settled = false;
    const QStringList requests = sendAndSettle(f, topic, payload, &settled);
    QVERIFY(settled);
    QCOMPARE(requests, calls);
    QCOMPARE(changes(before, snapshot(f.db)), changed);
    QCOMPARE(int(f.mqtt->periods().status.count()), statusPeriod);
}

void tst_MQTTRequests::badInputIsLoggedRateLimited() {
    // A client that floods the display with bad requests gets a few lines, not a line each.
    testsupport::LogCapture log;
    InterfaceFixture f;
    f.startInterface();
    QVERIFY(waitUntilListening(f));
    QVERIFY(flood(f, "{\"language\":\"2\"}"));
    bool settled = false;
    QVERIFY(sendAndSettle(f, kGlobal, "not json", &settled).isEmpty());
    QVERIFY(settled);
    const QStringList lines = log.linesContaining("\"language\" ignored: \"2\" is not a whole number");
    QVERIFY2(!lines.isEmpty() && lines.size() <= 6, qPrintable(lines.join('\n')));
    QVERIFY(log.linesContaining("not JSON").isEmpty()); // still held back
}

void tst_MQTTRequests::goodRequestsAreTracedRateLimited() {
    // Good requests as fast as a client can send them: their debug lines pass at a limited rate too.
    testsupport::LogCapture log;
    InterfaceFixture f;
    f.startInterface();
    QVERIFY(waitUntilListening(f));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(flood(f, "{\"refresh_interval\":250}"));
    bool settled = false;
    QVERIFY(sendAndSettle(f, kGlobal, "{}", &settled).isEmpty()); // the period is the interface's own
    QVERIFY(settled);
    const qint64 periods = clock.elapsed() / 10000 + 1;
    for (const QString& line : {QStringLiteral("RXed topic"), QStringLiteral("Request topic received")}) {
        const int count = log.linesContaining(line).size();
        QVERIFY2(count >= 1 && count <= 10 + periods, qPrintable(line + ": " + QString::number(count)));
    }
}

void tst_MQTTRequests::floodBeyondTheInboxIsDropped() {
    // A client publishes far faster than the display decodes (here the GUI thread decodes nothing until
    // the flood is in): what the inbox cannot hold is dropped with a few lines instead of waiting in
    // memory, and what it held is decoded.
    testsupport::LogCapture log;
    InterfaceFixture f;
    f.startInterface();
    QVERIFY(waitUntilListening(f));
    const int sent = 4 * MQTTInbox::MAX_MESSAGES;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(flood(f, R"({"language":2})", sent));
    const auto dropped = [&log] { return log.linesContaining(" dropped: ").filter("MQTT: "); };
    while (dropped().isEmpty() && clock.elapsed() < testsupport::ANSWER_WAIT_MS)
        QThread::msleep(10); // still decoding nothing
    QVERIFY2(!dropped().isEmpty(), "the flood never filled the inbox");
    // The marker comes after the flood: once it is decoded, so is all of the flood that was kept. It may
    // itself come while the inbox is still full: then it is sent again.
    bool settled = false;
    while (!settled && clock.elapsed() < 2 * testsupport::ANSWER_WAIT_MS) {
        QVERIFY(publish(f.broker, kGlobal, kMarker));
        settled = QTest::qWaitFor(
            [&f] { return !f.host.requests().isEmpty() && f.host.requests().last() == kMarkerCall; }, 2000);
    }
    QVERIFY(settled);
    const int languages = f.host.requests().count(QStringLiteral("language 2"));
    QVERIFY2(languages >= MQTTInbox::MAX_MESSAGES && languages < sent,
             qPrintable(QString::number(languages)));
    const qint64 periods = clock.elapsed() / qint64(VUZO::host::LogRateLimiter::DEFAULT_PERIOD.count()) + 1;
    QVERIFY2(dropped().size() <= int(VUZO::host::LogRateLimiter::DEFAULT_BURST + periods),
             qPrintable(dropped().join('\n')));
}

void tst_MQTTRequests::configurationOutlastsAFlood_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QVariantMap>("changed");
    QTest::newRow("network") << kNetwork << QByteArray(R"({"quellmark_instance":3,"mfd":"SIMRAD"})")
                             << QStringList{R"(network {"mfd":"SIMRAD","quellmark_instance":3})"}
                             << QVariantMap{};
    QTest::newRow("battery") << kBattery << QByteArray(R"({"batt-threshold":25})") << QStringList{}
                             << QVariantMap{{AppDatabase::batteryCutOff, "25"}};
}

void tst_MQTTRequests::configurationOutlastsAFlood() {
    // A client floods the requests while the display decodes nothing: a configuration message that comes
    // while the inbox is full of them is kept all the same, and acted on behind the flood.
    QFETCH(QString, topic);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, calls);
    QFETCH(QVariantMap, changed);
    testsupport::LogCapture log;
    std::atomic<bool> received{false};
    InterfaceFixture f;
    f.startInterface();
    QVERIFY(waitUntilListening(f));
    // The client's loop thread hands each message to the inbox before this sees it.
    auto* client = f.mqtt->findChild<VUZO::MQTTService*>();
    QVERIFY(client);
    connect(
        client, &VUZO::MQTTService::onMessage, client,
        [&received, &topic](qint32, const QString& on, const QByteArray&, qint32, bool) {
            if (on == topic)
                received = true;
        },
        Qt::DirectConnection);
    const QVariantMap before = snapshot(f.db);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(flood(f, R"({"language":2})", 4 * MQTTInbox::MAX_MESSAGES));
    const auto dropped = [&log] { return log.linesContaining(" dropped: ").filter("MQTT: "); };
    while (dropped().isEmpty() && clock.elapsed() < testsupport::ANSWER_WAIT_MS)
        QThread::msleep(10); // still decoding nothing
    QVERIFY2(!dropped().isEmpty(), "the flood never filled the inbox");
    QVERIFY(publish(f.broker, topic, payload));
    while (!received && clock.elapsed() < 2 * testsupport::ANSWER_WAIT_MS)
        QThread::msleep(10);
    QVERIFY(received);

    bool settled = false;
    while (!settled && clock.elapsed() < 3 * testsupport::ANSWER_WAIT_MS) {
        QVERIFY(publish(f.broker, kGlobal, kMarker));
        settled = QTest::qWaitFor(
            [&f] { return !f.host.requests().isEmpty() && f.host.requests().last() == kMarkerCall; }, 2000);
    }
    QVERIFY(settled);
    QStringList requests = f.host.requests();
    requests.removeAll(QStringLiteral("language 2"));
    requests.removeAll(kMarkerCall);
    QCOMPARE(requests, calls);
    QCOMPARE(changes(before, snapshot(f.db)), changed);
}

QTEST_MAIN(tst_MQTTRequests)
#include "tst_MQTTRequests.moc"
