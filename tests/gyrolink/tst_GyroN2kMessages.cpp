// The node's NMEA 2000 payloads and the received PGNs, as known byte vectors.
#include "GyroN2kMessages.h"

#include <QTest>

#include <cmath>

using namespace gyro::n2k;

namespace {
constexpr quint16 kHeader = proprietaryHeader(2045);
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }
QByteArray header() { return QByteArray::fromHex("FD") + QByteArray(1, char(kHeader >> 8)); }
} // namespace

class tst_GyroN2kMessages : public QObject {
    Q_OBJECT

private slots:
    void headerWord();
    void deviceNameFields();
    void status1StatusByte();
    void status1Angles_data();
    void status1Angles();
    void status2_data();
    void status2();
    void status3RoundsSupplyVoltage();
    void status4And13NotAvailable();
    void status14Texts_data();
    void status14Texts();
    void status10();
    void status10Description_data();
    void status10Description();
    void heartbeat();
    void receivedCommands();
};

void tst_GyroN2kMessages::headerWord()
{
    // Manufacturer code in bits 10-0, bits 12-11 set, industry group 4 in bits 15-13.
    QCOMPARE(proprietaryHeader(2045), quint16(0x9FFD));
    QCOMPARE(proprietaryHeader(0), quint16(0x9800));
    QCOMPARE(header(), hex("FD9F"));
}

void tst_GyroN2kMessages::deviceNameFields()
{
    const quint64 name = deviceName(NodeIdentity{}, 0x3FFFFF, 7);
    QCOMPARE(name & 0x1FFFFF, quint64(0x1FFFFF));
    QCOMPARE((name >> 21) & 0x7FF, quint64(2045));
    QCOMPARE((name >> 32) & 0xFF, quint64(7));
    QCOMPARE((name >> 40) & 0xFF, quint64(180));
    QCOMPARE((name >> 48) & 0xFF, quint64(80));  // class 40 in bits 7-1 of byte 6
    QCOMPARE((name >> 60) & 7, quint64(4));
    QCOMPARE(name >> 63, quint64(1));
}

void tst_GyroN2kMessages::status1StatusByte()
{
    GyroStatus1 s;
    s.operationalMode = 2;
    s.powerAvailable = true;
    s.progressBarAvailable = true;
    s.remoteStartAvailable = 1;
    s.remoteStartStatus = 0;
    s.anyActiveAlarm = true;
    const QByteArray bytes = s.encode(kHeader);
    QCOMPARE(bytes.size(), 8);
    QCOMPARE(quint8(bytes[2]), quint8(0xBF));
    QVERIFY(s.stabilisationBit());
    s.operationalMode = 7;
    s.stabilizationAvailable = false;
    QVERIFY(!s.stabilisationBit());
}

void tst_GyroN2kMessages::status1Angles_data()
{
    QTest::addColumn<double>("roll");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("1 degree") << 1.0 << hex("AF00");
    QTest::newRow("-1 degree") << -1.0 << hex("51FF");
    QTest::newRow("beyond the field") << 500.0 << hex("FF7F");
    QTest::newRow("not a number") << std::nan("") << hex("FF7F");
}

void tst_GyroN2kMessages::status1Angles()
{
    QFETCH(double, roll);
    QFETCH(QByteArray, bytes);
    GyroStatus1 s;
    s.rollDegrees = roll;
    s.angleDegrees = static_cast<float>(roll);
    const QByteArray out = s.encode(kHeader);
    QCOMPARE(out.mid(4, 2).toHex(), bytes.toHex());
    QCOMPARE(out.mid(6, 2).toHex(), bytes.toHex());
    s.rollDegrees.reset();
    QCOMPARE(s.encode(kHeader).mid(4, 2), hex("FF7F"));
}

void tst_GyroN2kMessages::status2_data()
{
    QTest::addColumn<int>("temperature");
    QTest::addColumn<float>("current");
    QTest::addColumn<QByteArray>("bytes");  // bytes 3 and 4
    QTest::newRow("25 C, -3.5 A") << 25 << -3.5f << hex("4179");
    QTest::newRow("hot and over current are clamped") << 300 << 500.0f << hex("FDFD");
    QTest::newRow("below the offsets") << -60 << -200.0f << hex("0000");
}

void tst_GyroN2kMessages::status2()
{
    QFETCH(int, temperature);
    QFETCH(float, current);
    QFETCH(QByteArray, bytes);
    GyroStatus2 s;
    s.speedMode = 1;
    s.driveTemperature = temperature;
    s.motorCurrent = current;
    s.motorSpeedPercent = 50;
    s.motorSpeed = 10000;
    const QByteArray out = s.encode(kHeader);
    QCOMPARE(out.toHex(), (header() + hex("F1") + bytes + hex("321027")).toHex());
    QCOMPARE(GyroStatus2{}.encode(kHeader).mid(3), hex("7F7FFFFFFF"));
}

void tst_GyroN2kMessages::status3RoundsSupplyVoltage()
{
    GyroStatus3 s;
    s.batteryVoltageDisplayed = 1;
    s.dialLeft = false;
    s.batteryIconSegments = 7;
    s.supplyVoltage = 12.3f;  // 122.99999 tenths: rounded, not truncated
    QCOMPARE(s.encode(kHeader).toHex(), (header() + hex("FFFFFFFF7F7B")).toHex());
    s.batteryIconSegments = 200;  // beyond the nibble: all four segments
    s.supplyVoltage = 40.0f;
    QCOMPARE(s.encode(kHeader).mid(6).toHex(), QByteArray("fffd"));
}

void tst_GyroN2kMessages::status4And13NotAvailable()
{
    GyroStatus4 s4;
    s4.runHours = 1234;
    s4.enclosureVacuum = 0x123456;  // beyond 16 bits: clamped
    QCOMPARE(s4.encode(kHeader).toHex(), (header() + hex("D204FFFFFFFF")).toHex());
    GyroStatus13 s13;
    s13.maximumSpeed = 9500;
    const QByteArray out = s13.encode(kHeader);
    QCOMPARE(out.size(), 14);
    QCOMPARE(out.mid(2).toHex(), hex("1C25FFFFFFFFFFFFFFFFFFFF").toHex());
}

void tst_GyroN2kMessages::status14Texts_data()
{
    QTest::addColumn<int>("reducedHcml");
    QTest::addColumn<QByteArray>("versionField");
    QTest::newRow("10.09") << 255 << QByteArray("10.09\0\xff\xff\xff\xff", 10);
    QTest::newRow("10.09.03") << 3 << QByteArray("10.09.03\0\xff", 10);
}

void tst_GyroN2kMessages::status14Texts()
{
    QFETCH(int, reducedHcml);
    QFETCH(QByteArray, versionField);
    GyroStatus14 s;
    s.gyroVersion = 0x0A09;
    s.reducedHcml = static_cast<quint8>(reducedHcml);
    s.inverterSoftware = QStringLiteral("INVERTER-LONG");
    s.inverterMajor = 2;
    s.inverterMinor = 5;
    s.inverterModel = 7;
    s.imuVersion = 0x030E;
    const QByteArray out = s.encode(kHeader);
    QCOMPARE(out.size(), 64);
    QCOMPARE(out.mid(4, 10), versionField);
    QCOMPARE(out.mid(14, 10), QByteArray("7.47.1\0\xff\xff\xff", 10));
    QCOMPARE(out.mid(24, 10), QByteArray("INVERTER-L"));
    QCOMPARE(out.mid(34, 10), QByteArray("2.05 / 7\0\xff", 10));
    QCOMPARE(out.mid(44, 10), QByteArray("3.14\0\xff\xff\xff\xff\xff", 10));
    QCOMPARE(out.mid(54), QByteArray(10, '\xff'));
}

void tst_GyroN2kMessages::status10()
{
    Status10ActiveFaults none;
    QCOMPARE(none.encode(kHeader).toHex(), (header() + hex("FFFFFFFF00")).toHex());
    Status10ActiveFaults s;
    s.fault = Status10ActiveFaults::Fault{40, alarmClass(30), QStringLiteral("Caf\u00e9")};
    QCOMPARE(s.encode(kHeader).toHex(), (header() + hex("8102FFFF04") + QByteArray("Caf\xe9")).toHex());
    s.fault->description = QString(400, QLatin1Char('x'));  // a fast packet holds 223 bytes
    QCOMPARE(s.encode(kHeader).size(), 223);
    QCOMPARE(alarmClass(20), quint8(0));
    QCOMPARE(alarmClass(35), quint8(1));
    QCOMPARE(alarmClass(255), quint8(15));
    QCOMPARE(alarmClass(40), quint8(2));
}

void tst_GyroN2kMessages::status10Description_data()
{
    QTest::addColumn<QString>("translated");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Latin-1 translation") << QStringLiteral("Pompe \u00e0 eau<br>arr\u00eat\u00e9e")
                                         << QStringLiteral("Pompe \u00e0 eau arr\u00eat\u00e9e");
    QTest::newRow("Japanese falls back to English") << QStringLiteral("\u30dd\u30f3\u30d7") << QStringLiteral("Pump stopped");
    QTest::newRow("markup and entities") << QStringLiteral("<b>Low</b> &amp; <i>high</i>")
                                         << QStringLiteral("Low & high");
}

void tst_GyroN2kMessages::status10Description()
{
    QFETCH(QString, translated);
    QFETCH(QString, expected);
    QCOMPARE(gyro::n2k::status10Description(translated, QStringLiteral("Pump <br/>stopped")), expected);
}

void tst_GyroN2kMessages::heartbeat()
{
    // 2 s in milliseconds, the last counter value, the rest not available.
    const Heartbeat last{2000, 252};
    QCOMPARE(last.encode(), hex("D007FCFFFFFFFFFF"));
}

void tst_GyroN2kMessages::receivedCommands()
{
    GyroCommand1 c{kHeader, 1, 1, 2};
    const QByteArray bytes = c.encode();
    const auto decoded = GyroCommand1::decode(reinterpret_cast<const quint8*>(bytes.constData()), bytes.size());
    QVERIFY(decoded);
    QCOMPARE(decoded->header, kHeader);
    QCOMPARE(decoded->command, quint8(1));
    QCOMPARE(decoded->value, quint8(2));
    QVERIFY(!GyroCommand1::decode(reinterpret_cast<const quint8*>(bytes.constData()), 4));
    const quint8 dc[] = {1, 0, 0, 81, 0, 0};
    QCOMPARE(DcDetailedStatus::decode(dc, 6)->stateOfCharge, quint8(81));
    QVERIFY(!DcDetailedStatus::decode(dc, 3));
}

QTEST_GUILESS_MAIN(tst_GyroN2kMessages)
#include "tst_GyroN2kMessages.moc"
