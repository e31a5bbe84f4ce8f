// The data model's scalar side: every key's default and type through its accessor, notification rules,
// delivery in the GUI thread, and reads by key.
#include "AppDatabase.h"
#include "Waits.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <map>
#include <thread>
#include <type_traits>

namespace {

struct ExpectedDefault {
    const char* key;
    const char* accessorType;
    const char* value; // as text; numbers in decimal
};

// Every store item: the type its accessor carries and the value it reads before any write.
const ExpectedDefault kExpectedDefaults[] = {
    {"App.IsNightMode", "bool", "true"},
    {"App.Backlight.TimerMins", "unsigned int", "0"},
    {"App.CANSourceAddress", "unsigned char", "20"},
    {"App.IsGyroConnected", "bool", "true"},
    {"App.IsGyroCompatible", "bool", "true"},
    {"App.UsbState", "AppDatabase::USBSTATE_T", "0"},
    {"App.CurrentMenuTab", "unsigned int", "0"},
    {"App.SyncLEDsEnabled", "bool", "true"},
    {"App.SyncLEDsAvailable", "bool", "true"},
    {"App.SpecVersion", "unsigned char", "1"},
    {"Gyro.ModelIdentifier", "unsigned int", "1"},
    {"Gyro.ModelString", "QString", ""},
    {"Gyro.Serial", "QString", "0"},
    {"Gyro.Version", "unsigned short", "0"},
    {"Gyro.Version.ReducedHCML", "unsigned char", "255"},
    {"Inverter.SoftwareString", "QString", ""},
    {"Imu.SoftwareVersion", "unsigned short", "0"},
    {"Inverter.MajorVersion", "unsigned short", "0"},
    {"Inverter.MinorVersion", "unsigned short", "0"},
    {"Inverter.Model", "unsigned short", "0"},
    {"Gyro.OperationalMode", "AppDatabase::GYROOPMODE_T", "0"},
    {"Gyro.GyroSpeedMode", "AppDatabase::GYROSPEEDMODE_T", "0"},
    {"Gyro.BrakeServiceStatus", "AppDatabase::GYROBRAKESERVICE_T", "0"},
    {"Gyro.LatchServiceStatus", "unsigned char", "0"},
    {"Gyro.GlycolPumpServiceStatus", "AppDatabase::GYROGLYCOLPUMPSERVICE_T", "0"},
    {"Gyro.SeawaterPumpServiceStatus", "AppDatabase::GYROSEAWATERPUMPSERVICE_T", "0"},
    {"Gyro.MotorDirectionStatus", "AppDatabase::MOTORDIRECTION_T", "0"},
    {"Gyro.IsOverrideAvailable", "bool", "false"},
    {"Gyro.IsDirectionOverrideAvailable", "bool", "false"},
    {"Gyro.HeaterRelayServiceStatus", "AppDatabase::GYROHEATER_T", "0"},
    {"Gyro.AngleCalibrationComplete", "bool", "false"},
    {"Gyro.LEDBrightness", "unsigned char", "255"},
    {"Gyro.PositiveLatchIncursions", "unsigned int", "0"},
    {"Gyro.NegativeLatchIncursions", "unsigned int", "0"},
    {"Gyro.LatchIncursionCountResets", "unsigned short", "0"},
    {"Gyro.TargetSpeed", "unsigned int", "0"},
    {"Gyro.MinimumSpeed", "unsigned int", "0"},
    {"Gyro.MaximumSpeed", "unsigned int", "0"},
    {"Gyro.TransitSpeed", "unsigned int", "0"},
    {"Gyro.QuietSpeed", "unsigned int", "0"},
    {"Gyro.RunHours", "unsigned int", "0"},
    {"Gyro.SeaHours", "unsigned int", "0"},
    {"Gyro.TCML", "unsigned int", "0"},
    {"Gyro.HCML", "unsigned int", "0"},
    {"Gyro.PVMO", "unsigned short", "0"},
    {"Gyro.MotorSpeed", "unsigned int", "0"},
    {"Gyro.MotorCurrent", "float", "0"},
    {"Gyro.MotorSpeedPercent", "unsigned int", "0"},
    {"Gyro.BatteryIconSegments", "unsigned int", "0"},
    {"Gyro.ECUP", "float", "0"},
    {"NMEA.BatteryIconSegments", "unsigned int", "0"},
    {"Gyro.Bearing1Temperature", "int", "0"},
    {"Gyro.Bearing2Temperature", "int", "0"},
    {"Gyro.Bearing3Temperature", "int", "0"},
    {"Gyro.Bearing4Temperature", "int", "0"},
    {"Gyro.DriveTemperature", "int", "0"},
    {"Gyro.EnclosureVacuum", "unsigned int", "65535"},
    {"Gyro.ShowEnclosureVacuum", "bool", "false"},
    {"Gyro.ResonantDetectionLength", "float", "0"},
    {"Gyro.ResonantPeriod", "float", "0"},
    {"Gyro.MinimumRollDeviation", "float", "0"},
    {"Gyro.Angle", "float", "0"},
    {"Gyro.AngularRate", "int", "0"},
    {"Gyro.BoatRollRate", "float", "0"},
    {"Gyro.BoatPitchRate", "float", "0"},
    {"Gyro.SynchBrightness", "unsigned char", "3"},
    {"Gyro.BoatYawRate", "float", "0"},
    {"Gyro.GyroModel", "AppDatabase::GYROMODEL_T", "0"},
    {"Gyro.AppSpaceCRC", "unsigned int", "4294967295"},
    {"Gyro.CalibSpaceCRC", "unsigned int", "4294967295"},
    {"Gyro.HistoryFaultCount", "unsigned int", "0"},
    {"Gyro.HistoryFaultIndex", "unsigned int", "0"},
    {"Gyro.HistoryFaultCode", "unsigned int", "0"},
    {"Gyro.HistoryFaultRunHours", "unsigned int", "0"},
    {"Encoder.Temp", "signed char", "0"},
    {"Gyro.BoatRollAngle", "double", "0"},
    {"Gyro.lastActiveMainScreen", "unsigned int", "0"},
    {"NMEA2K.comInterfaceMajorVer", "unsigned char", "0"},
    {"Gyro.isTemperatureCelsius", "bool", "false"},
    {"Gyro.isDialLeft", "bool", "true"},
    {"Gyro.less1G", "unsigned int", "0"},
    {"Gyro._3to4G", "unsigned int", "0"},
    {"Gyro._4to5G", "unsigned int", "0"},
    {"Gyro._5to6G", "unsigned int", "0"},
    {"Gyro._6to7G", "unsigned int", "0"},
    {"Gyro.more7G", "unsigned int", "0"},
    {"Gyro.MaintenanceSupported", "bool", "false"},
    {"Gyro.RinseReminder", "unsigned char", "0"},
    {"Gyro.MaintenanceReminder", "unsigned char", "0"},
    {"Gyro.RegisterReminder", "unsigned char", "0"},
    {"Gyro.MaintenanceHours", "unsigned short", "0"},
    {"Gyro.AngleSensorCalibrateReminder", "unsigned char", "0"},
    {"Gyro.ServiceToolSupported", "bool", "false"},
    {"Gyro.DriveCurrent", "float", "0"},
    {"Gyro.DriveVoltage", "float", "0"},
    {"Gyro.DriveInputPower", "unsigned short", "0"},
    {"Gyro.CoastPower", "unsigned short", "0"},
    {"Gyro.LastSSPower", "unsigned short", "0"},
    {"Gyro.DriveType", "bool", "false"},
    {"Gyro.GlycolTempPresent", "bool", "false"},
    {"Gyro.ServiceToolPresent", "bool", "false"},
    {"Gyro.LastSpoolTime", "float", "0"},
    {"Gyro.PropValvePosIntFeedback", "float", "0"},
    {"Gyro.PropValveNegIntFeedback", "float", "0"},
    {"Gyro.GlycolTemperature", "float", "0"},
    {"Gyro.progressBarAvailable", "bool", "false"},
    {"Gyro.stabilizationAvailable", "bool", "false"},
    {"Gyro.powerAvailable", "bool", "true"},
    {"Gyro.remoteStartAvailable", "unsigned char", "0"},
    {"Gyro.remoteStartStatus", "unsigned char", "0"},
    {"Gyro.autoLockedUnlocked", "unsigned char", "0"},
    {"Gyro.batteryVoltageDisplayed", "unsigned char", "0"},
    {"Gyro.activeFaultCode", "unsigned int", "0"},
    {"Gyro.dhcpMode", "unsigned char", "0"},
    {"Gyro.MFDProtocol", "unsigned char", "1"},
    {"Gyro.gyroscopeId", "unsigned char", "0"},
    {"Gyro.modbus", "unsigned char", "0"},
    {"Gyro.MFDName", "QString", "QUELLMARK"},
    {"Gyro.FX1Version", "QString", ""},
    {"Battery.SOC", "unsigned char", "255"},
    {"Battery.CutOff", "unsigned char", "20"},
    {"Battery.SourceAddress", "unsigned char", "252"},
    {"Battery.AlertStatus", "unsigned char", "0"},
    {"Battery.SocLowStatus", "unsigned char", "0"},
    {"FX1.CanLoggerStatus", "unsigned char", "3"},
};

template <typename T> QString asText(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return QString::number(static_cast<unsigned int>(value));
    else if constexpr (std::is_same_v<T, bool>)
        return value ? QStringLiteral("true") : QStringLiteral("false");
    else if constexpr (std::is_arithmetic_v<T>)
        return QString::number(value);
    else
        return value;
}

struct ReadBack {
    QString accessorType;
    QString value;
    bool ok = false;
};

// Reads every item through its getter, keyed by the item's key.
std::map<QString, ReadBack> readAllThroughAccessors(const AppDatabase& db) {
    std::map<QString, ReadBack> result;
#define READ_ITEM(member, key, T, getter, setter, created, reset)                                            \
    {                                                                                                        \
        T value{};                                                                                           \
        const bool ok = db.getter(value);                                                                    \
        result[AppDatabase::member] = ReadBack{QStringLiteral(#T), asText(value), ok};                       \
    }
    HELMPANEL_APPDATABASE_ITEMS(READ_ITEM, READ_ITEM)
#undef READ_ITEM
    return result;
}

} // namespace

class tst_AppDatabase : public QObject {
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void keyNamesAreDistinct();
    void notifiesOnlyOnChange();
    void crossThreadWritesArriveInGuiThreadInOrder();
    void getItemAsVariant();
    void setItemFromVariantGoesThroughTheTypedSetter();
    void secondInstanceKeepsValues();
};

void tst_AppDatabase::defaults_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("accessorType");
    QTest::addColumn<QString>("value");
    for (const ExpectedDefault& row : kExpectedDefaults)
        QTest::newRow(row.key) << QString::fromUtf8(row.key) << QString::fromUtf8(row.accessorType)
                               << QString::fromUtf8(row.value);
}

void tst_AppDatabase::defaults() {
    QFETCH(QString, key);
    QFETCH(QString, accessorType);
    QFETCH(QString, value);
    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    const auto all = readAllThroughAccessors(db);
    const auto it = all.find(key);
    QVERIFY2(it != all.end(), qPrintable(key));
    QVERIFY(it->second.ok);
    QCOMPARE(it->second.accessorType, accessorType);
    QCOMPARE(it->second.value, value);
}

void tst_AppDatabase::keyNamesAreDistinct() {
    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    const auto all = readAllThroughAccessors(db);
    QCOMPARE(all.size(), std::size(kExpectedDefaults)); // no key twice, none missing
    QVERIFY(all.find(AppDatabase::activeAlarms) == all.end());
    QCOMPARE(AppDatabase::activeAlarms, QStringLiteral("Gyro.activeAlarms"));
}

void tst_AppDatabase::notifiesOnlyOnChange() {
    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    QSignalSpy spy(&db, &AppDatabase::onNotify);

    QVERIFY(db.setAppIsNightMode(true)); // the created value
    QVERIFY(db.setBatterySoc(255));
    QVERIFY(db.setMFDName(QStringLiteral("QUELLMARK")));
    QVERIFY(db.setGyroOperationalMode(AppDatabase::GYROOPMODE_T::Stop));
    QCOMPARE(spy.count(), 0);

    QVERIFY(db.setAppIsNightMode(false));
    QVERIFY(db.setAppIsNightMode(false));
    QVERIFY(db.setGyroAngle(1.5f));
    QVERIFY(db.setGyroAngle(1.5f));
    QVERIFY(db.setGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOn));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toString(), AppDatabase::appIsNightMode);
    QCOMPARE(spy.at(0).at(1).value<VUZO::DatabaseService::NOTIFYREASON_T>(),
             VUZO::DatabaseService::NOTIFYREASON_CHANGED);
    QCOMPARE(spy.at(2).at(0).toString(), AppDatabase::gyroOperationalMode);

    AppDatabase::GYROOPMODE_T mode = AppDatabase::GYROOPMODE_T::Stop;
    QVERIFY(db.getGyroOperationalMode(mode));
    QCOMPARE(mode, AppDatabase::GYROOPMODE_T::StabiliseOn);
    // What a writer passes is what a reader gets: no scaling, no clamping.
    float angle = 0;
    QVERIFY(db.getGyroAngle(angle));
    QCOMPARE(angle, 1.5f);
}

void tst_AppDatabase::crossThreadWritesArriveInGuiThreadInOrder() {
    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    QStringList keys;
    QList<QThread*> threads;
    connect(&db, &AppDatabase::onNotify, this, [&](const QString& id, VUZO::DatabaseService::NOTIFYREASON_T) {
        keys << id;
        threads << QThread::currentThread();
    });

    std::thread writer([&db] {
        db.setGyroMotorSpeed(1200u);
        db.setGyroRunHours(42u);
        db.setGyroMotorSpeed(1300u);
    });
    writer.join();
    QCOMPARE(keys.size(), 0); // queued: nothing runs in the writer's thread

    QTRY_COMPARE_WITH_TIMEOUT(keys.size(), 3, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(keys, (QStringList{AppDatabase::gyroMotorSpeed, AppDatabase::gyroRunHours,
                                AppDatabase::gyroMotorSpeed}));
    for (QThread* thread : threads)
        QCOMPARE(thread, QThread::currentThread());
}

void tst_AppDatabase::getItemAsVariant() {
    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    QVariant value(QStringLiteral("untouched"));
    QVERIFY(!db.getItemAsVariant(AppDatabase::activeAlarms, value));
    QVERIFY(!db.getItemAsVariant(QStringLiteral("Gyro.MotorSpeeed"), value));
    QCOMPARE(value.toString(), QStringLiteral("untouched"));

    QVERIFY(db.getItemAsVariant(AppDatabase::batterySoc, value));
    QCOMPARE(value.userType(), int(QMetaType::Int));
    QCOMPARE(value.toInt(), 255);

    // A typed getter on a missing item leaves the caller's variable alone.
    store.deleteItem(AppDatabase::gyroRunHours);
    unsigned int hours = 7;
    QVERIFY(!db.getGyroRunHours(hours));
    QCOMPARE(hours, 7u);
    QVERIFY(!db.setGyroRunHours(8u));
}

void tst_AppDatabase::setItemFromVariantGoesThroughTheTypedSetter() {
    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    QVERIFY(!db.setItemFromVariant(QStringLiteral("Gyro.gyroscopeID"), 3));
    // An 8-bit item takes the low byte, as its typed setter would be given it.
    QVERIFY(db.setItemFromVariant(AppDatabase::gyroId, 260));
    QVariant value;
    QVERIFY(db.getItemAsVariant(AppDatabase::gyroId, value));
    QCOMPARE(value.userType(), int(QMetaType::UChar));
    QCOMPARE(value.toInt(), 4);
    // Text and enumerations keep their types.
    QVERIFY(db.setItemFromVariant(AppDatabase::mfdName, QStringLiteral("SIMRAD")));
    QString name;
    QVERIFY(db.getMFDName(name));
    QCOMPARE(name, QStringLiteral("SIMRAD"));
    QVERIFY(db.setItemFromVariant(AppDatabase::gyroOperationalMode, 2u));
    AppDatabase::GYROOPMODE_T mode{};
    QVERIFY(db.getGyroOperationalMode(mode));
    QCOMPARE(mode, AppDatabase::GYROOPMODE_T::StabiliseOn);
    // A setter with its own behaviour runs it: the lost gyro raises alarm 251.
    QVERIFY(db.setItemFromVariant(AppDatabase::appGyroIsConnected, false));
    unsigned int alarms = 0;
    db.getActiveAlarmCount(alarms);
    QCOMPARE(alarms, 1u);
}

void tst_AppDatabase::secondInstanceKeepsValues() {
    VUZO::DatabaseService store;
    AppDatabase first(nullptr, &store);
    QVERIFY(first.setGyroSerial(QStringLiteral("QX-1234")));
    AppDatabase second(nullptr, &store);
    QString serial;
    QVERIFY(second.getGyroSerial(serial));
    QCOMPARE(serial, QStringLiteral("QX-1234"));
}

QTEST_GUILESS_MAIN(tst_AppDatabase)
#include "tst_AppDatabase.moc"
