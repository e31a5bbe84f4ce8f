// CAN driver on the virtual bus: frames both ways with a Python peer and between two drivers, bad input
// from the bus, injected controller faults, overruns, the thread's life, and callback removal.

#include "CanDriver.h"
#include "CanTestHelpers.h"
#include "LogRateLimiter.h"
#include "PeerProcess.h"
#include "SandboxRoot.h"
#include "VirtualCanBus.h"
#include "VirtualCanFaults.h"
#include "Waits.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

using namespace VUZO;
using cantest::CapturedStdout;
using cantest::frame;
using cantest::payload;
using cantest::Recorder;

class TestCanDriver : public QObject {
    Q_OBJECT

private slots:
    void init() { m_bus = std::make_unique<testsupport::TempCanBus>(); }
    void cleanup() { m_bus.reset(); }

    void exchangesFramesWithPythonPeer_data();
    void exchangesFramesWithPythonPeer();
    void dropsErrorAndMalformedFramesFromTheBus();
    void convertsFramesBetweenDrivers_data();
    void convertsFramesBetweenDrivers();
    void refusesInvalidTransmits_data();
    void refusesInvalidTransmits();
    void reportsInjectedBusOffAndTransmitFailure();
    void logsBusTroubleOnce();
    void floodOfMalformedFramesLogsFewLines();
    void countsOverrunsOfAFullPeer();
    void waitTimesOutOnSilenceAndOnClosedPort();
    void duplicateRegistrationDeliversTwice();
    void threadOpensPortAndStopsPromptly();

private:
    std::unique_ptr<testsupport::TempCanBus> m_bus;
};

void TestCanDriver::exchangesFramesWithPythonPeer_data() {
    QTest::addColumn<uint>("id");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<bool>("remote");
    QTest::newRow("extended, 8 bytes")
        << 0x18FF0080u << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8) << true << false;
    QTest::newRow("standard, 3 bytes") << 0x123u << QByteArray("abc") << false << false;
    QTest::newRow("extended, empty") << 0x1ABCDEFu << QByteArray() << true << false;
    QTest::newRow("remote") << 0x0CF00400u << QByteArray() << true << true;
}

void TestCanDriver::exchangesFramesWithPythonPeer() {
    QFETCH(uint, id);
    QFETCH(QByteArray, data);
    QFETCH(bool, extended);
    QFETCH(bool, remote);

    CanDriver driver(CAN_PORT_0, 250000);
    Recorder received;
    driver.addReceiveCallback(&Recorder::callback, &received);
    driver.start();
    QTRY_VERIFY_WITH_TIMEOUT(driver.isPortOpen(), testsupport::ANSWER_WAIT_MS);
    testsupport::PythonPeer peer("can_echo_peer.py", {"can0"});
    QVERIFY(peer.waitStarted());
    QVERIFY(cantest::waitForPorts(m_bus->path(), "can0", 2));

    CANMSG_T out = frame(id, data, extended, remote);
    QCOMPARE(driver.transmitMessage(&out), 0);
    QVERIFY(received.waitFor(1));
    const CANMSG_T echo = received.frames().front();
    QCOMPARE(echo.identifier, id + 1);
    QCOMPARE(bool(echo.extended), extended);
    QCOMPARE(bool(echo.remote), remote);
    QCOMPARE(payload(echo), data);
    QVERIFY(echo.timestamp > 0);
    // Callbacks of port 0 run in the driver's own thread.
    QCOMPARE(received.threads().front(), static_cast<QThread*>(&driver));
}

void TestCanDriver::dropsErrorAndMalformedFramesFromTheBus() {
    CanDriver driver(CAN_PORT_0, 250000);
    Recorder received;
    driver.addReceiveCallback(&Recorder::callback, &received);
    QCOMPARE(driver.openPort(), 0);
    testsupport::PythonPeer peer("can_echo_peer.py", {"can0"});
    QVERIFY(peer.waitStarted());
    QVERIFY(cantest::waitForPorts(m_bus->path(), "can0", 2));

    CANMSG_T trigger = frame(0x123456, "BAD");
    QCOMPARE(driver.transmitMessage(&trigger), 0);
    CANMSG_T msg;
    QCOMPARE(driver.receiveMessageWait(&msg, 5000), 0);
    QCOMPARE(msg.identifier, 0x654321u);
    QCOMPARE(payload(msg), QByteArray("after"));
    QCOMPARE(received.count(), size_t(1));
    QCOMPARE(driver.receiveMessageWait(&msg, 20), -1);
}

void TestCanDriver::convertsFramesBetweenDrivers_data() {
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<bool>("remote");
    QTest::newRow("29-bit, 8 bytes") << 0x1FFFFFFFu << 8 << true << false;
    QTest::newRow("11-bit, 3 bytes keep the rest") << 0x7FFu << 3 << false << false;
    QTest::newRow("remote, 0 bytes") << 0x100u << 0 << false << true;
}

void TestCanDriver::convertsFramesBetweenDrivers() {
    QFETCH(uint, id);
    QFETCH(int, length);
    QFETCH(bool, extended);
    QFETCH(bool, remote);

    CanDriver sender(CAN_PORT_1);
    CanDriver receiver(CAN_PORT_1);
    QCOMPARE(sender.openPort(), 0);
    QCOMPARE(receiver.openPort(), 0);
    CANMSG_T out = frame(id, QByteArray("\x10\x11\x12\x13\x14\x15\x16\x17", length), extended, remote);
    QCOMPARE(sender.transmitMessage(&out), 0);

    CANMSG_T in;
    std::memset(in.data, 0xEE, sizeof in.data);
    QCOMPARE(receiver.receiveMessageWait(&in, 2000), 0);
    QCOMPARE(in.identifier, id);
    QCOMPARE(int(in.length), length);
    QCOMPARE(bool(in.extended), extended);
    QCOMPARE(bool(in.remote), remote);
    QCOMPARE(payload(in), payload(out));
    for (int i = length; i < 8; ++i)
        QCOMPARE(in.data[i], uint8_t(0xEE));
    // The sender does not hear itself.
    QCOMPARE(sender.receiveMessage(&in), -1);
}

void TestCanDriver::refusesInvalidTransmits_data() {
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("extended");
    QTest::newRow("length 9") << 0x100u << 9 << true;
    QTest::newRow("length 255") << 0x100u << 255 << true;
    QTest::newRow("identifier over 29 bits") << 0x3FFFFFFFu << 8 << true;
    QTest::newRow("identifier over 11 bits") << 0x800u << 8 << false;
}

void TestCanDriver::refusesInvalidTransmits() {
    QFETCH(uint, id);
    QFETCH(int, length);
    QFETCH(bool, extended);

    CanDriver sender(CAN_PORT_0);
    CanDriver receiver(CAN_PORT_0);
    QCOMPARE(sender.openPort(), 0);
    QCOMPARE(receiver.openPort(), 0);
    CANMSG_T out = frame(id, QByteArray(8, '\x55'), extended);
    out.length = uint8_t(length);
    QCOMPARE(sender.transmitMessage(&out), -1);
    CANMSG_T in;
    QCOMPARE(receiver.receiveMessageWait(&in, 20), -1);
    QCOMPARE(sender.transmitMessage(nullptr), -1);
}

void TestCanDriver::reportsInjectedBusOffAndTransmitFailure() {
    CanDriver driver(CAN_PORT_1);
    Recorder sent;
    driver.addTransmitCallback(&Recorder::callback, &sent);
    QCOMPARE(driver.getPortStatus(), CAN_STATUS_STOPPED); // closed
    CANMSG_T out = frame(0x18EEFF00, "12345678");
    QCOMPARE(driver.transmitMessage(&out), -1);
    QCOMPARE(driver.openPort(), 0);
    QCOMPARE(driver.getPortStatus(), CAN_STATUS_ERROR_ACTIVE);

    VirtualCanFaults busOff;
    busOff.state = CAN_STATUS_BUS_OFF;
    QVERIFY(VirtualCanFaults::inject("can1", busOff));
    QCOMPARE(driver.getPortStatus(), CAN_STATUS_BUS_OFF);
    QCOMPARE(driver.transmitMessage(&out), -1);

    VirtualCanFaults transmitFails;
    transmitFails.transmitFails = true;
    QVERIFY(VirtualCanFaults::inject("can1", transmitFails));
    QCOMPARE(driver.getPortStatus(), CAN_STATUS_ERROR_ACTIVE);
    QCOMPARE(driver.transmitMessage(&out), -1);
    QCOMPARE(sent.count(), size_t(0));

    VirtualCanFaults::clear("can1");
    QCOMPARE(driver.transmitMessage(&out), 0);
    QCOMPARE(sent.count(), size_t(1));
    QCOMPARE(sent.threads().front(), QThread::currentThread());

    CANSTATS_T stats;
    QCOMPARE(driver.getStatistics(&stats), 0);
    QCOMPARE(stats.tx_packets, 1u);
    QCOMPARE(stats.tx_bytes, 8u);
    QCOMPARE(stats.tx_errors, 2u);
}

void TestCanDriver::logsBusTroubleOnce() {
    CanDriver driver(CAN_PORT_1);
    QCOMPARE(driver.openPort(), 0);
    CANMSG_T out = frame(0x18EEFF00, "12345678");
    CapturedStdout log;
    VirtualCanFaults busOff;
    busOff.state = CAN_STATUS_BUS_OFF;
    QVERIFY(VirtualCanFaults::inject("can1", busOff));
    for (int i = 0; i < 200; ++i)
        driver.transmitMessage(&out);
    QCOMPARE(driver.getPortStatus(), CAN_STATUS_BUS_OFF);
    VirtualCanFaults::clear("can1");
    const int sentAgain = driver.transmitMessage(&out);
    const QList<QByteArray> lines = log.take("can1: ");

    QCOMPARE(sentAgain, 0);
    QCOMPARE(lines.count("can1: controller bus-off, was error-active"), 1);
    QCOMPARE(lines.count("can1: controller error-active, was bus-off"), 1);
    const auto refused = std::count_if(lines.cbegin(), lines.cend(), [](const QByteArray& line) {
        return line.startsWith("can1: a frame could not be sent (") && line.contains("controller bus-off");
    });
    QVERIFY2(refused >= 1 && refused < 10, lines.join('\n').constData()); // 200 refusals, a few lines
    QCOMPARE(lines.last(), QByteArray("can1: frames are sent again, 200 refused before"));
}

void TestCanDriver::floodOfMalformedFramesLogsFewLines() {
    CanDriver driver(CAN_PORT_0);
    Recorder received;
    driver.addReceiveCallback(&Recorder::callback, &received);
    QCOMPARE(driver.openPort(), 0);
    const QStringList sockets = QDir(m_bus->path() + "/can0").entryList({"*.sock"}, QDir::System);
    QCOMPARE(sockets.size(), 1);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(m_bus->path() + "/can0/" + sockets.first());
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int sender = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    QVERIFY(sender >= 0);

    constexpr int kBadFrames = 100000;
    CapturedStdout log;
    QElapsedTimer clock;
    clock.start();
    driver.start();
    can_frame bad{};
    bad.can_id = 0x123 | CAN_EFF_FLAG;
    bad.len = 15;
    int sent = 0;
    for (int i = 0; i < kBadFrames; ++i) // blocks while the driver's queue is full: none is lost
        sent += ::sendto(sender, &bad, sizeof bad, 0, reinterpret_cast<sockaddr*>(&address),
                         sizeof address) == ssize_t(sizeof bad);
    can_frame good = bad;
    good.len = 1;
    sent += ::sendto(sender, &good, sizeof good, 0, reinterpret_cast<sockaddr*>(&address), sizeof address) ==
            ssize_t(sizeof good);
    const bool goodArrived = received.waitFor(1, 30000); // so every bad one has been read before it
    const qint64 elapsedMs = clock.elapsed();
    driver.stop();
    ::close(sender);
    const QList<QByteArray> lines = log.take("can0: dropped a received frame");

    QCOMPARE(sent, kBadFrames + 1);
    QVERIFY(goodArrived);
    // A burst, then at most one line per period of the limiter.
    const qint64 bound = VUZO::host::LogRateLimiter::DEFAULT_BURST +
                         elapsedMs / VUZO::host::LogRateLimiter::DEFAULT_PERIOD.count() + 1;
    QVERIFY2(!lines.isEmpty() && lines.size() <= bound, lines.join('\n').constData());
    QCOMPARE(lines.first(), QByteArray("can0: dropped a received frame with length 15"));
}

void TestCanDriver::countsOverrunsOfAFullPeer() {
    // A peer that never reads: its queue fills and it loses frames, which the sender counts.
    vcan::VirtualCanSocket sleeper;
    QVERIFY(sleeper.open("can0"));
    CanDriver driver(CAN_PORT_0);
    QCOMPARE(driver.openPort(), 0);
    CANMSG_T out = frame(0x100, "x");
    for (int i = 0; i < 5000; ++i)
        QCOMPARE(driver.transmitMessage(&out), 0);
    CANSTATS_T stats;
    QCOMPARE(driver.getStatistics(&stats), 0);
    QVERIFY2(stats.tx_errors > 0, "a full peer queue must count as lost frames");
    QCOMPARE(stats.tx_packets, 5000u);

    // The peer still holds what fitted; nothing was corrupted.
    can_frame raw{};
    QVERIFY(sleeper.receive(raw));
    QCOMPARE(raw.can_id, 0x100u | CAN_EFF_FLAG);
}

void TestCanDriver::waitTimesOutOnSilenceAndOnClosedPort() {
    CanDriver driver(CAN_PORT_0);
    CANMSG_T msg;
    QCOMPARE(driver.receiveMessageWait(&msg, 1000), -1); // closed: at once
    QCOMPARE(driver.receiveMessage(&msg), -1);
    QCOMPARE(driver.openPort(), 0);
    QCOMPARE(driver.openPort(), 0); // already open: nothing changes
    QCOMPARE(driver.receiveMessageWait(&msg, 0), -1);
    QCOMPARE(driver.receiveMessageWait(&msg, 30), -1);
    QCOMPARE(driver.receiveMessageWait(nullptr, 30), -1);
    QCOMPARE(driver.closePort(), 0);
    QCOMPARE(driver.closePort(), 0);
    QVERIFY(!driver.isPortOpen());
}

void TestCanDriver::duplicateRegistrationDeliversTwice() {
    CanDriver sender(CAN_PORT_0);
    CanDriver receiver(CAN_PORT_0);
    Recorder received;
    receiver.addReceiveCallback(&Recorder::callback, &received);
    receiver.addReceiveCallback(&Recorder::callback, &received);
    QCOMPARE(sender.openPort(), 0);
    QCOMPARE(receiver.openPort(), 0);
    CANMSG_T out = frame(0x200, "dup");
    QCOMPARE(sender.transmitMessage(&out), 0);
    CANMSG_T in;
    QCOMPARE(receiver.receiveMessageWait(&in, 2000), 0);
    QCOMPARE(received.count(), size_t(2));

    receiver.removeReceiveCallback(&Recorder::callback);
    QCOMPARE(sender.transmitMessage(&out), 0);
    QCOMPARE(receiver.receiveMessageWait(&in, 2000), 0);
    QCOMPARE(received.count(), size_t(2));
}

void TestCanDriver::threadOpensPortAndStopsPromptly() {
    auto driver = std::make_unique<CanDriver>(CAN_PORT_0);
    driver->start();
    // No bit rate: the port stays closed and the loop idles.
    QTest::qWait(30);
    QVERIFY(!driver->isPortOpen());
    driver->stop();
    QVERIFY(driver->isFinished());

    QCOMPARE(driver->setBitrate(250000), -1); // closed: stored for the thread's open
    driver->start();
    QTRY_VERIFY_WITH_TIMEOUT(driver->isPortOpen(), testsupport::ANSWER_WAIT_MS);
    QElapsedTimer timer;
    timer.start();
    driver.reset();
    QVERIFY2(timer.elapsed() < testsupport::ANSWER_WAIT_MS, "destroying a running driver must end its loop");
}

QTEST_GUILESS_MAIN(TestCanDriver)
#include "tst_candriver.moc"
