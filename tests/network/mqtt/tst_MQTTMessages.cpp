// The values the display publishes, message by message, from a private data model: texts of single
// members, whole small messages byte for byte, the text written without a QJsonObject as Qt writes it,
// and the topics that carry the display's instance.
#include "AlarmMulticast.h"
#include "AppDatabase.h"
#include "CompactJson.h"
#include "DatabaseService.h"
#include "MQTTMessages.h"
#include "MQTTMulticastPeers.h"
#include "MQTTStatusMessage.h"
#include "MQTTTopics.h"
#include "MqttFixture.h"
#include "TestNetworkHost.h"

#include <QJsonDocument>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

// Members are built in this order and destroyed in reverse: db takes the address of store and host
// that of db, so each must be declared after what it points to. A row gets its own Model, so what
// one row sets is not there for the next.
struct Model {
    VUZO::DatabaseService store;
    AppDatabase db{nullptr, &store};
    testsupport::TestNetworkHost host{&db};
    mqtttest::ListedPeers peers;
};

using Build = std::function<QJsonObject(Model&)>;

// QJsonObject keeps its members sorted by key, so expected texts must list them in that order and
// not in the order the message code adds them.
QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

/// One status member as compact JSON text.
QByteArray statusMember(Model& m, const char* name) {
    // The status is a finished text, so it is parsed back to reach one member. A missing member
    // gives the word absent, which is not JSON: the caller that splices it into an object then
    // gets an empty one, and the row fails with {} as its actual value.
    const QJsonObject status = QJsonDocument::fromJson(mqtt::statusMessage(m.db, m.host)).object();
    if (!status.contains(QLatin1String(name)))
        return "absent";
    // QJsonDocument takes an object or an array, not a bare value, so the value is wrapped in an
    // array and the brackets are cut off again: [255] has 5 characters, and mid(1, 3) leaves 255.
    const QByteArray text =
        QJsonDocument(QJsonArray{status[QLatin1String(name)]}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

} // namespace

// QFETCH and addColumn carry their values by metatype, so both function types must be declared
// before the test class uses them as columns.
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(std::function<QByteArray(Model&)>)

class tst_MQTTMessages : public QObject {
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void messages_data();
    void messages();
    void textAsQtWritesIt_data();
    void textAsQtWritesIt();
    void numbersAsQtWritesThem();
    void topics_data();
    void topics();
    void peersHeardByTheAlarmMulticast();
};

// The functions under test run here, while the table is built. They need no model, so a row holds
// two finished strings and texts() merely compares them.
void tst_MQTTMessages::texts_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");

    // The high byte 0x0A gives 10 and the low byte 0x05 gives 05; the parts after the first are
    // padded to two digits. A last part of 255 stands for no value and is left out with its dot,
    // as the next row shows.
    QTest::newRow("gcm") << mqtt::gcmText(0x0A05, 7) << "10.05.07";
    QTest::newRow("gcm without HCML") << mqtt::gcmText(0x0A05, 255) << "10.05";
    QTest::newRow("40 C") << mqtt::temperatureText(40, true) << QString::fromUtf8("40.0° C");
    // 40 * 9 / 5 + 32 = 104: the value comes in as Celsius and the flag chooses the unit written.
    QTest::newRow("40 C in F") << mqtt::temperatureText(40, false) << QString::fromUtf8("104.0° F");
    QTest::newRow("-12.34 C") << mqtt::temperatureText(-12.34f, true) << QString::fromUtf8("-12.3° C");
    // The explicit length keeps the trailing NULs in the QString; without it the conversion would
    // stop at the first one and the row would test nothing but plain X40.
    QTest::newRow("model padded") << mqtt::modelText(QString::fromLatin1("X40\0\0\0", 6)) << "X40";
    // The literal is split because \00 would be read as one octal escape. The five characters are
    // X, 4, NUL, 0, NUL; merely removing the NULs would give X40, so X4 proves the cut.
    QTest::newRow("model cut at its first NUL") << mqtt::modelText(QString::fromLatin1("X4\0"
                                                                                       "0\0",
                                                                                       5))
                                                << "X4";
    QTest::newRow("model without NUL") << mqtt::modelText("X26") << "X26";
    QTest::newRow("vacuum") << mqtt::enclosurePressureText(1200, false) << "1200";
    QTest::newRow("vacuum withheld") << mqtt::enclosurePressureText(1200, true) << "65535";
    QTest::newRow("vacuum not available") << mqtt::enclosurePressureText(65535, false) << "65535";
    // 70000 does not fit 16 bits. It must become 65535, the text for no value, and not wrap to
    // 70000 - 65536 = 4464.
    QTest::newRow("vacuum beyond") << mqtt::enclosurePressureText(70000, false) << "65535";
    QTest::newRow("incursions") << QString::number(mqtt::latchIncursions(3, 7, true)) << "7";
    // 16777215 is 0xFFFFFF, the largest 24-bit number. It is the answer when both counts are 0,
    // and also for a false flag, even with the 3 and 7 that otherwise give 7.
    QTest::newRow("incursions none") << QString::number(mqtt::latchIncursions(0, 0, true)) << "16777215";
    QTest::newRow("incursions beyond")
        << QString::number(mqtt::latchIncursions(1, 0xFFFFFF, true)) << "16777215";
    QTest::newRow("incursions, other model")
        << QString::number(mqtt::latchIncursions(3, 7, false)) << "16777215";
}

void tst_MQTTMessages::texts() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// A row holds a function rather than a result, because the model it fills does not exist until
// messages() creates it. The lambdas are wrapped in Build so that their type is the column's.
void tst_MQTTMessages::messages_data() {
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("alarms: none") << Build([](Model& m) { return mqtt::alarmMessage(m.db, &m.peers); })
                                  << QByteArray(R"({"alarming_quellmarks":[]})");
    // Gyroscope id 1 is published as 2, while the ids of peers go out unchanged. The display's own
    // count of 2 is alarm 12 plus reminder 201; the zeros behind 12 bring no entry. Peer 4, with a
    // count of 0, is left out altogether.
    QTest::newRow("alarms: own alarms then reminders, then peers with alarms")
        << Build([](Model& m) {
               m.db.setGyroscopeId(1);
               m.db.setActiveAlarms(1, 12, 0, 0, 0, 0);
               m.db.setActiveReminders({{201}});
               m.peers.alarming = {{3, "12,40", 2}, {4, "", 0}, {5, "7", 1}};
               return mqtt::alarmMessage(m.db, &m.peers);
           })
        << QByteArray(
               R"({"alarming_quellmarks":[)"
               R"({"active_fault_count":"2","active_faults":[{"active_fault_code":"12"},{"active_fault_code":"201"}],"alarming_quellmarks_ID":2},)"
               R"({"active_fault_count":"2","active_faults":[{"active_fault_code":"12"},{"active_fault_code":"40"}],"alarming_quellmarks_ID":3},)"
               R"({"active_fault_count":"1","active_faults":[{"active_fault_code":"7"}],"alarming_quellmarks_ID":5}]})");
    // The peer claims 3 alarms but lists none. It is still published, with the single code 0, and
    // the count is that of the entries written, 1, not the 3 it claimed.
    QTest::newRow("alarms: a peer's empty list")
        << Build([](Model& m) {
               m.peers.alarming = {{3, "", 3}};
               return mqtt::alarmMessage(m.db, &m.peers);
           })
        << QByteArray(
               R"({"alarming_quellmarks":[{"active_fault_count":"1","active_faults":[{"active_fault_code":"0"}],"alarming_quellmarks_ID":3}]})");
    // The count of 3 covers slots 0 to 2. Slot 1 holds 255, which marks an empty slot, so two
    // entries remain, and each keeps the hours stored with its own code.
    QTest::newRow("history without empty slots")
        << Build([](Model& m) {
               m.db.addAlarmToHistory(3, 12, 0, 100);
               m.db.addAlarmToHistory(3, 255, 1, 0);
               m.db.addAlarmToHistory(3, 40, 2, 250);
               m.db.addAlarmToHistory(3, 41, 3, 300); // beyond the count
               QList<AppDatabase::OCCURED_ALARMS_T> history;
               m.db.getHistoryAlarms(history);
               return mqtt::alarmHistoryMessage(history, 3);
           })
        << QByteArray(R"({"alarm_history_list":[{"alarm_history_code":"12","alarm_history_run_hours":"100"},)"
                      R"({"alarm_history_code":"40","alarm_history_run_hours":"250"}]})");
    // rollMessage returns text, so it is parsed to fit Build. That hides the order and notation of
    // the written bytes, which textAsQtWritesIt checks for the same message.
    QTest::newRow("roll") << Build([](Model& m) {
        m.db.setBoatRollAngle(-4.5);
        m.db.setGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOn);
        return QJsonDocument::fromJson(mqtt::rollMessage(m.db)).object();
    }) << QByteArray(R"({"boat_roll_angle":-4.5,"quellmark_instance":1,"stabilize_enabled":1})");
    QTest::newRow("network settings for the DHCP serving MFD") << Build([](Model& m) {
        m.db.setMFDName("SIMRAD");
        return mqtt::networkSettingsMessage(m.db);
    }) << QByteArray(R"({"dhcp_server":true,"instance":1})");
    QTest::newRow("network settings are case-sensitive") << Build([](Model& m) {
        m.db.setMFDName("simrad");
        return mqtt::networkSettingsMessage(m.db);
    }) << QByteArray(R"({"dhcp_server":false,"instance":1})");
    // The outer SpecVersion 1 is the display's own, the inner 2 the peer's. Sorting goes by
    // character code, so the capitalised names come before webapp, and ü is expected as UTF-8
    // rather than as an escape.
    QTest::newRow("web app")
        << Build([](Model& m) {
               m.peers.url = "http://10.0.0.7/index.html";
               m.peers.incompatible = {{"10.0.0.9", 2, QString::fromUtf8("Anzeige ü"), "gyro"}};
               return mqtt::webAppMessage(m.db, &m.peers);
           })
        << QByteArray(
               R"({"IncompatibleDevices":[{"Device":"Anzeige ü","IP":"10.0.0.9","QuellmarkType":"gyro","SpecVersion":2}],)"
               R"("SpecVersion":1,"webapp":"http://10.0.0.7/index.html"})");
    // A state of charge that is not available is still listed, as the number 255. The threshold of
    // 20 is not set by this row, so it also pins the value a fresh model yields.
    QTest::newRow("battery sources")
        << Build([](Model& m) {
               m.db.setDiscoveredBatteries({{12, 80, 0}, {14, AppDatabase::SOC_NOT_AVAILABLE, 0}});
               m.db.setBatterySourceAddress(12);
               m.db.setBatterySocLowStatus(AppDatabase::SOC_LOW);
               return mqtt::batterySourcesMessage(m.db);
           })
        << QByteArray(
               R"({"address":12,"alert":0,"soc_low":1,"sources":[{"address":12,"soc":80},{"address":14,"soc":255}],"threshold":20})");

    // Puts one status member into an object under the key v, so it can be compared like a whole
    // message. The lambda runs after this function has returned, hence the captures by value; name
    // is captured as a pointer and must stay a string literal.
    const auto member = [](const char* name, std::function<void(Model&)> setup) {
        return Build([name, setup](Model& m) {
            setup(m);
            return QJsonDocument::fromJson("{\"v\":" + statusMember(m, name) + "}").object();
        });
    };
    // The float nearest 0.1, widened to double, is 0.10000000149011612. Rounding it to 0.1 on the
    // way would change what subscribers receive.
    QTest::newRow("a float keeps its rounding")
        << member("drive_current", [](Model& m) { m.db.setGyroMotorCurrent(0.1f); })
        << QByteArray(R"({"v":0.10000000149011612})");
    QTest::newRow("stopped is not powered")
        << member("power_enabled", [](Model&) {}) << QByteArray(R"({"v":0})");
    // Together with the row before: the member tells whether the gyro is in a mode other than
    // stopped, not whether it is stabilising.
    QTest::newRow("stabilise off is powered") << member("power_enabled", [](Model& m) {
        m.db.setGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOff);
    }) << QByteArray(R"({"v":1})");
    // The host's flag overrides the 1200 in the data model, and the result stays a quoted text, as
    // for a real reading.
    QTest::newRow("vacuum withheld by the host") << member("enclosure_pressure", [](Model& m) {
        m.db.setGyroEnclosureVacuum(1200);
        m.host.deferEncoder = true;
    }) << QByteArray(R"({"v":"65535"})");
    QTest::newRow("drive temperature in Fahrenheit")
        << member("drive_temperature", [](Model& m) { m.db.setGyroDriveTemperature(40); })
        << QByteArray(R"({"v":"104.0° F"})");
    // 21.25 is exact in binary, so this is a true tie, and it must round up to 21.3; formatting
    // that rounds ties to even would give 21.2.
    QTest::newRow("coolant temperature in Celsius") << member("coolant_temp", [](Model& m) {
        m.db.setServiceToolSupported(true);
        m.db.setGlycolTempPresent(true);
        m.db.setIsTemperatureCelsius(true);
        m.db.setGlycolTemperature(21.25f);
    }) << QByteArray(R"({"v":"21.3° C"})");
    // The hash is not padded: 0x00ABCDEF loses its leading zeros and has six digits. The array
    // keeps its written order, unlike the members of an object.
    QTest::newRow("checksums in lower-case hexadecimal")
        << member("checksums",
                  [](Model& m) {
                      m.db.setAppSpaceCRC(0x00ABCDEF);
                      m.db.setCalibSpaceCRC(0xFFFFFFFF);
                  })
        << QByteArray(
               R"({"v":[{"fname":"app_space","hash":"abcdef"},{"fname":"calib_space","hash":"ffffffff"}]})");
    // The low bytes count here: 0x0102 gives 2 and 0x0305 gives 5, with the minor version padded
    // to 07. The imu row below differs: 0x0314 uses both bytes, 3 and 0x14 = 20.
    QTest::newRow("versions") << member("drive2", [](Model& m) {
        m.db.setInverterMajorVersion(0x0102);
        m.db.setInverterMinorVersion(7);
        m.db.setInverterModel(0x0305);
    }) << QByteArray(R"({"v":"2.07 / 5"})");
    QTest::newRow("imu") << member("imu", [](Model& m) { m.db.setImuSoftwareVersion(0x0314); })
                         << QByteArray(R"({"v":"3.20"})");
    QTest::newRow("display") << member("display", [](Model&) {}) << QByteArray(R"({"v":"7.47.1.266"})");
    QTest::newRow("model in the status") << member("model", [](Model& m) {
        m.db.setGyroModelString(QString::fromLatin1("X4\0"
                                                    "0\0",
                                                    5));
    }) << QByteArray(R"({"v":"X4"})");
    // Source 12 is chosen but no battery has been discovered, so there is no charge to report and
    // 255 goes out.
    QTest::newRow("stale state of charge")
        << member("battery_soc", [](Model& m) { m.db.setBatterySourceAddress(12); })
        << QByteArray(R"({"v":255})");
    // The brake status becomes a boolean, while the latch status is passed on as its number, 2.
    QTest::newRow("latch model override list")
        << member("override_list",
                  [](Model& m) {
                      m.db.setGyroIsOverrideAvailable(true);
                      m.db.setGyroBrakeServiceStatus(AppDatabase::GYROBRAKESERVICE_T::Override);
                      m.db.setGyroLatchServiceStatus(2);
                  })
        << QByteArray(
               R"({"v":{"brake_override":true,"engage_latch":2,"glycol_override":false,"seawater_override":false}})");
}

void tst_MQTTMessages::messages() {
    QFETCH(Build, build);
    QFETCH(QByteArray, expected);
    Model model;
    QCOMPARE(compact(build(model)), expected);
}

// The status and roll texts are written without a QJsonObject: each must be exactly what Qt's own writer
// makes of the object it parses to (member order, integers, floats, escapes), so the web app sees no change.
void tst_MQTTMessages::textAsQtWritesIt_data() {
    // The column returns the raw bytes, not an object as Build does, since parsing would discard
    // the very details compared here.
    QTest::addColumn<std::function<QByteArray(Model&)>>("write");

    const auto status = [](std::function<void(Model&)> setup) {
        return std::function<QByteArray(Model&)>([setup](Model& m) {
            setup(m);
            return mqtt::statusMessage(m.db, m.host);
        });
    };
    QTest::newRow("status, nothing known") << status([](Model&) {});
    QTest::newRow("status, every optional member") << status([](Model& m) {
        m.host.hasLeds = true;
        m.db.setGyroModel(AppDatabase::GYROMODEL_T::ModelWithLeds);
        m.db.setGyroIsOverrideAvailable(true);
        m.db.setFx1Version(QStringLiteral("1.4"));
        m.db.setServiceToolSupported(true);
        m.db.setServiceToolPresent(true);
        m.db.setGlycolTempPresent(true);
        m.db.setBoatRollAngle(-3.36);
        m.db.setGyroMotorCurrent(12.3f);
        m.db.setGyroMotorSpeed(1000000);
    });
    QTest::newRow("status, texts with quotes, controls and non-ASCII") << status([](Model& m) {
        m.db.setGyroSerial(QString::fromUtf8("\"192\\1234\"\t\x01\x1f\x7f/é€😀"));
        m.db.setInverterSoftwareString(QStringLiteral("line\r\nbreak\b\f"));
    });
    QTest::newRow("roll") << std::function<QByteArray(Model&)>([](Model& m) {
        m.db.setBoatRollAngle(12.0000001);
        return mqtt::rollMessage(m.db);
    });
    // Places one value at top level, in an array and in an object inside that array. Keys are
    // added in reverse, zeta before alpha and b before a, so the text matches Qt's only if both
    // levels are sorted.
    const auto values = [](const mqtt::JsonValue& value) {
        return std::function<QByteArray(Model&)>([value](Model&) {
            mqtt::CompactJsonObject inner;
            inner.add("b", value);
            inner.add("a", value);
            mqtt::CompactJsonObject object;
            object.add("zeta", value);
            object.add("alpha", value);
            object.add("mid", mqtt::JsonValue::array({value, inner}));
            return object.text();
        });
    };
    QTest::newRow("integral double") << values(1e6);
    // The literal is 2^53 + 1, which a double cannot hold; it rounds to 2^53, and times 4 that is
    // 2^55 = 36028797018963968.
    QTest::newRow("beyond exact integers") << values(9007199254740993.0 * 4);
    QTest::newRow("tiny") << values(1e-7);
    QTest::newRow("negative zero") << values(-0.0);
    // JSON has no notation for NaN or infinity. Writing nan or inf would already fail the parse in
    // textAsQtWritesIt; Qt writes null.
    QTest::newRow("not a number") << values(std::nan(""));
    QTest::newRow("infinite") << values(-std::numeric_limits<double>::infinity());
    QTest::newRow("booleans") << values(false);
    QTest::newRow("empty text") << values(QString());
    const auto written = [](std::function<void(mqtt::CompactJsonObject&)> fill) {
        return std::function<QByteArray(Model&)>([fill](Model&) {
            mqtt::CompactJsonObject object;
            fill(object);
            return object.text();
        });
    };
    // Up to 2^53 = 9007199254740992 a double holds each whole number; the next one needs integer
    // handling. The least qint64 has no positive counterpart, so a writer that negates first would
    // overflow, and the quint32 maximum does not fit an int.
    QTest::newRow("whole numbers about 2^53") << written([](mqtt::CompactJsonObject& o) {
        o.add("exact", qint64(1) << 53);
        o.add("next", (qint64(1) << 53) + 1);
        o.add("far", -(qint64(1) << 60));
        o.add("least", std::numeric_limits<qint64>::min());
        o.add("unsigned", std::numeric_limits<quint32>::max());
    });
    QTest::newRow("objects and arrays written in place") << written([](mqtt::CompactJsonObject& o) {
        mqtt::CompactJsonObject inner;
        inner.add("z", QStringLiteral("plain"));
        inner.add("a", QStringLiteral("a \"quoted\" text"));
        o.add("list", mqtt::JsonValue::array({inner, 1.5f, true, QLatin1String("x")}));
        o.add("empty", mqtt::CompactJsonObject());
        o.add("none", mqtt::JsonValue::array({}));
    });
}

// The text is compared with what Qt makes of its own parse, so this checks the form; the values
// are pinned by messages_data. The parse error is checked first because a failed parse yields an
// empty object, and the comparison would then show a puzzling {}.
void tst_MQTTMessages::textAsQtWritesIt() {
    QFETCH(std::function<QByteArray(Model&)>, write);
    Model model;
    const QByteArray text = write(model);
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(text, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(text, compact(parsed.object()));
}

// The seed is fixed, so a failure comes back on the next run. Besides the 16 chosen numbers, each
// of the 20000 rounds adds four of different kinds, 80016 in all.
void tst_MQTTMessages::numbersAsQtWritesThem() {
    // Numbers are written without Qt: every magnitude, fractions and whole numbers, and the notation Qt
    // chooses at each exponent (fixed down to 1e-4 even where scientific is shorter, as for 0.0005).
    std::mt19937_64 random(20);
    // clang-format off
    std::vector<double> numbers{0.0005, -0.0005, 0.0001, 0.00015, 0.00005, 0.001, 0.1, 1.0 / 3, 3.36, -12.5,
                                4503599627370495.5, 1e15 + 0.5, 5e-324, 1e-5, 123456.789, 1.7976931348623157e308};
    // clang-format on
    for (int i = 0; i < 20000; ++i) {
        // Random bits reach any exponent, including subnormals, infinities and NaN. memcpy moves
        // them into the double without breaking the aliasing rules.
        const quint64 bits = random();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        numbers.push_back(any);
        // One digit from 1 to 9 times a power of ten from -20 to 9, where the notation changes.
        // The remainder is cast to int before 20 is taken off, as the unsigned result would wrap.
        numbers.push_back(double(random() % 9 + 1) * std::pow(10.0, int(random() % 30) - 20));
        numbers.push_back(std::ldexp(double(random() % 100000) / 1000, int(random() % 80) - 40));
        // Thousandths computed as float and then widened, the kind of value the status gets from
        // its float members, with long tails like that of 0.1f.
        numbers.push_back(static_cast<double>(static_cast<float>(random() % 200000) / 1000.0f));
    }
    for (const double number : numbers) {
        mqtt::CompactJsonObject object;
        object.add("n", number);
        // Qt gets the number itself here, not our text parsed back, so a wrong digit shows as well
        // as a wrong notation.
        const QByteArray expected = compact(QJsonObject{{QStringLiteral("n"), number}});
        // Comparing texts also works for NaN, which is unequal to itself as a number. The message
        // prints 17 significant digits, enough to identify the double exactly.
        if (object.text() != expected)
            QFAIL(qPrintable(QStringLiteral("%1: %2, Qt %3")
                                 .arg(number, 0, 'g', 17)
                                 .arg(QString::fromLatin1(object.text()), QString::fromLatin1(expected))));
    }
}

void tst_MQTTMessages::topics_data() {
    QTest::addColumn<int>("gyroscopeId");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("ownRequest");

    QTest::newRow("id 0") << 0 << "quellmark/status/1"
                          << "quellmark/request/1";
    QTest::newRow("id 4") << 4 << "quellmark/status/5"
                          << "quellmark/request/1";
    // The instance is the id plus 1 in eight bits: 255 + 1 = 256 becomes 0.
    QTest::newRow("id 255 wraps") << 255 << "quellmark/status/0"
                                  << "quellmark/request/1";
}

void tst_MQTTMessages::topics() {
    QFETCH(int, gyroscopeId);
    QFETCH(QString, status);
    QFETCH(QString, ownRequest);
    // The request identifier is 1 on every display, whatever its gyro id.
    const auto topics = mqtt::DisplayTopics::make(static_cast<quint8>(gyroscopeId), 1);
    QCOMPARE(topics.status, status);
    QCOMPARE(topics.ownRequest, ownRequest);
    // The other topics differ from the status topic in one word, so for id 4 roll is
    // quellmark/roll/5. replace() changes its string in place, hence the copy of the fetched
    // constant.
    QCOMPARE(topics.roll, QString(status).replace("status", "roll"));
    QCOMPARE(topics.alarmHistory, QString(status).replace("status", "alarmhistory"));
}

void tst_MQTTMessages::peersHeardByTheAlarmMulticast() {
    // What the program publishes of its peers comes from its alarm multicast.
    Model m;
    // Messages are handed straight to receive(), so the test needs no second display on a network.
    AlarmMulticast multicast(&m.host);
    multicast.receive(
        R"({"IP": "10.77.0.3", "QuellmarkID": 2, "Alarms": [{"AlarmList": "12,40", "Count": "2"}],
                          "Device": "display", "QuellmarkType": "gyro", "SpecVersion": 1})",
        QHostAddress("10.77.0.3"));
    // This peer states SpecVersion 2 where the display has 1, so it is listed as incompatible, yet
    // its URL is still the one published as webapp. Its empty alarm list keeps it out of the alarm
    // message.
    multicast.receive(R"({"IP": "10.77.0.5", "QuellmarkID": 7, "Alarms": [], "Device": "tavo-box",
                          "QuellmarkType": "tavo", "SpecVersion": 2, "URL": "http://10.77.0.5/index.html"})",
                      QHostAddress("10.77.0.5"));
    const MQTTMulticastPeers peers(multicast);

    const QByteArray alarms =
        R"({"alarming_quellmarks":[{"active_fault_count":"2","active_faults":)"
        R"([{"active_fault_code":"12"},{"active_fault_code":"40"}],"alarming_quellmarks_ID":2}]})";
    const QByteArray webApp =
        R"({"IncompatibleDevices":[{"Device":"tavo-box","IP":"10.77.0.5","QuellmarkType":"tavo",)"
        R"("SpecVersion":2}],"SpecVersion":1,"webapp":"http://10.77.0.5/index.html"})";
    QCOMPARE(compact(mqtt::alarmMessage(m.db, &peers)), alarms);
    QCOMPARE(compact(mqtt::webAppMessage(m.db, &peers)), webApp);
}

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it must be
// included after it.
QTEST_MAIN(tst_MQTTMessages)
#include "tst_MQTTMessages.moc"
