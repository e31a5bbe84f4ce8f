// Decoders: frames (with the store as preset) to the store values they leave.
#include "GyroLinkFixture.h"

#include <QSignalSpy>

namespace {

/// "PGN SOURCE HEXBYTES", e.g. "FF06 01 00000C7B10272C1C"; the byte count is the frame's length.
struct FrameSpec {
    gyro::Pgn pgn;
    quint8 source;
    std::vector<quint8> data;
};

FrameSpec parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    const QByteArray bytes = QByteArray::fromHex(parts.mid(2).join(QString()).toLatin1());
    return FrameSpec{gyro::Pgn(parts[0].toUInt(nullptr, 16)), static_cast<quint8>(parts[1].toUInt(nullptr, 16)),
                     std::vector<quint8>(bytes.cbegin(), bytes.cend())};
}

QString nulPadded(const char* text, int width)
{
    QString s = QString::fromLatin1(text);
    return s + QString(width - s.size(), QChar(0));
}

} // namespace

class tst_CANProcessorDecode : public QObject {
    Q_OBJECT

private slots:
    void decoders_data();
    void decoders();
    void remoteAndStandardFramesIgnored();
    void rollFeedsGraphOnlyInKnownModes();
    void vacuumDefersOnce();
    void brightnessReports();
    void historyIgnoredWhileClearing();
};

void tst_CANProcessorDecode::decoders_data()
{
    QTest::addColumn<QVariantMap>("preset");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QVariantMap>("expected");

    const QString sg4 = QStringLiteral("FF06 14 E803 0C7B 1027 201C");
    QTest::newRow("SG4 dial left") << QVariantMap{} << QStringList{sg4}
                                   << QVariantMap{{"Gyro.BoatRollAngle", -0.45}, {"Gyro.TargetSpeed", 1000},
                                                  {"Gyro.MaximumSpeed", 10000}, {"Gyro.TransitSpeed", 7200}};
    QTest::newRow("SG4 dial right") << QVariantMap{{"Gyro.isDialLeft", false}} << QStringList{sg4}
                                    << QVariantMap{{"Gyro.BoatRollAngle", 0.45}};
    QTest::newRow("SG4 roll -180 is out of range")
        << QVariantMap{{"Gyro.BoatRollAngle", 5.0}} << QStringList{"FF06 14 0500 0000 0100 0200"}
        << QVariantMap{{"Gyro.BoatRollAngle", 5.0}, {"Gyro.TargetSpeed", 5}, {"Gyro.TransitSpeed", 2}};
    QTest::newRow("SG4 short frame dropped")
        << QVariantMap{{"Gyro.TargetSpeed", 9}} << QStringList{"FF06 14 0500 0C7B"}
        << QVariantMap{{"Gyro.TargetSpeed", 9}, {"Gyro.BoatRollAngle", 0.0}};

    QTest::newRow("SG1 model string keeps its padding")
        << QVariantMap{} << QStringList{"FF03 01 4D3100000000FFFF"}
        << QVariantMap{{"Gyro.ModelString", nulPadded("M1", 6)}};
    QTest::newRow("SG2 serial with prefix")
        << QVariantMap{} << QStringList{"FF04 01 D2040A09FF0213FF"}
        << QVariantMap{{"Gyro.Serial", "192-1234"}, {"Gyro.Version", 0x0A09}, {"Gyro.Version.ReducedHCML", 255}};
    QTest::newRow("SG2 five-digit serial") << QVariantMap{} << QStringList{"FF04 01 39300A09030213FF"}
                                           << QVariantMap{{"Gyro.Serial", "192-12345"},
                                                          {"Gyro.Version.ReducedHCML", 3}};
    QTest::newRow("SG2 serial without prefix") << QVariantMap{} << QStringList{"FF04 01 D2040A09FF02FFFF"}
                                               << QVariantMap{{"Gyro.Serial", "1234"}};
    QTest::newRow("SG2 of an incompatible gyro still decoded")
        << QVariantMap{{"App.IsGyroCompatible", false}} << QStringList{"FF04 01 D2040905FF02FFFF"}
        << QVariantMap{{"Gyro.Version", 0x0905}};

    const QString incursions = QStringLiteral("%1 01 010000 020000 0300");
    const QVariantMap zeroIncursions{{"Gyro.PositiveLatchIncursions", 0}, {"Gyro.NegativeLatchIncursions", 0}};
    const QVariantMap someIncursions{{"Gyro.PositiveLatchIncursions", 1},
                                     {"Gyro.NegativeLatchIncursions", 2},
                                     {"Gyro.LatchIncursionCountResets", 3}};
    QTest::newRow("10.9 reads SG13New") << QVariantMap{{"Gyro.Version", 0x0A09}}
                                        << QStringList{incursions.arg("FF39")} << someIncursions;
    QTest::newRow("10.9 ignores SG13") << QVariantMap{{"Gyro.Version", 0x0A09}, {"Gyro.PositiveLatchIncursions", 0}, {"Gyro.NegativeLatchIncursions", 0}}
                                       << QStringList{incursions.arg("FF0F")} << zeroIncursions;
    QTest::newRow("10.8 reads SG13") << QVariantMap{{"Gyro.Version", 0x0A08}}
                                     << QStringList{incursions.arg("FF0F")} << someIncursions;
    QTest::newRow("10.8 ignores SG13New") << QVariantMap{{"Gyro.Version", 0x0A08}, {"Gyro.PositiveLatchIncursions", 0}, {"Gyro.NegativeLatchIncursions", 0}}
                                          << QStringList{incursions.arg("FF39")} << zeroIncursions;
    QTest::newRow("11.0 ignores both") << QVariantMap{{"Gyro.Version", 0x0B00}, {"Gyro.PositiveLatchIncursions", 0}, {"Gyro.NegativeLatchIncursions", 0}}
                                       << QStringList{incursions.arg("FF0F"), incursions.arg("FF39")}
                                       << zeroIncursions;

    const QString sg7 = QStringLiteral("FF09 01 4B4C 3412 4B46 6400");
    QTest::newRow("SG7 10.100 reports PVMO")
        << QVariantMap{{"Gyro.Version", 0x0A64}} << QStringList{sg7}
        << QVariantMap{{"Gyro.PVMO", 0x1234}, {"Gyro.Bearing1Temperature", 35}, {"Gyro.Bearing2Temperature", 36},
                       {"Gyro.Bearing3Temperature", 0}, {"Gyro.GlycolTemperature", 24.9975},
                       {"Gyro.DriveTemperature", 30}, {"Gyro.QuietSpeed", 100}};
    QTest::newRow("SG7 10.99 reports bearings 3 and 4")
        << QVariantMap{{"Gyro.Version", 0x0A63}} << QStringList{sg7}
        << QVariantMap{{"Gyro.PVMO", 0xFFFF}, {"Gyro.Bearing3Temperature", 12}, {"Gyro.Bearing4Temperature", -22}};
    QTest::newRow("SG7 model 9 reports PVMO")
        << QVariantMap{{"Gyro.Version", 0x0A09}, {"Gyro.GyroModel", 9}} << QStringList{sg7}
        << QVariantMap{{"Gyro.PVMO", 0x1234}};

    QTest::newRow("SG3 status and alarms")
        << QVariantMap{}
        << QStringList{"FF05 01 26 92 0C28FF0000 00"}
        << QVariantMap{{"Gyro.OperationalMode", 2}, {"Gyro.BrakeServiceStatus", 1},
                       {"Gyro.GlycolPumpServiceStatus", 2}, {"Gyro.SeawaterPumpServiceStatus", 2},
                       {"Gyro.IsOverrideAvailable", true}, {"App.IsGyroConnected", true}};
    QTest::newRow("SG3 flags byte")
        << QVariantMap{} << QStringList{"FF05 01 10 00 0000000000 D6"}
        << QVariantMap{{"Gyro.AngleCalibrationComplete", true}, {"Gyro.batteryVoltageDisplayed", 1},
                       {"Gyro.MotorDirectionStatus", 1}, {"Gyro.IsDirectionOverrideAvailable", true},
                       {"Gyro.HeaterRelayServiceStatus", 2}};
    QTest::newRow("SG3 incompatible only connects")
        << QVariantMap{{"App.IsGyroCompatible", false}} << QStringList{"FF05 01 2000000000000000"}
        << QVariantMap{{"Gyro.OperationalMode", 0}, {"App.IsGyroConnected", true}};

    QTest::newRow("SG5 hours") << QVariantMap{} << QStringList{"FF07 01 0100 0200 0300 0400"}
                               << QVariantMap{{"Gyro.RunHours", 1}, {"Gyro.SeaHours", 2}, {"Gyro.TCML", 3},
                                              {"Gyro.HCML", 4}};
    QTest::newRow("SG5 gated") << QVariantMap{{"App.IsGyroCompatible", false}, {"Gyro.RunHours", 77}}
                               << QStringList{"FF07 01 0100 0200 0300 0400"} << QVariantMap{{"Gyro.RunHours", 77}};
    QTest::newRow("SG6 motor, latch without maintenance")
        << QVariantMap{} << QStringList{"FF08 01 01 1027 6E28 32 07 7B"}
        << QVariantMap{{"Gyro.LatchServiceStatus", 3}, {"Gyro.MotorSpeed", 10000}, {"Gyro.MotorCurrent", 3.5},
                       {"Gyro.MotorSpeedPercent", 50}, {"Gyro.BatteryIconSegments", 7}, {"Gyro.ECUP", 12.3}};
    QTest::newRow("SG6 latch with maintenance")
        << QVariantMap{{"Gyro.MaintenanceSupported", true}} << QStringList{"FF08 01 01 1027 6E28 32 07 7B"}
        << QVariantMap{{"Gyro.LatchServiceStatus", 1}};
    QTest::newRow("SG8 resonance and vacuum")
        << QVariantMap{} << QStringList{"FF0A 01 FF 22 33 11 FFFF 2301"}
        << QVariantMap{{"Gyro.ResonantPeriod", 2.0}, {"Gyro.ResonantDetectionLength", 3.0},
                       {"Gyro.MinimumRollDeviation", 1.0}, {"Gyro.EnclosureVacuum", 0x0123},
                       {"Gyro.ShowEnclosureVacuum", true}};
    QTest::newRow("SG9 angles, model 9 with LEDs")
        << QVariantMap{{"App.SyncLEDsEnabled", false}, {"App.IsNightMode", false}}
        << QStringList{"FF0B 01 E803 80 7C 76 79 64 5F"}
        << QVariantMap{{"Gyro.Angle", 10.0}, {"Gyro.AngularRate", 3}, {"Gyro.BoatRollRate", 1.0},
                       {"Gyro.BoatPitchRate", -0.5}, {"Gyro.BoatYawRate", 0.25}, {"Gyro.GyroSpeedMode", 1},
                       {"Gyro.GyroModel", 9}, {"App.SyncLEDsAvailable", true}, {"App.SyncLEDsEnabled", true},
                       {"App.IsNightMode", true}};
    QTest::newRow("SG9 model without LEDs")
        << QVariantMap{} << QStringList{"FF0B 01 E803807C767910FF"}
        << QVariantMap{{"Gyro.GyroModel", 4}, {"App.SyncLEDsAvailable", false}, {"App.SyncLEDsEnabled", false}};
    QTest::newRow("SG11 checksums") << QVariantMap{} << QStringList{"FF0D 01 78563412F0DEBC9A"}
                                    << QVariantMap{{"Gyro.AppSpaceCRC", 0x12345678u},
                                                   {"Gyro.CalibSpaceCRC", 0x9ABCDEF0u}};
    QTest::newRow("SG19 valve") << QVariantMap{} << QStringList{"FF15 01 FFFFFFFF964B"}
                                << QVariantMap{{"Gyro.PropValveNegIntFeedback", 1.5},
                                               {"Gyro.PropValvePosIntFeedback", 0.75}};
    QTest::newRow("SG20 histogram") << QVariantMap{} << QStringList{"FF16 01 0100020003000400"}
                                    << QVariantMap{{"Gyro.less1G", 1}, {"Gyro._3to4G", 2}, {"Gyro._4to5G", 3},
                                                   {"Gyro._5to6G", 4}};
    QTest::newRow("SG21 full frame")
        << QVariantMap{} << QStringList{"FF17 01 0500 0600 14 FF 96 F1"}
        << QVariantMap{{"Gyro._6to7G", 5}, {"Gyro.more7G", 6}, {"Gyro.MaintenanceSupported", true},
                       {"Gyro.RinseReminder", 1}, {"Gyro.MaintenanceReminder", 1}, {"Gyro.RegisterReminder", 1},
                       {"Gyro.MaintenanceHours", 100}, {"Gyro.LastSpoolTime", 40.6}};
    QTest::newRow("SG21 length 7 clears reminders")
        << QVariantMap{{"Gyro.RinseReminder", 1}, {"Gyro.MaintenanceSupported", true},
                       {"Gyro.MaintenanceHours", 50}}
        << QStringList{"FF17 01 05000600140096"}
        << QVariantMap{{"Gyro._6to7G", 5}, {"Gyro.RinseReminder", 0}, {"Gyro.MaintenanceSupported", false},
                       {"Gyro.MaintenanceHours", 0}};
    QTest::newRow("inverter and IMU")
        << QVariantMap{}
        << QStringList{"FF22 01 494E562D322E3331", "FF23 01 FFFFFFFF07021F", "FF27 01 FFFFFFFFFFFB",
                       "FE02 01 FFFFFF030E"}
        << QVariantMap{{"Inverter.SoftwareString", "INV-2.31"}, {"Inverter.Model", 7}, {"Inverter.MajorVersion", 2},
                       {"Inverter.MinorVersion", 31}, {"Encoder.Temp", -5}, {"Imu.SoftwareVersion", 0x030E}};
    QTest::newRow("service tool")
        << QVariantMap{} << QStringList{"FFA1 07 E8 33 12 64 80 0F 0A 60"}
        << QVariantMap{{"Gyro.ServiceToolSupported", true}, {"Gyro.DriveCurrent", 1000 * 0.02442},
                       {"Gyro.DriveVoltage", 0x123 * 0.0732601}, {"Gyro.DriveInputPower", 0x064 * 2},
                       {"Gyro.CoastPower", 0x0F8 * 2}, {"Gyro.LastSSPower", 0x00A * 2}, {"Gyro.DriveType", true},
                       {"Gyro.GlycolTempPresent", true}, {"Gyro.ServiceToolPresent", false}};
    QTest::newRow("control box frames only from the box")
        << QVariantMap{}
        << QStringList{"FF00 42 FFFF01020300", "FF40 42 ", "FF00 43 FFFF09090900", "FF02 43 FFFFFFFFFFFF01",
                       "FF00 42 FFFF0A0B0C01", "FF02 42 FFFFFFFFFFFF02"}
        << QVariantMap{{"Gyro.FX1Version", "10.11.268"}, {"FX1.CanLoggerStatus", 2}};
}

void tst_CANProcessorDecode::decoders()
{
    QFETCH(QVariantMap, preset);
    QFETCH(QStringList, frames);
    QFETCH(QVariantMap, expected);
    GyroLinkFixture f;
    for (auto it = preset.cbegin(); it != preset.cend(); ++it)
        QVERIFY2(f.store.setItemValue(it.key(), it.value()), qPrintable(it.key()));
    for (const QString& text : frames) {
        const FrameSpec parsed = parse(text);
        f.receive(parsed.pgn, parsed.data, parsed.source);
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVariant actual;
        QVERIFY2(f.db.getItemAsVariant(it.key(), actual), qPrintable(it.key()));
        const QString what = it.key() + QStringLiteral(": ") + actual.toString() + QStringLiteral(" != ") +
                             it.value().toString();
        switch (it.value().userType()) {
        case QMetaType::Double:
            QVERIFY2(qAbs(actual.toDouble() - it.value().toDouble()) < 1e-3, qPrintable(what));
            break;
        case QMetaType::QString:
            QVERIFY2(actual.toString() == it.value().toString(), qPrintable(what));
            break;
        default:  // integers and flags, whatever width the store keeps them in
            QVERIFY2(actual.toLongLong() == it.value().toLongLong(), qPrintable(what));
        }
    }
}

void tst_CANProcessorDecode::remoteAndStandardFramesIgnored()
{
    GyroLinkFixture f;
    VUZO::CANMSG_T frame;
    frame.identifier = gyro::frameIdentifier(gyro::Pgn::Sg5, 1);
    frame.extended = 1;
    frame.remote = 1;
    frame.length = 8;
    std::fill(std::begin(frame.data), std::end(frame.data), 0x11);
    CANProcessor::onReceiveFrameGyroPort(&frame, f.link.get());
    QCOMPARE(f.value<unsigned>(&AppDatabase::getGyroRunHours), 0u);
    frame.remote = 0;
    frame.extended = 0;
    CANProcessor::onReceiveFrameGyroPort(&frame, f.link.get());
    QCOMPARE(f.value<unsigned>(&AppDatabase::getGyroRunHours), 0u);
    frame.extended = 1;
    CANProcessor::onReceiveFrameGyroPort(&frame, f.link.get());
    QCOMPARE(f.value<unsigned>(&AppDatabase::getGyroRunHours), 0x1111u);
}

void tst_CANProcessorDecode::rollFeedsGraphOnlyInKnownModes()
{
    GyroLinkFixture f;
    const std::vector<quint8> roll{0, 0, 0x0C, 0x7B, 0, 0, 0, 0};
    f.db.setGyroOperationalMode(AppDatabase::GYROOPMODE_T(2));
    for (int i = 0; i < RollGraphHistory::kDecimation; ++i)
        f.receive(gyro::Pgn::Sg4, roll);
    auto points = f.link->rollGraphHistory().points();
    QCOMPARE(points.size(), RollGraphHistory::kCapacity); // the sixth roll is the first stored
    QCOMPARE(points.last().color, QColor(6, 167, 226));
    QVERIFY(qAbs(points.last().value + 0.45) < 1e-3);

    f.link->rollGraphHistory().clear();
    f.db.setGyroOperationalMode(AppDatabase::GYROOPMODE_T(5));
    f.db.setBoatRollAngle(0.0);
    for (int i = 0; i < RollGraphHistory::kDecimation; ++i)
        f.receive(gyro::Pgn::Sg4, roll);
    QVERIFY(f.link->rollGraphHistory().points().isEmpty());
    QVERIFY(qAbs(f.value<double>(&AppDatabase::getBoatRollAngle) + 0.45) < 1e-3);
}

void tst_CANProcessorDecode::vacuumDefersOnce()
{
    GyroLinkFixture f;
    QSignalSpy defer(f.link.get(), &CANProcessor::DeferEnclosureVacuum);
    const std::vector<quint8> sg8{0, 0, 0, 0, 0, 0, 0x23, 0x01};
    f.receive(gyro::Pgn::Sg8, sg8);
    f.receive(gyro::Pgn::Sg8, sg8);
    QCOMPARE(defer.count(), 1);
    QCOMPARE(f.value<bool>(&AppDatabase::getGyroShowEnclosureVacuum), true);
}

void tst_CANProcessorDecode::brightnessReports()
{
    GyroLinkFixture f;
    QSignalSpy led(f.link.get(), &CANProcessor::qxLEDBrightnessConfirmed);
    QSignalSpy sync(f.link.get(), &CANProcessor::synchronizeBrightnessStateConfirmed);
    f.db.setAppSyncLEDsAvailable(true);
    auto sg2 = [&](quint8 percent) { f.receive(gyro::Pgn::Sg2, {0xD2, 0x04, 10, 9, 0xFF, 2, 19, percent}); };
    sg2(40);
    sg2(40);   // the same again: passed on too
    sg2(140);  // beyond 100 % reads as 100 %
    sg2(0xFF);  // not reported
    QCOMPARE(led.count(), 3);
    QCOMPARE(led.at(0).at(0).toInt(), 40);
    QCOMPARE(led.at(1).at(0).toInt(), 40);
    QCOMPARE(led.at(2).at(0).toInt(), 100);

    // The synchronisation state only when it changes.
    auto sg9 = [&](quint8 byte7) { f.receive(gyro::Pgn::Sg9, {0, 0, 0, 0, 0, 0, 9 << 2, byte7}); };
    sg9(0x10);
    sg9(0x10);
    sg9(0x00);
    sg9(0x20);  // "no change"
    QCOMPARE(sync.count(), 2);
    QCOMPARE(sync.at(0).at(0).toBool(), true);
    QCOMPARE(sync.at(1).at(0).toBool(), false);
}

void tst_CANProcessorDecode::historyIgnoredWhileClearing()
{
    GyroLinkFixture f;
    f.link->requestGyroFaultHistoryClear();
    f.receive(gyro::Pgn::Sg10, {3, 1, 12, 100, 0});
    QList<AppDatabase::OCCURED_ALARMS_T> history;
    f.db.getHistoryAlarms(history);
    QCOMPARE(history.at(1).code, quint16(255));
    QTest::qWait(gyro::kHistoryClearWindowMs + 100);
    f.receive(gyro::Pgn::Sg10, {3, 1, 12, 100, 0});
    f.db.getHistoryAlarms(history);
    QCOMPARE(history.at(1).code, quint16(12));
    QCOMPARE(history.at(1).runHours, quint16(100));
}

QTEST_GUILESS_MAIN(tst_CANProcessorDecode)
#include "tst_CANProcessorDecode.moc"
