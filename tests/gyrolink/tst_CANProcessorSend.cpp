// The display's frames on port 0: identifier and bytes of every request, the compatibility gate, and the
// lines while can0 refuses frames.
#include "GyroLinkFixture.h"
#include "LogCapture.h"
#include "VirtualCanFaults.h"
#include "Waits.h"

#include <functional>

using Request = std::function<int(CANProcessor&)>;
// Registers the function type with Qt's metatype system so a data table can hold a callable in a
// column. A cell must have exactly its column's type, which is why the lambdas are wrapped in
// Request(...).
Q_DECLARE_METATYPE(Request)

namespace {
QByteArray bytesOf(const can_frame& f) { return QByteArray(reinterpret_cast<const char*>(f.data), f.can_dlc); }
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }
} // namespace

// A slot with a _data partner runs once per row, and each run builds its own GyroLinkFixture, so
// database values, link state and clock from one row can't reach the next.
class tst_CANProcessorSend : public QObject {
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void gate_data();
    void gate();
    void sourceAddress();
    void displayVersionAnswersRequest();
    void dc1_data();
    void dc1();
    void dc1FailuresGiveABurstOfLines();
    void historyPoll();
};

void tst_CANProcessorSend::frames_data()
{
    using M = AppDatabase::GYROOPMODE_T;
    QTest::addColumn<Request>("request");
    // The identifiers carry a u suffix because a cell of another type than its column is refused,
    // and plain 0x18FF0014 would be an int. The last byte of an identifier is the sender, 0x14
    // being the display's address 20; the two bytes before it name the message.
    QTest::addColumn<quint32>("identifier");
    QTest::addColumn<QByteArray>("data");

    // The cast lets the table pass values such as 7 that stand for no mode. The modes share the
    // upper half of byte 3: stop gives 0x3F (0011), run 0x7F (0111), stabilise on 0x5F (0101) and
    // stabilise off 0x4F (0100).
    auto mode = [](int m) { return Request([m](CANProcessor& l) { return l.requestGyroOperationalMode(M(m)); }); };
    QTest::newRow("SD1") << Request([](CANProcessor& l) { return l.sendGyroSD1(); }) << 0x18FF0014u << hex("FFFF072F0100FFFF");
    QTest::newRow("stop") << mode(0) << 0x18FF0114u << hex("F0FFFF3FFFFFFFFC");
    QTest::newRow("run") << mode(1) << 0x18FF0114u << hex("F0FFFF7FFFFFFFFF");
    QTest::newRow("stabilise on") << mode(2) << 0x18FF0114u << hex("F0FFFF5FFFFFFFFC");
    QTest::newRow("stabilise off") << mode(3) << 0x18FF0114u << hex("F0FFFF4FFFFFFFFF");
    // An unknown mode is no error: the frame still goes out and the call returns 0, but after the
    // leading F0 the bits all stay 1, so it asks for no change.
    QTest::newRow("unknown mode") << mode(7) << 0x18FF0114u << hex("F0FFFFFFFFFFFFFF");
    QTest::newRow("flywheel speed 5") << Request([](CANProcessor& l) { return l.requestGyroSpeedUpdate(5); })
                                      << 0x18FF0114u << hex("F0FFFFFFFF69FFFF");
    QTest::newRow("speed mode quiet")
        << Request([](CANProcessor& l) { return l.requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T(1)); })
        << 0x18FF0114u << hex("F0FFFFFFFFFFFF7F");
    QTest::newRow("speed mode 7 is no change")
        << Request([](CANProcessor& l) { return l.requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T(7)); })
        << 0x18FF0114u << hex("F0FFFFFFFFFFFFFF");
    // Byte 7 is shared by several two-bit fields and a request fills in just its own: speed mode
    // in bits 7-6 (0x7F), latch clear in bits 5-4 (0xDF), incursion reset in bits 3-2 (0xF7).
    // Unused fields must stay 11, or one request would carry another along.
    QTest::newRow("clear latch warning") << Request([](CANProcessor& l) { return l.requestClearLatchWarning(); })
                                         << 0x18FF0114u << hex("F0FFFFFFFFFFFFDF");
    QTest::newRow("heater relay 2 = latch clear")
        << Request([](CANProcessor& l) { return l.requestGyroHeaterRelayService(AppDatabase::GYROHEATER_T(2)); })
        << 0x18FF0114u << hex("F0FFFFFFFFFFFFDF");
    QTest::newRow("brake override")
        << Request([](CANProcessor& l) { return l.requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T(1)); })
        << 0x18FF0114u << hex("F0FFFFF7FFFFFFFF");
    QTest::newRow("glycol normal")
        << Request([](CANProcessor& l) { return l.requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T(0)); })
        << 0x18FF0114u << hex("F0FFFFFCFFFFFFFF");
    QTest::newRow("seawater override")
        << Request([](CANProcessor& l) { return l.requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T(1)); })
        << 0x18FF0114u << hex("F0FFFFFF7FFFFFFF");
    QTest::newRow("motor direction 3")
        << Request([](CANProcessor& l) { return l.requestMotorDirectionService(AppDatabase::MOTORDIRECTION_T(3)); })
        << 0x18FF0114u << hex("F0FFFFFFFDFFFFFF");
    QTest::newRow("super user 2") << Request([](CANProcessor& l) { return l.requestSuperUser(2); }) << 0x18FF0114u
                                  << hex("F0FFFFFFFBFFFFFF");
    QTest::newRow("incursion reset") << Request([](CANProcessor& l) { return l.requestResetIncursionCounts(); })
                                     << 0x18FF0114u << hex("F0FFFFFFFFFFFFF7");
    QTest::newRow("model string") << Request([](CANProcessor& l) { return l.requestGyroModelString(); })
                                  << 0x18FF0214u << hex("F003FFFFFFFFFFFF");
    // Byte 1 is 0x0C for the fault history and byte 3 is the record number. The clear request
    // below keeps 0x0C, leaves the record at FF and has 01 instead of 00 in the top bits of byte
    // 4.
    QTest::newRow("fault history 4") << Request([](CANProcessor& l) { return l.requestGyroFaultHistory(4); })
                                     << 0x18FF0214u << hex("F00CFF043FFFFFFF");
    QTest::newRow("fault history clear") << Request([](CANProcessor& l) { return l.requestGyroFaultHistoryClear(); })
                                         << 0x18FF0214u << hex("F00CFFFF7FFFFFFF");
    QTest::newRow("inverter request from address 0") << Request([](CANProcessor& l) { return l.requestGyroInfo(); })
                                                     << 0x18FF0200u << hex("0022FFFFFFFFFFFF");
    // Byte 0 is the level, 40 being 0x28. The night mode and synchronisation rows leave it at FF
    // and set their own bits in byte 1, so they don't change the brightness.
    QTest::newRow("LED 40 %") << Request([](CANProcessor& l) { return l.requestGyroLedUpdate(40); }) << 0x18FF1D14u
                              << hex("280FFFFFFFFFFFFF");
    QTest::newRow("night mode on") << Request([](CANProcessor& l) { return l.requestSynchronizeNightMode(true); })
                                   << 0x18FF1D14u << hex("FF07FFFFFFFFFFFF");
    QTest::newRow("sync off") << Request([](CANProcessor& l) { return l.requestSynchronizeBrightnessChange(false); })
                              << 0x18FF1D14u << hex("FF0CFFFFFFFFFFFF");
    QTest::newRow("engage latch") << Request([](CANProcessor& l) { return l.requestGyroEngageLatch(true); })
                                  << 0x18FF1E14u << hex("01FFFFFFFFFFFFFF");
    QTest::newRow("angle sensor calibrated")
        << Request([](CANProcessor& l) { return l.confirmAngleSensorCalibrated(true); }) << 0x18FF1E14u
        << hex("F7FFFFFFFFFFFFFF");
    QTest::newRow("angle sensor not calibrated")
        << Request([](CANProcessor& l) { return l.sendConfirmAngleSensorCalibrated(false); }) << 0x18FF1E14u
        << hex("F3FFFFFFFFFFFFFF");
    QTest::newRow("maintenance reset") << Request([](CANProcessor& l) { return l.resetMaintenanceHours(); })
                                       << 0x18FF3514u << hex("FF7FFFFFFFFFFFFF");
    QTest::newRow("integrator reset") << Request([](CANProcessor& l) { return l.resetIntegratorTerminals(); })
                                      << 0x18FF3514u << hex("FFFDFFFFFFFFFFFF");
    QTest::newRow("control box logging 2") << Request([](CANProcessor& l) { return l.triggerFerroboxLogging(2); })
                                           << 0x18FF3514u << hex("FFFFFFFFFFFFFFEF");
    // The hash is set inside the request because the link doesn't exist yet while the table is
    // filled. After the leading 05 the frame has room for the first seven of the sixteen bytes.
    QTest::newRow("display version") << Request([](CANProcessor& l) {
        l.setFirmwareHash(QByteArray::fromHex("00112233445566778899AABBCCDDEEFF"));
        return l.sendDisplayVersionPGN();
    }) << 0x18FF1F14u << hex("0500112233445566");
}

void tst_CANProcessorSend::frames()
{
    QFETCH(Request, request);
    QFETCH(quint32, identifier);
    QFETCH(QByteArray, data);
    GyroLinkFixture f;
    // The LED rows on 0x18FF1D14 need a model with LEDs, such as 9; with model 4 the request is
    // held back, as gate() shows.
    f.db.setGyroModel(AppDatabase::GYROMODEL_T(9));
    QCOMPARE(request(*f.link), 0);
    const auto frame = f.expectFrame(identifier);
    QVERIFY2(frame, "frame not sent");
    QVERIFY(frame->can_id & CAN_EFF_FLAG);
    QCOMPARE(bytesOf(*frame).toHex(' '), data.toHex(' '));
}

void tst_CANProcessorSend::gate_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<quint32>("identifier");
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<bool>("leds");
    QTest::addColumn<bool>("sent");
    const Request sd2([](CANProcessor& l) { return l.requestGyroOperationalMode(AppDatabase::GYROOPMODE_T(1)); });
    const Request sd3([](CANProcessor& l) { return l.requestGyroModelString(); });
    const Request sd4([](CANProcessor& l) { return l.requestGyroLedUpdate(50); });
    const Request sd5([](CANProcessor& l) { return l.requestGyroEngageLatch(false); });
    const Request ng5([](CANProcessor& l) { return l.resetMaintenanceHours(); });
    const Request logging([](CANProcessor& l) { return l.triggerFerroboxLogging(1); });
    const Request version([](CANProcessor& l) { return l.sendDisplayVersionPGN(); });
    // Each refusal row closes one condition and leaves the other open, so a missing frame can be
    // put down to that condition. SD4 has two rows since it needs both compatibility and LEDs.
    QTest::newRow("SD2 incompatible") << sd2 << 0x18FF0114u << false << true << false;
    QTest::newRow("SD3 incompatible") << sd3 << 0x18FF0214u << false << true << false;
    QTest::newRow("SD4 incompatible") << sd4 << 0x18FF1D14u << false << true << false;
    QTest::newRow("SD4 without LEDs") << sd4 << 0x18FF1D14u << true << false << false;
    QTest::newRow("SD5 incompatible") << sd5 << 0x18FF1E14u << false << true << false;
    QTest::newRow("NGTest5 incompatible") << ng5 << 0x18FF3514u << false << true << false;
    // Shares its identifier with the maintenance reset, which is gated: the gate belongs to the
    // request, not to the message. Both conditions are closed here, so neither may hold the frame
    // back.
    QTest::newRow("control box logging ungated") << logging << 0x18FF3514u << false << false << true;
    QTest::newRow("display version ungated") << version << 0x18FF1F14u << false << false << true;
}

void tst_CANProcessorSend::gate()
{
    QFETCH(Request, request);
    QFETCH(quint32, identifier);
    QFETCH(bool, compatible);
    QFETCH(bool, leds);
    QFETCH(bool, sent);
    GyroLinkFixture f;
    f.db.setAppIsGyroCompatible(compatible);
    f.db.setGyroModel(AppDatabase::GYROMODEL_T(leds ? 9 : 4));
    QCOMPARE(request(*f.link) == 0, sent);
    QCOMPARE(f.expectFrame(identifier, sent ? testsupport::ANSWER_WAIT_MS : 150).has_value(), sent);
}

void tst_CANProcessorSend::sourceAddress()
{
    GyroLinkFixture f;
    f.link->setSourceAddress(0x33);
    f.link->sendGyroSD1();
    QVERIFY(f.expectFrame(0x18FF0033u));
    // The inverter request keeps its fixed sender whatever the display's address.
    f.link->requestGyroInfo();
    // One call to requestGyroInfo() gives two frames, one from the configured address 0x33 and one
    // from address 0; setSourceAddress() may move only the former.
    QVERIFY(f.expectFrame(0x18FF0233u));
    QVERIFY(f.expectFrame(0x18FF0200u));
}

void tst_CANProcessorSend::displayVersionAnswersRequest()
{
    GyroLinkFixture f;
    f.link->setFirmwareHash(QByteArray::fromHex("A0A1A2A3A4A5A6A7A8A9AAABACADAEAF"));
    // Byte 0 is the node asked and byte 1 the message wanted, the same 0x1F as in 0x18FF1F14. Both
    // 0xF0 and the display's own address 20 must bring an answer.
    f.receive(gyro::Pgn::Sd5, {0x33, 0x1F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});  // for another node
    QVERIFY(!f.expectFrame(gyro::Pgn::DisplayVersion, 150));
    f.receive(gyro::Pgn::Sd5, {0xF0, 0x1F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    const auto frame = f.expectFrame(gyro::Pgn::DisplayVersion);
    QVERIFY(frame);
    QCOMPARE(bytesOf(*frame), hex("05A0A1A2A3A4A5A6"));
    f.receive(gyro::Pgn::Sd5, {20, 0x1F, 0xFF});  // addressed to the display itself, 3-byte frame
    QVERIFY(f.expectFrame(gyro::Pgn::DisplayVersion));
}

void tst_CANProcessorSend::dc1_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<QByteArray>("data");
    // With source 252 even the stored cut-off stays out of the frame. In the other rows byte 0 is
    // the charge (63 = 0x3F) and byte 1 the cut-off (25 = 0x19); age blanks the charge alone.
    QTest::newRow("no battery selected") << 252 << qint64(0) << hex("FFFFFFFFFFFFFFFF");
    QTest::newRow("fresh charge") << 7 << qint64(1000) << hex("3F19FFFFFFFFFFFF");
    QTest::newRow("stale charge") << 7 << qint64(6000) << hex("FF19FFFFFFFFFFFF");
}

void tst_CANProcessorSend::dc1()
{
    QFETCH(int, source);
    QFETCH(qint64, ageMs);
    QFETCH(QByteArray, data);
    GyroLinkFixture f;
    f.db.setBatterySourceAddress(static_cast<quint8>(source));
    f.db.setBatteryCutOff(25);
    f.db.setBatterySoc(63);
    AppDatabase::NMEA_BATTERY_SOC soc;
    soc.soc = 63;
    f.db.setNMEABatterySoc(soc);
    // The clock moves after the charge is stored, which makes the charge ageMs old when DC1 is
    // built.
    f.clock.advanceMs(ageMs);
    f.drain();
    QCOMPARE(f.link->SendGyroDC1(), 0);
    const auto frame = f.expectFrame(gyro::Pgn::Dc1);
    QVERIFY(frame);
    QCOMPARE(bytesOf(*frame).toHex(' '), data.toHex(' '));
}

void tst_CANProcessorSend::dc1FailuresGiveABurstOfLines()
{
    // DC1 goes out every second while the gyro shows the battery: a can0 that refuses frames for 1000 s
    // gives a burst of lines, then one a period, each a line of its own (no empty line after it).
    GyroLinkFixture f;
    VUZO::VirtualCanFaults refusing;
    refusing.transmitFails = true;
    QVERIFY(VUZO::VirtualCanFaults::inject("can0", refusing));
    testsupport::LogCapture log;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 1000; ++i)
        QVERIFY(f.link->SendGyroDC1() != 0);
    // The number of lines allowed grows with the real time the loop took: a loop shorter than one
    // period gives 0 + 1, so one line beyond the burst is accepted.
    const qint64 periods = clock.elapsed() / qint64(VUZO::host::LogRateLimiter::DEFAULT_PERIOD.count()) + 1;
    const QStringList found = log.linesContaining(QStringLiteral("SDDC1: Failed to send CAN frame"));
    const int lines = found.size();
    QVERIFY2(lines >= 1 && lines <= int(VUZO::host::LogRateLimiter::DEFAULT_BURST + periods),
             qPrintable(QString::number(lines)));
    for (const QString& line : found)
        QVERIFY2(!line.contains('\n'), qPrintable(line));
}

void tst_CANProcessorSend::historyPoll()
{
    // The link's own 100 ms timer polls too; every poll, whoever makes it, requests the next record.
    auto polledRecords = [](GyroLinkFixture& f) {
        QList<int> records;
        // The mask strips the flag bits that can_id also carries, or the comparison would fail.
        // Byte 1 = 0x0C picks the history requests out of the other SD3 messages, such as the
        // model string's 03.
        for (const can_frame& frame : f.drain(30))
            if ((frame.can_id & CAN_EFF_MASK) == gyro::frameIdentifier(gyro::Pgn::Sd3, 20) && frame.data[1] == 0x0C)
                records << frame.data[3];
        return records;
    };
    GyroLinkFixture f;
    f.db.setAppIsGyroConnected(true);
    f.db.setGyroHistoryFaultCount(3);
    f.drain();
    for (int i = 0; i < 5; ++i)
        f.link->requestAllHistoryAlarms();
    const QList<int> records = polledRecords(f);
    // The timer may add polls of its own, so five is a minimum. Whatever the count, the records
    // must run 0, 1, 2, 0, 1 without gap or repeat, since both callers advance the same position.
    QVERIFY(records.size() >= 5);
    for (int i = 0; i < records.size(); ++i)
        QCOMPARE(records[i], i % 3);

    // Without records the poll falls back to record 0 and stays there.
    f.db.setGyroHistoryFaultCount(0);
    // The earlier round may have left the position at record 1 or 2, so the frame of this first
    // poll is discarded unchecked and the rule is tested on the polls after it.
    f.link->requestAllHistoryAlarms();
    f.drain();
    f.link->requestAllHistoryAlarms();
    f.link->requestAllHistoryAlarms();
    for (int record : polledRecords(f))
        QCOMPARE(record, 0);
}

QTEST_GUILESS_MAIN(tst_CANProcessorSend)
#include "tst_CANProcessorSend.moc"
