// Connection watchdog, service tool and control box expiry, remote start, and the NMEA 2000 node's
// life cycle and commands, with a hand-moved clock and a recording stack.
#include "GyroLinkFixture.h"
#include "LogCapture.h"
#include "LogRateLimiter.h"
#include "Waits.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using gyro::n2k::Pgn;

namespace {
// One SG3 frame marks the gyro as connected. SG1 carries the model text, filled up with zeros. SG2
// begins with a number, low byte first: 0xD2, 0x04 is 0x04D2 = 1234, which turns up later in the
// model id QXM1-192-1234.
const std::vector<quint8> kSg3{0x10, 0, 0, 0, 0, 0, 0, 0};
const std::vector<quint8> kSg1{'M', '1', 0, 0, 0, 0, 0xFF, 0xFF};
const std::vector<quint8> kSg2{0xD2, 0x04, 10, 9, 0xFF, 2, 19, 0xFF};

// Encodes a command with the header of a default NodeIdentity, which the link accepts as its own,
// and interface version 1 unless a test wants a mismatch. In the tests below cmd 1 is power, 2
// stabilise, 3 flywheel speed and 17 the dial side.
QByteArray command(quint8 cmd, quint8 value, quint8 version = 1)
{
    gyro::n2k::GyroCommand1 c{gyro::n2k::proprietaryHeader(gyro::n2k::NodeIdentity{}.manufacturerCode), version, cmd,
                              value};
    return c.encode();
}

// Hands the bytes straight to the handler registered with the recording stack, as if node 42 had
// sent them. Several tests do this without starting the node, so commands must not depend on it
// running. The call is direct, and its effects on the database can be read right after it.
void deliver(GyroLinkFixture& f, const QByteArray& bytes)
{
    f.stack->handler->onGyroCommand(42, reinterpret_cast<const quint8*>(bytes.constData()), bytes.size());
}
} // namespace

// The fixture's clock moves only when a test moves it, while the link's timers run in real time.
// Hence the pattern of these tests: advance the clock past a limit, then let the event loop run,
// with qWait or a QTRY_ macro, until the next tick notices.
class tst_CANProcessorSupervision : public QObject {
    Q_OBJECT

private slots:
    void connectionLossAndReturn();
    void repeatedLossReportMovesNothing();
    void serviceToolExpires();
    void controlBoxExpires();
    void remoteStartEndsAfterTwoHours();
    void nodeStartsFromIdentityInGuiThread();
    void nodeStartRetriedAfterFailure();
    void configureAndStartUsesStoredIdentity();
    void statusPublishedOnTimers();
    void heartbeatCounterWraps();
    void powerCommands_data();
    void powerCommands();
    void otherCommands();
    void floodsOfFramesGiveABurstOfLines_data();
    void floodsOfFramesGiveABurstOfLines();
    void requestsGiveABurstOfLines_data();
    void requestsGiveABurstOfLines();
    void statusRequestsAnswered();
};

void tst_CANProcessorSupervision::connectionLossAndReturn()
{
    GyroLinkFixture f;
    QSignalSpy defer(f.link.get(), &CANProcessor::DeferEnclosureVacuum);
    QCOMPARE(f.value<bool>(&AppDatabase::getAppIsGyroConnected), false);
    f.receive(gyro::Pgn::Sg3, kSg3);
    QCOMPARE(f.value<bool>(&AppDatabase::getAppIsGyroConnected), true);
    QCOMPARE(f.value<unsigned char>(&AppDatabase::getRemoteStartAvailable), 1);
    QCOMPARE(defer.count(), 1);
    // A repeated frame on a live connection must not signal again: DeferEnclosureVacuum belongs to
    // the change from disconnected to connected.
    f.receive(gyro::Pgn::Sg3, kSg3);
    QCOMPARE(defer.count(), 1);

    // Identity arrives: the node starts; then the gyro falls silent.
    f.receive(gyro::Pgn::Sg1, kSg1);
    f.receive(gyro::Pgn::Sg2, kSg2);
    QTRY_VERIFY_WITH_TIMEOUT(f.link->isNMEA2KStarted(), testsupport::ANSWER_WAIT_MS);
    // 2900 ms stays within the time-out and the further 200 ms pass it, 3100 in total since the
    // last frame. The real wait of 1100 ms between them lets the watchdog, which looks every
    // second, run at least once and show that it doesn't fire early.
    f.clock.advanceMs(2900);
    QTest::qWait(1100);  // a watchdog tick within the time-out changes nothing
    QCOMPARE(f.value<bool>(&AppDatabase::getAppIsGyroConnected), true);
    f.clock.advanceMs(200);
    QTRY_COMPARE_WITH_TIMEOUT(f.value<bool>(&AppDatabase::getAppIsGyroConnected), false,
                              testsupport::ANSWER_WAIT_MS);
    // Losing the gyro takes the node down with it and empties the model text the node was started
    // from. The stop is waited for on its own, as it may come later than the connected flag.
    QTRY_VERIFY_WITH_TIMEOUT(!f.link->isNMEA2KStarted(), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(f.value<QString>(&AppDatabase::getGyroModelString), QString());
    QCOMPARE(f.value<unsigned char>(&AppDatabase::getRemoteStartAvailable), 0);
    QVERIFY(f.stack->stops >= 1);
    QList<AppDatabase::ACTIVE_ALARMS_T> alarms;
    f.db.getActiveAlarms(alarms);
    QCOMPARE(alarms.size(), 1);
    QCOMPARE(alarms[0].code, quint16(251));

    // It returns: connected again and the vacuum display is deferred again.
    f.receive(gyro::Pgn::Sg3, kSg3);
    QCOMPARE(f.value<bool>(&AppDatabase::getAppIsGyroConnected), true);
    QCOMPARE(defer.count(), 2);
}

void tst_CANProcessorSupervision::repeatedLossReportMovesNothing()
{
    GyroLinkFixture f;
    f.receive(gyro::Pgn::Sg3, kSg3);
    QCOMPARE(f.value<bool>(&AppDatabase::getPowerAvailable), true);
    QSignalSpy notes(&f.store, &VUZO::DatabaseService::onNotify);
    f.clock.advanceMs(gyro::kConnectionTimeoutMs + 1);
    QTRY_COMPARE_WITH_TIMEOUT(f.value<bool>(&AppDatabase::getAppIsGyroConnected), false,
                              testsupport::ANSWER_WAIT_MS);
    auto count = [&notes](const QString& key) {
        return int(std::count_if(notes.cbegin(), notes.cend(),
                                 [&key](const QList<QVariant>& n) { return n.at(0) == key; }));
    };
    QCOMPARE(count(AppDatabase::powerAvailable), 1);
    QCOMPARE(f.value<bool>(&AppDatabase::getPowerAvailable), false);

    // While the gyro stays silent the watchdog reports the loss every second: a stale value written
    // meanwhile is reset again, and nothing else moves, power availability above all.
    for (int report = 0; report < 2; ++report) {
        // Each pass covers one further loss report. Writing 4200 gives the first notification and
        // the reset to 0 the second; a third would mean that the report had moved some other item
        // as well.
        notes.clear();
        f.db.setGyroMotorSpeed(4200u);
        QTRY_COMPARE_WITH_TIMEOUT(f.value<unsigned int>(&AppDatabase::getGyroMotorSpeed), 0u,
                                  testsupport::ANSWER_WAIT_MS);
        QCOMPARE(notes.count(), 2);
        QCOMPARE(count(AppDatabase::gyroMotorSpeed), 2);
        QCOMPARE(f.value<bool>(&AppDatabase::getPowerAvailable), false);
    }
}

void tst_CANProcessorSupervision::serviceToolExpires()
{
    GyroLinkFixture f;
    QVERIFY(!f.link->hasServiceToolTimedout());  // never seen is never expired
    f.receive(gyro::Pgn::Sg28, {0xE8, 0x33, 0x12, 0x64, 0x80, 0x0F, 0x0A, 0xE0});
    QCOMPARE(f.value<bool>(&AppDatabase::getServiceToolPresent), true);
    // The limit is exclusive: after exactly 10000 ms of silence the tool still counts as present,
    // after 10001 it doesn't. No events are processed before the direct query, so the link's timer
    // can't have cleared the tool first.
    f.clock.advanceMs(10000);
    QVERIFY(!f.link->hasServiceToolTimedout());
    f.clock.advanceMs(1);
    QVERIFY(f.link->hasServiceToolTimedout());
    QTRY_COMPARE_WITH_TIMEOUT(f.value<bool>(&AppDatabase::getServiceToolSupported), false,
                              testsupport::ANSWER_WAIT_MS);
    QCOMPARE(f.value<bool>(&AppDatabase::getServiceToolPresent), false);
    QCOMPARE(f.value<float>(&AppDatabase::getDriveCurrent), 0.0f);
    // Once the timer has cleared the tool's values the state is back to never seen, so the query
    // is false again and the expiry isn't reported over and over.
    QVERIFY(!f.link->hasServiceToolTimedout());
}

void tst_CANProcessorSupervision::controlBoxExpires()
{
    GyroLinkFixture f;
    // The log frame from address 0x42 comes first because it makes that sender known as the
    // control box; version frames are taken only from a known one. Bytes 2 to 4 of the version
    // frame, here 1, 2 and 3, become the text 1.2.3.
    f.receive(gyro::Pgn::FxNmeaLog1, {}, 0x42);
    f.receive(gyro::Pgn::Sd1, {0xFF, 0xFF, 1, 2, 3, 0}, 0x42);
    QCOMPARE(f.value<QString>(&AppDatabase::getFx1Version), QStringLiteral("1.2.3"));
    f.clock.advanceMs(10001);
    QTRY_COMPARE_WITH_TIMEOUT(f.value<QString>(&AppDatabase::getFx1Version), QString(),
                              testsupport::ANSWER_WAIT_MS);
    QCOMPARE(f.value<unsigned char>(&AppDatabase::getCanLoggerStatus), 3);
    // Forgotten: its version frames are no longer taken.
    f.receive(gyro::Pgn::Sd1, {0xFF, 0xFF, 1, 2, 3, 0}, 0x42);
    QCOMPARE(f.value<QString>(&AppDatabase::getFx1Version), QString());
}

void tst_CANProcessorSupervision::remoteStartEndsAfterTwoHours()
{
    GyroLinkFixture f;
    // Power command value 2, the remote start, is taken only while remote start is marked
    // available.
    f.db.setRemoteStartAvailable(1);
    deliver(f, command(1, 2));
    QVERIFY(f.link->isRemoteStartActive());
    f.clock.advanceMs(gyro::kRemoteStartMaxMs);
    QTest::qWait(3 * GyroLinkFixture::kRemoteStartCheckMs);  // checks at exactly two hours keep it
    QVERIFY(f.link->isRemoteStartActive());
    f.clock.advanceMs(1);
    QTRY_VERIFY_WITH_TIMEOUT(!f.link->isRemoteStartActive(), testsupport::ANSWER_WAIT_MS);
}

void tst_CANProcessorSupervision::nodeStartsFromIdentityInGuiThread()
{
    GyroLinkFixture f(0x1ABCDE);
    f.receive(gyro::Pgn::Sg2, kSg2);  // no model string yet: no start
    QTest::qWait(20);
    QCOMPARE(f.stack->starts, 0);
    f.receive(gyro::Pgn::Sg1, kSg1);
    f.receive(gyro::Pgn::Sg2, kSg2);
    QCOMPARE(f.stack->starts, 0);  // queued into the GUI thread
    QTRY_COMPARE_WITH_TIMEOUT(f.stack->starts, 1, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(f.stack->product.modelId, QStringLiteral("QXM1-192-1234"));
    QCOMPARE(f.stack->product.modelVersion, QStringLiteral("M1"));
    QCOMPARE(f.stack->product.softwareVersion, QStringLiteral("7.47.1"));
    // The serial code is the unique number in decimal, 0x1ABCDE = 1752286. The same number fills
    // the low 21 bits of the node's name, which the mask 0x1FFFFF picks out.
    QCOMPARE(f.stack->product.modelSerialCode, QString::number(0x1ABCDE));
    QCOMPARE(f.stack->name & 0x1FFFFF, quint64(0x1ABCDE));
    f.receive(gyro::Pgn::Sg2, kSg2);
    QTest::qWait(20);
    QCOMPARE(f.stack->starts, 1);
}

void tst_CANProcessorSupervision::nodeStartRetriedAfterFailure()
{
    GyroLinkFixture f;
    f.receive(gyro::Pgn::Sg3, kSg3);  // connected: the watchdog leaves the gyro items alone
    f.stack->startSucceeds = false;
    f.receive(gyro::Pgn::Sg1, kSg1);
    f.receive(gyro::Pgn::Sg2, kSg2);
    // The stack counts attempts, so the failed start also makes 1. No frame arrives after
    // startSucceeds is set to true, so the second attempt must come from the link itself.
    QTRY_COMPARE_WITH_TIMEOUT(f.stack->starts, 1, testsupport::ANSWER_WAIT_MS);
    QVERIFY(!f.link->isNMEA2KStarted());
    f.stack->startSucceeds = true;
    QTRY_COMPARE_WITH_TIMEOUT(f.stack->starts, 2, testsupport::ANSWER_WAIT_MS);
    QVERIFY(f.link->isNMEA2KStarted());
}

void tst_CANProcessorSupervision::configureAndStartUsesStoredIdentity()
{
    GyroLinkFixture f;
    QVERIFY(!f.link->configureAndStartNMEA2K());
    QCOMPARE(f.stack->starts, 0);
    // The stored text may end in zero characters, as SG1 fills the model up with them; they have
    // to be cut off, or the model id and version would carry them along. The first group of the
    // stored serial is widened, 192 becoming 0192.
    f.db.setGyroModelString(QStringLiteral("M1") + QString(4, QChar(0)));
    f.db.setGyroSerial(QStringLiteral("192-1234"));
    QVERIFY(f.link->configureAndStartNMEA2K());
    QCOMPARE(f.stack->product.modelId, QStringLiteral("QXM1-0192-1234"));
    QCOMPARE(f.stack->product.modelVersion, QStringLiteral("M1"));
}

void tst_CANProcessorSupervision::statusPublishedOnTimers()
{
    GyroLinkFixture f;
    f.receive(gyro::Pgn::Sg3, kSg3);  // connected: the watchdog leaves the gyro items alone
    f.db.setGyroModelString(QStringLiteral("M1"));
    QVERIFY(f.link->configureAndStartNMEA2K());
    f.db.setGyroOperationalMode(AppDatabase::GYROOPMODE_T(2));
    // One degree is 0.0174533 rad, which in units of 0.0001 rad rounds to 175 = 0x00AF, so bytes 4
    // and 5 hold AF 00, low byte first.
    f.db.setBoatRollAngle(1.0);
    f.db.setActiveAlarms(2, 12, 40, 0, 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(f.stack->last(Pgn::GyroStatus1), testsupport::ANSWER_WAIT_MS);
    const QByteArray status1 = *f.stack->last(Pgn::GyroStatus1);
    QCOMPARE(quint8(status1[2]) & 0x8E, 0x8E);  // running, stabilising (bits 1-3) and an alarm (bit 7)
    QCOMPARE(status1.mid(4, 2), QByteArray::fromHex("AF00"));
    QCOMPARE(f.value<bool>(&AppDatabase::getStabilizationAvailable), true);
    QTRY_VERIFY_WITH_TIMEOUT(f.stack->last(Pgn::Status10ActiveFaults), testsupport::ANSWER_WAIT_MS);
    const QByteArray faults = *f.stack->last(Pgn::Status10ActiveFaults);
    // The fault code sits in the upper 12 bits of bytes 2 and 3, low byte first, above a four-bit
    // field. Code 40 is 0x028, so the two bytes form 0x028n with n the lower field, and the shift
    // by 4 leaves 40.
    QCOMPARE((quint8(faults[2]) | quint8(faults[3]) << 8) >> 4, 40);
    QTRY_VERIFY_WITH_TIMEOUT(f.stack->last(Pgn::GyroStatus2), testsupport::ANSWER_WAIT_MS);
}

void tst_CANProcessorSupervision::heartbeatCounterWraps()
{
    GyroLinkFixture f;
    f.db.setGyroModelString(QStringLiteral("M1"));
    QVERIFY(f.link->configureAndStartNMEA2K());
    // The counter runs from 0 to 252, so one full sequence of calls ends on 252 and the next call
    // starts again at 0. The loop doesn't run the event loop, so the timer's own beats can't shift
    // the count.
    for (int i = 0; i < gyro::n2k::Heartbeat::kSequenceCount; ++i)
        f.link->NMEA2K_SendHeartbeat();
    QCOMPARE(quint8(f.stack->last(Pgn::Heartbeat)->at(2)), quint8(252));
    f.link->NMEA2K_SendHeartbeat();
    QCOMPARE(quint8(f.stack->last(Pgn::Heartbeat)->at(2)), quint8(0));
    // A heartbeat request is answered with the next heartbeat, and the timer's beat continues after it.
    f.stack->handler->onStatusRequested(Pgn::Heartbeat);
    QCOMPARE(quint8(f.stack->last(Pgn::Heartbeat)->at(2)), quint8(1));
    f.link->NMEA2K_SendHeartbeat();
    QCOMPARE(quint8(f.stack->last(Pgn::Heartbeat)->at(2)), quint8(2));
}

void tst_CANProcessorSupervision::powerCommands_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("remoteStartAvailable");
    QTest::addColumn<QByteArray>("sd2");  // empty: nothing sent
    QTest::addColumn<int>("signalled");   // -1: no signal
    QTest::addColumn<int>("remoteStartStatus");
    // The signal's value is not the command's: command 1 (on) is signalled as 0 and command 0
    // (off) as 1, while remote start is 2 in both. Byte 7 tells a plain start from a remote one:
    // its two low bits are 00 in FC and 01 in FD.
    QTest::newRow("power on") << 1 << 1 << QByteArray::fromHex("F0FFFF7FFFFFFFFC") << 0 << 0;
    QTest::newRow("power off") << 0 << 1 << QByteArray::fromHex("F0FFFF3FFFFFFFFC") << 1 << 0;
    QTest::newRow("remote start") << 2 << 1 << QByteArray::fromHex("F0FFFF7FFFFFFFFD") << 2 << 1;
    // A remote start while unavailable and an unknown value are both refused whole: no frame, no
    // signal and no change of status.
    QTest::newRow("remote start unavailable") << 2 << 0 << QByteArray() << -1 << 0;
    QTest::newRow("value 3") << 3 << 1 << QByteArray() << -1 << 0;
}

void tst_CANProcessorSupervision::powerCommands()
{
    QFETCH(int, value);
    QFETCH(int, remoteStartAvailable);
    QFETCH(QByteArray, sd2);
    QFETCH(int, signalled);
    QFETCH(int, remoteStartStatus);
    GyroLinkFixture f;
    QSignalSpy commands(f.link.get(), &CANProcessor::NMEA2K_gyro_command);
    f.db.setRemoteStartAvailable(static_cast<unsigned char>(remoteStartAvailable));
    f.drain();
    deliver(f, command(1, static_cast<quint8>(value)));
    const auto frame = f.expectFrame(gyro::Pgn::Sd2, sd2.isEmpty() ? 100 : testsupport::ANSWER_WAIT_MS);
    QCOMPARE(frame.has_value(), !sd2.isEmpty());
    if (frame)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(frame->data), 8).toHex(' '), sd2.toHex(' '));
    QCOMPARE(commands.count(), signalled < 0 ? 0 : 1);
    if (signalled >= 0)
        QCOMPARE(commands.at(0).at(0).toInt(), signalled);
    QCOMPARE(f.value<unsigned char>(&AppDatabase::getRemoteStartStatus), remoteStartStatus);
    QCOMPARE(f.link->isRemoteStartActive(), remoteStartStatus == 1);
}

void tst_CANProcessorSupervision::floodsOfFramesGiveABurstOfLines_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("dcStatus"); // a battery report rather than a command
    QTest::addColumn<QString>("line");  // in every line it gave
    QTest::newRow("short commands") << command(1, 1).left(3) << false << "GyroCommand_1 of 3 bytes dropped";
    QTest::newRow("short battery reports")
        << QByteArray(2, '\0') << true << "DC Detailed Status of 2 bytes dropped";
    // Well-formed commands that act on nothing (not stabilising; no such speed mode) log all the same.
    QTest::newRow("stabilise commands") << command(2, 1) << false << "Stabilize Request";
    QTest::newRow("flywheel speed commands") << command(3, 2) << false << "Flywheel Speed request";
}

void tst_CANProcessorSupervision::floodsOfFramesGiveABurstOfLines()
{
    // Any node on the NMEA 2000 network can send 10,000 such frames: a burst of lines, then one a period.
    QFETCH(QByteArray, frame);
    QFETCH(bool, dcStatus);
    QFETCH(QString, line);
    GyroLinkFixture f;
    testsupport::LogCapture log;
    QElapsedTimer clock;
    clock.start();
    const auto* bytes = reinterpret_cast<const quint8*>(frame.constData());
    for (int i = 0; i < 10000; ++i) {
        if (dcStatus)
            f.stack->handler->onDcDetailedStatus(42, bytes, frame.size());
        else
            f.stack->handler->onGyroCommand(42, bytes, frame.size());
    }
    // The allowance follows the real time taken: elapsed time divided by the period, rounded down,
    // plus one, is how many lines may follow the burst. Requiring at least one line keeps the test
    // from passing when nothing is logged at all.
    const qint64 periods = clock.elapsed() / qint64(VUZO::host::LogRateLimiter::DEFAULT_PERIOD.count()) + 1;
    const int lines = log.linesContaining(line).size();
    QVERIFY2(lines >= 1 && lines <= int(VUZO::host::LogRateLimiter::DEFAULT_BURST + periods),
             qPrintable(QString::number(lines)));
}

void tst_CANProcessorSupervision::requestsGiveABurstOfLines_data()
{
    QTest::addColumn<bool>("compatible");
    QTest::addColumn<int>("request"); // 0 a fault history record, 1 engage the latch, 2 synchronise the LEDs
    QTest::addColumn<QString>("line");
    QTest::newRow("stopped by the gate") << false << 0 << "SD3 : not compatible, skipping";
    QTest::newRow("latch engaged") << true << 1 << "Sending SD5 Engage Latch status";
    QTest::newRow("LEDs synchronised") << true << 2 << "Sending SD4 Level FF, Synch Enabled true";
}

void tst_CANProcessorSupervision::requestsGiveABurstOfLines()
{
    // Requests reach the link from the network too, as often as a client likes: the lines that say what
    // became of each pass at a limited rate.
    QFETCH(bool, compatible);
    QFETCH(int, request);
    QFETCH(QString, line);
    GyroLinkFixture f;
    f.db.setAppIsGyroCompatible(compatible);
    testsupport::LogCapture log;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 2000; ++i) {
        if (request == 0)
            QCOMPARE(f.link->requestGyroFaultHistory(1), -1);
        else if (request == 1)
            f.link->requestGyroEngageLatch(true);
        else
            f.link->requestSynchronizeBrightnessChange(true);
    }
    const qint64 periods = clock.elapsed() / qint64(VUZO::host::LogRateLimiter::DEFAULT_PERIOD.count()) + 1;
    const int lines = log.linesContaining(line).size();
    QVERIFY2(lines >= 1 && lines <= int(VUZO::host::LogRateLimiter::DEFAULT_BURST + periods),
             qPrintable(QString::number(lines)));
}

void tst_CANProcessorSupervision::otherCommands()
{
    GyroLinkFixture f;
    // Wrong interface version: only the version is recorded.
    deliver(f, command(17, 0, 2));
    // Command 17 with value 0 would toggle the dial side, so an unchanged dial shows that the
    // command was dropped for its version.
    QCOMPARE(f.value<unsigned char>(&AppDatabase::getComInterfaceMajorVer), 2);
    QCOMPARE(f.value<bool>(&AppDatabase::getIsDialLeft), true);
    // Dial side: value 0 toggles, value 1 does nothing.
    deliver(f, command(17, 0));
    QCOMPARE(f.value<bool>(&AppDatabase::getIsDialLeft), false);
    deliver(f, command(17, 1));
    QCOMPARE(f.value<bool>(&AppDatabase::getIsDialLeft), false);
    deliver(f, command(17, 0));
    QCOMPARE(f.value<bool>(&AppDatabase::getIsDialLeft), true);
    // Stabilise off while stabilising.
    f.db.setGyroOperationalMode(AppDatabase::GYROOPMODE_T(2));
    f.drain();
    deliver(f, command(2, 0));
    auto frame = f.expectFrame(gyro::Pgn::Sd2);
    QVERIFY(frame);
    QCOMPARE(int(frame->data[3]), 0x4F);
    // Flywheel speed mode 1.
    deliver(f, command(3, 1));
    frame = f.expectFrame(gyro::Pgn::Sd2);
    QVERIFY(frame);
    QCOMPARE(int(frame->data[7]), 0x7F);
    // A foreign header is ignored altogether.
    QByteArray foreign = command(17, 0);
    // The header no longer matches the node's own. The command is again the toggle, so the dial
    // would turn false if it were let through; the shortened message below relies on the same
    // check.
    foreign[0] = 0x12;
    deliver(f, foreign);
    QCOMPARE(f.value<bool>(&AppDatabase::getIsDialLeft), true);
    // A short message is dropped.
    deliver(f, command(17, 0).left(3));
    QCOMPARE(f.value<bool>(&AppDatabase::getIsDialLeft), true);
}

void tst_CANProcessorSupervision::statusRequestsAnswered()
{
    GyroLinkFixture f;
    f.receive(gyro::Pgn::Sg3, kSg3);  // connected: the watchdog leaves the gyro items alone
    f.db.setGyroModelString(QStringLiteral("M1"));
    QVERIFY(f.link->configureAndStartNMEA2K());
    f.db.setGyroRunHours(1234);
    // The request is answered inside the call, so the message can be read without waiting. Run
    // hours 1234 are 0x04D2, sent low byte first as D2 04.
    f.stack->handler->onStatusRequested(Pgn::GyroStatus4);
    QCOMPARE(f.stack->last(Pgn::GyroStatus4)->mid(2, 2), QByteArray::fromHex("D204"));
    f.stack->handler->onStatusRequested(Pgn::Status10ActiveFaults);
    QCOMPARE(f.stack->last(Pgn::Status10ActiveFaults)->size(), 7);
    f.stack->handler->onStatusRequested(Pgn::GyroStatus14);
    QCOMPARE(f.stack->last(Pgn::GyroStatus14)->size(), 64);
}

QTEST_GUILESS_MAIN(tst_CANProcessorSupervision)
#include "tst_CANProcessorSupervision.moc"
