// Opening, closing and reconfiguring a port, seen from the back end: which controller calls an operation
// makes, what a failure leaves behind, and how received raw frames are filtered. Also the device back end
// in a desktop build, which must refuse to touch the machine's interfaces.

#include "CanBackend.h"
#include "CanDriver.h"
#include "CanTestHelpers.h"
#include "SandboxRoot.h"
#include "SocketCanBackend.h"
#include "VirtualCanFaults.h"

#include <QtTest>

#include <cerrno>
#include <deque>
#include <functional>
#include <linux/can/error.h>
#include <memory>
#include <optional>
#include <sys/eventfd.h>
#include <unistd.h>

using namespace VUZO;
using cantest::frame;

namespace {

/// Records controller calls; frames queued in `incoming` make its descriptor readable.
struct FakeState {
    QStringList calls;
    bool failOpenSocket = false;
    bool failSetBitrate = false;
    bool failGetState = false;
    std::deque<can_frame> incoming;
    std::vector<can_frame> written;
};

class FakeCanBackend : public CanBackend {
public:
    explicit FakeCanBackend(FakeState& state) : s(state), m_event(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    ~FakeCanBackend() override { ::close(m_event); }

    int stopInterface() override { return record("stop"); }
    int startInterface() override { return record("start"); }
    int setBitrate(uint32_t bitrate) override {
        record(QStringLiteral("bitrate %1").arg(bitrate));
        if (s.failSetBitrate) {
            errno = EINVAL;
            return -1;
        }
        m_timing = CANBITTIMING_T{};
        m_timing.bitrate = bitrate;
        return 0;
    }
    int setBitTiming(const CANBITTIMING_T& timing) override {
        m_timing = timing;
        return record(QStringLiteral("timing %1/%2").arg(timing.bitrate).arg(timing.brp));
    }
    int getBitTiming(CANBITTIMING_T& timing) override {
        timing = m_timing;
        return 0;
    }
    int setRestartMs(uint32_t ms) override { return record(QStringLiteral("restart-ms %1").arg(ms)); }
    int restart() override { return record("restart"); }
    int getState(CAN_STATUS_T& state) override {
        state = CAN_STATUS_ERROR_PASSIVE;
        return s.failGetState ? -1 : 0;
    }
    void statistics(CANSTATS_T& stats) override { stats.rx_packets = 7; }

    bool openSocket() override {
        record("open-socket");
        m_open = !s.failOpenSocket;
        return m_open;
    }
    void closeSocket() override {
        record("close-socket");
        m_open = false;
    }
    bool isOpen() const override { return m_open; }
    int fd() const override {
        const uint64_t pending = s.incoming.size();
        uint64_t drained = 0;
        [[maybe_unused]] ssize_t n = ::read(m_event, &drained, sizeof drained);
        if (pending)
            n = ::write(m_event, &pending, sizeof pending);
        return m_event;
    }
    bool readFrame(can_frame& f, uint64_t& stamp) override {
        if (s.incoming.empty())
            return false;
        f = s.incoming.front();
        s.incoming.pop_front();
        stamp = 42;
        return true;
    }
    bool writeFrame(const can_frame& f) override {
        s.written.push_back(f);
        return true;
    }

private:
    int record(const QString& call) {
        s.calls << call;
        return 0;
    }
    FakeState& s;
    int m_event;
    bool m_open = false;
    CANBITTIMING_T m_timing;
};

can_frame raw(canid_t id, uint8_t len) {
    can_frame f{};
    f.can_id = id;
    f.len = len;
    return f;
}

} // namespace

class TestCanDriverConfig : public QObject {
    Q_OBJECT

private slots:
    void init() { m_state = FakeState(); }

    void openConfiguresThenOpensOnce();
    void bitrateOnClosedPortIsUsedAtNextOpen();
    void reconfiguringAnOpenPortReopensIt_data();
    void reconfiguringAnOpenPortReopensIt();
    void failedOpenLeavesPortClosed_data();
    void failedOpenLeavesPortClosed();
    void statusAndStatistics();
    void errorFramesAloneRunTheWaitToItsTimeOut();
    void transmitBuildsTheRawIdentifier();
    void unknownPortFailsEveryOperation();
    void deviceBackendLeavesTheMachineAlone_data();
    void deviceBackendLeavesTheMachineAlone();
    void faultFileSkipsBadLines();

private:
    std::unique_ptr<CanDriver> makeDriver(unsigned int port = CAN_PORT_0) {
        return std::make_unique<CanDriver>(port, 0, std::make_unique<FakeCanBackend>(m_state));
    }
    FakeState m_state;
};

void TestCanDriverConfig::openConfiguresThenOpensOnce() {
    auto driver = makeDriver();
    QCOMPARE(driver->openPort(), 0);
    QCOMPARE(m_state.calls,
             QStringList({"stop", "bitrate 250000", "restart-ms 1000", "start", "open-socket"}));
    m_state.calls.clear();
    QCOMPARE(driver->openPort(), 0);
    QVERIFY2(m_state.calls.isEmpty(), "opening an open port must not touch the interface");
    QCOMPARE(driver->closePort(), 0);
    QCOMPARE(m_state.calls, QStringList({"close-socket", "stop"}));
}

void TestCanDriverConfig::bitrateOnClosedPortIsUsedAtNextOpen() {
    auto driver = makeDriver();
    QCOMPARE(driver->setBitrate(500000), -1);
    QCOMPARE(driver->autoRestartSetMs(200), -1);
    QVERIFY(m_state.calls.isEmpty());
    QCOMPARE(driver->openPort(), 0);
    QVERIFY(m_state.calls.contains("bitrate 500000"));
    QVERIFY(m_state.calls.contains("restart-ms 200"));
}

void TestCanDriverConfig::reconfiguringAnOpenPortReopensIt_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("expected");
    QTest::newRow("bit rate") << 0 << "bitrate 125000";
    QTest::newRow("bit timing") << 1 << "timing 125000/4";
    QTest::newRow("restart delay") << 2 << "restart-ms 50";
}

void TestCanDriverConfig::reconfiguringAnOpenPortReopensIt() {
    QFETCH(int, which);
    QFETCH(QString, expected);
    auto driver = makeDriver();
    QCOMPARE(driver->openPort(), 0);
    m_state.calls.clear();
    CANBITTIMING_T timing;
    timing.bitrate = 125000;
    timing.brp = 4;
    const int result = which == 0   ? driver->setBitrate(125000)
                       : which == 1 ? driver->setBitTiming(&timing)
                                    : driver->autoRestartSetMs(50);
    QCOMPARE(result, 0);
    QVERIFY(driver->isPortOpen());
    QCOMPARE(m_state.calls.first(), QString("close-socket"));
    QVERIFY2(m_state.calls.contains(expected), qPrintable(m_state.calls.join(", ")));
    QCOMPARE(m_state.calls.last(), QString("open-socket"));

    if (which == 1) {
        // A rate asked for later replaces the bit timing.
        m_state.calls.clear();
        QCOMPARE(driver->setBitrate(250000), 0);
        QVERIFY(m_state.calls.contains("bitrate 250000"));
    }
}

void TestCanDriverConfig::failedOpenLeavesPortClosed_data() {
    QTest::addColumn<bool>("failBitrate");
    QTest::newRow("socket set-up fails") << false;
    QTest::newRow("bit rate refused") << true;
}

void TestCanDriverConfig::failedOpenLeavesPortClosed() {
    QFETCH(bool, failBitrate);
    m_state.failOpenSocket = !failBitrate;
    m_state.failSetBitrate = failBitrate;
    auto driver = makeDriver();
    QCOMPARE(driver->openPort(), -1);
    QVERIFY(!driver->isPortOpen());
    QCOMPARE(driver->getPortStatus(), CAN_STATUS_STOPPED);
    // A second attempt tries again instead of claiming success.
    m_state.calls.clear();
    QCOMPARE(driver->openPort(), -1);
    QVERIFY(!m_state.calls.isEmpty());
    CANMSG_T out = frame(0x10, "x");
    QCOMPARE(driver->transmitMessage(&out), -1);
    QVERIFY(m_state.written.empty());

    m_state.failOpenSocket = m_state.failSetBitrate = false;
    QCOMPARE(driver->openPort(), 0);
    QVERIFY(driver->isPortOpen());
}

void TestCanDriverConfig::statusAndStatistics() {
    auto driver = makeDriver();
    QCOMPARE(driver->getPortStatus(), CAN_STATUS_STOPPED);
    QCOMPARE(driver->openPort(), 0);
    QCOMPARE(driver->getPortStatus(), CAN_STATUS_ERROR_PASSIVE);
    m_state.failGetState = true;
    QCOMPARE(driver->getPortStatus(), CAN_STATUS_STOPPED);
    CANSTATS_T stats;
    stats.bus_off = 99;
    QCOMPARE(driver->getStatistics(&stats), 0);
    QCOMPARE(stats.rx_packets, 7u);
    QCOMPARE(stats.bus_off, 0u);
    QCOMPARE(driver->restartPort(), 0);
    QCOMPARE(m_state.calls.last(), QString("restart"));
}

void TestCanDriverConfig::errorFramesAloneRunTheWaitToItsTimeOut() {
    auto driver = makeDriver();
    QCOMPARE(driver->openPort(), 0);
    m_state.incoming = {raw(CAN_ERR_FLAG | CAN_ERR_BUSOFF, 8), raw(CAN_EFF_FLAG | 0x77, 9)};
    CANMSG_T msg;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(driver->receiveMessageWait(&msg, 50), -1);
    QVERIFY(timer.elapsed() >= 45);

    can_frame good = raw(CAN_EFF_FLAG | CAN_RTR_FLAG | 0x1ABCDE, 2);
    good.data[0] = 0xA5;
    m_state.incoming = {raw(CAN_ERR_FLAG, 8), good};
    QCOMPARE(driver->receiveMessageWait(&msg, 1000), 0);
    QCOMPARE(msg.identifier, 0x1ABCDEu);
    QCOMPARE(int(msg.extended), 1);
    QCOMPARE(int(msg.remote), 1);
    QCOMPARE(int(msg.length), 2);
    QCOMPARE(msg.data[0], uint8_t(0xA5));
    QCOMPARE(msg.timestamp, 42u);
}

void TestCanDriverConfig::transmitBuildsTheRawIdentifier() {
    auto driver = makeDriver();
    QCOMPARE(driver->openPort(), 0);
    CANMSG_T ext = frame(0x18FF0181, "12345678");
    CANMSG_T std11 = frame(0x7FF, "ab", false, true);
    QCOMPARE(driver->transmitMessage(&ext), 0);
    QCOMPARE(driver->transmitMessage(&std11), 0);
    QCOMPARE(m_state.written.size(), size_t(2));
    QCOMPARE(m_state.written[0].can_id, 0x18FF0181u | CAN_EFF_FLAG);
    QCOMPARE(int(m_state.written[0].len), 8);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(m_state.written[0].data), 8), QByteArray("12345678"));
    QCOMPARE(m_state.written[1].can_id, 0x7FFu | CAN_RTR_FLAG);
}

void TestCanDriverConfig::unknownPortFailsEveryOperation() {
    auto driver = makeDriver(CAN_MAX_PORTS);
    CANMSG_T msg = frame(1, "x");
    QCOMPARE(driver->openPort(), -1);
    QCOMPARE(driver->setBitrate(250000), -1);
    QCOMPARE(driver->transmitMessage(&msg), -1);
    QCOMPARE(driver->receiveMessageWait(&msg, 10), -1);
    QCOMPARE(driver->addReceiveCallback(&cantest::Recorder::callback, nullptr), -1);
    QCOMPARE(driver->getPortStatus(), CAN_STATUS_STOPPED);
    QVERIFY(!driver->isPortOpen());
    QVERIFY(m_state.calls.isEmpty());
}

void TestCanDriverConfig::deviceBackendLeavesTheMachineAlone_data() {
    QTest::addColumn<bool>("sandbox");
    QTest::addColumn<testsupport::RefusedRoot::Kind>("refused");
    QTest::newRow("a sandbox root") << true << testsupport::RefusedRoot::Unset;
    QTest::newRow("no root") << false << testsupport::RefusedRoot::Unset;
    QTest::newRow("a link to \"/\"") << false << testsupport::RefusedRoot::LinkToSlash;
    QTest::newRow("a system's tree") << false << testsupport::RefusedRoot::SystemTree;
}

void TestCanDriverConfig::deviceBackendLeavesTheMachineAlone() {
    QFETCH(bool, sandbox);
    QFETCH(testsupport::RefusedRoot::Kind, refused);
    // Only the panel's own build may reconfigure the machine's CAN controllers: a desktop build, with a
    // sandbox root or without one, is refused before libsocketcan is asked (EPERM, not the missing can0).
    std::optional<testsupport::SandboxRoot> root;
    std::optional<testsupport::RefusedRoot> none;
    if (sandbox) {
        root.emplace();
        QVERIFY(root->isValid());
    } else {
        none.emplace(refused);
        QVERIFY(none->isValid());
        none->apply();
    }
    const QByteArray bus = qgetenv("HELMPANEL_CAN_BUS");
    qunsetenv("HELMPANEL_CAN_BUS");
    const auto restoreBus = qScopeGuard([&bus] {
        if (!bus.isNull())
            qputenv("HELMPANEL_CAN_BUS", bus);
    });

    SocketCanBackend backend(CAN_PORT_0);
    const std::vector<std::pair<const char*, std::function<int()>>> operations = {
        {"stop", [&] { return backend.stopInterface(); }},
        {"start", [&] { return backend.startInterface(); }},
        {"bitrate", [&] { return backend.setBitrate(250000); }},
        {"bit timing", [&] { return backend.setBitTiming(CANBITTIMING_T{}); }},
        {"restart time", [&] { return backend.setRestartMs(100); }},
        {"restart", [&] { return backend.restart(); }},
    };
    for (const auto& [name, operation] : operations) {
        errno = 0;
        QVERIFY2(operation() == -1 && errno == EPERM, name);
    }
    {
        CanDriver driver(CAN_PORT_0, 250000);
        QCOMPARE(driver.openPort(), -1);
        QCOMPARE(driver.openPort(), -1);
        QVERIFY(!driver.isPortOpen());
        QCOMPARE(driver.restartPort(), -1);
        QCOMPARE(driver.getPortStatus(), CAN_STATUS_STOPPED);
    }
}

void TestCanDriverConfig::faultFileSkipsBadLines() {
    std::string error;
    const VirtualCanFaults faults =
        VirtualCanFaults::decode("state=bus-off\ngarbage\nstate=melted\ntransmit=fail\n\n", &error);
    QCOMPARE(faults.state, CAN_STATUS_BUS_OFF);
    QVERIFY(faults.transmitFails);
    QVERIFY2(QString::fromStdString(error).contains("garbage") &&
                 QString::fromStdString(error).contains("melted"),
             error.c_str());
    const VirtualCanFaults back = VirtualCanFaults::decode(faults.encode());
    QCOMPARE(back.state, faults.state);
    QCOMPARE(back.transmitFails, faults.transmitFails);
    QCOMPARE(VirtualCanFaults::decode("").state, CAN_STATUS_ERROR_ACTIVE);
}

QTEST_GUILESS_MAIN(TestCanDriverConfig)
#include "tst_candriverconfig.moc"
