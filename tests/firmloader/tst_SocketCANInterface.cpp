// The engine's CAN port: the PGN window, sending before and after opening, the write retries with their
// pauses, and closing while the receive thread runs.
#include "FirmLoaderPrivate.h"
#include "SandboxRoot.h"
#include "SocketCANInterface.h"
#include "VirtualCanBus.h"
#include "Waits.h"

#include <QtTest>

#include <atomic>
#include <sys/eventfd.h>
#include <unistd.h>

using namespace firmloader;

namespace {

// A link that accepts its opening and then writes or refuses as told; it never has frames to read.
// The receive thread waits an hour for one, so only a stop's wake-up ends its wait. The thread asks for
// the descriptor just before it waits: `looked` tells a test that the thread is past its stop check.
class FakeLink : public CanLink {
public:
    // The three references point into the test's own fixture, so a test can steer and watch the
    // link after the port has taken ownership of it.
    FakeLink(std::atomic<bool>& refuse, std::atomic<int>& writes, std::atomic<bool>& looked)
        : m_refuse(refuse), m_writes(writes), m_looked(looked) {}
    ~FakeLink() override { close(); }
    bool open(const std::string&) override {
        // The counter starts at 0 and nothing ever adds to it, so this descriptor never becomes
        // readable and a wait on it lasts until something else ends it.
        m_fd = ::eventfd(0, EFD_NONBLOCK);
        return true;
    }
    void close() override {
        if (m_fd >= 0)
            ::close(m_fd);
        // Marks the descriptor as gone, so that the destructor's own call after an explicit close
        // does not close the number a second time.
        m_fd = -1;
    }
    int fd() const override {
        // A const method can still set this flag, because the member is a reference and only the
        // flag behind it changes.
        m_looked = true;
        return m_fd;
    }
    int write(const can_frame&) override {
        // The result is an errno value, with 0 for success. A refused frame is not counted, so
        // writes holds accepted frames only.
        if (m_refuse)
            return ENOBUFS;
        ++m_writes;
        return 0;
    }
    int read(can_frame&) override { return 0; }
    bool needsSpacing() const override { return true; }

private:
    std::atomic<bool>& m_refuse;
    std::atomic<int>& m_writes;
    std::atomic<bool>& m_looked;
    int m_fd = -1;
};

// A real engine with a real port on a fake link. The flags and the pause list stand before the
// engine because members are destroyed in reverse order: the port and its thread must be gone
// before what they refer to.
struct FakePort {
    std::atomic<bool> refuse{false};
    std::atomic<int> writes{0};
    std::atomic<bool> looked{false};
    std::vector<std::chrono::microseconds> pauses;
    // The engine calls this factory for its port. Pauses are recorded instead of slept, so tests
    // can add them up without waiting, and the last argument is the hour that the receive thread
    // waits for a frame.
    FirmLoaderPrivate engine{[this](FirmLoaderPrivate* owner) {
        return std::make_unique<SocketCANInterface>(
            owner, std::make_unique<FakeLink>(refuse, writes, looked),
            [this](std::chrono::microseconds d) { pauses.push_back(d); }, std::chrono::hours(1));
    }};
    // The cast holds because the factory above builds exactly this type.
    SocketCANInterface& port() { return static_cast<SocketCANInterface&>(*engine.m_can); }
};

// The receive thread fills the queue, so even its size is read under the lock.
size_t queuedFrames(FirmLoaderPrivate& engine) {
    std::lock_guard<std::mutex> lock(engine.m_queueMutex);
    return engine.m_rxQueue.size();
}

} // namespace

class TestSocketCANInterface : public QObject {
    Q_OBJECT
private slots:
    void pgnWindow_data();
    void pgnWindow();
    void windowFiltersReceivedFrames();
    void sendingNeedsAnOpenPort();
    void refusedWritesAreRetriedWithPauses();
    void closeEndsTheReceiverAndTheLoop();
    void missingInterfaceIsNotOpened();
};

void TestSocketCANInterface::pgnWindow_data() {
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("whole range") << 0 << 65535 << true;
    QTest::newRow("transfer window") << 0xFE4C << 0xFED1 << true;
    QTest::newRow("negative") << -1 << 5 << false;
    QTest::newRow("reversed") << 6 << 5 << false;
    QTest::newRow("too high") << 0 << 65536 << false;
}

void TestSocketCANInterface::pgnWindow() {
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(bool, accepted);
    FakePort fake;
    // A valid window is set first, to show that a refused one changes nothing: after -1 to 5 the
    // limits still read 100 and 200.
    QVERIFY(fake.port().SetPGNRange(100, 200));
    QCOMPARE(fake.port().SetPGNRange(lowest, highest), accepted);
    QCOMPARE(fake.port().lowestPGN(), accepted ? lowest : 100);
    QCOMPARE(fake.port().highestPGN(), accepted ? highest : 200);
}

void TestSocketCANInterface::windowFiltersReceivedFrames() {
    testsupport::TempCanBus bus;
    FirmLoaderPrivate engine;
    QVERIFY(engine.InitCANInterface("can0"));
    VUZO::vcan::VirtualCanSocket peer;
    QVERIFY(peer.open("can0"));
    // Only PGN_START and PGN_DATA_END lie inside the window. Their outer neighbours miss it by
    // one, and 0x1FE4C equals PGN_START in its low 16 bits, so a comparison that dropped the
    // higher bit would let it in.
    for (uint32_t pgn : {PGN_START - 1, PGN_START, 0x1FE4Cu, 0u, PGN_DATA_END, PGN_DATA_END + 1}) {
        can_frame f{};
        f.can_id = frameIdentifier(pgn);
        f.len = 8;
        f.data[0] = uint8_t(pgn);
        QVERIFY(peer.send(f));
    }
    QTRY_COMPARE_WITH_TIMEOUT(queuedFrames(engine), size_t(2), testsupport::ANSWER_WAIT_MS);
    // The last frame sent is one that must be dropped. The extra wait gives a wrongly accepted one
    // time to appear as a third entry.
    QTest::qWait(50);
    // Declared last, so the lock is released before the peer and the engine are destroyed.
    std::lock_guard<std::mutex> lock(engine.m_queueMutex);
    QCOMPARE(engine.m_rxQueue.size(), size_t(2));
    QCOMPARE(extractPGN(engine.m_rxQueue[0]), PGN_START);
    QCOMPARE(extractPGN(engine.m_rxQueue[1]), PGN_DATA_END);
    QVERIFY(engine.m_frameReady);
}

void TestSocketCANInterface::sendingNeedsAnOpenPort() {
    FakePort fake;
    FrameData data{};
    QVERIFY(!fake.port().TxFrame(int(PGN_START), data.data(), 8));
    QCOMPARE(fake.writes.load(), 0);
    QVERIFY(fake.port().Open("can0"));
    QCOMPARE(fake.writes.load(), 1); // the probe frame
    // Drops whatever opening recorded, so the single pause counted below belongs to the one frame
    // sent next.
    fake.pauses.clear();
    QVERIFY(fake.port().TxFrame(int(PGN_START), data.data(), 8));
    QCOMPARE(fake.pauses.size(), size_t(1));
    QCOMPARE(fake.pauses[0], std::chrono::microseconds(150));
    QVERIFY(fake.port().Close());
    QVERIFY(!fake.port().TxFrame(int(PGN_START), data.data(), 8));
    // Still the probe and one frame: the send after closing never reached the link.
    QCOMPARE(fake.writes.load(), 2);
}

// Slept for real, the pauses of this one failed send would last about 16.3 s.
void TestSocketCANInterface::refusedWritesAreRetriedWithPauses() {
    FakePort fake;
    QVERIFY(fake.port().Open("can0"));
    fake.pauses.clear();
    // Refusal starts after opening, so the probe frame is not part of the retries.
    fake.refuse = true;
    FrameData data{};
    QVERIFY(!fake.port().TxFrame(int(PGN_DATA_FRAME), data.data(), 8));
    // The link's return value reaches the caller through errno, which later calls may overwrite,
    // so it is checked first.
    QCOMPARE(errno, ENOBUFS);
    std::chrono::microseconds total{0};
    int longPauses = 0;
    for (auto p : fake.pauses) {
        total += p;
        // The limit separates the two kinds clearly: the longest short pause is 150 us x 15 = 2.25
        // ms, the shortest long one 250 ms x 11 = 2.75 s.
        longPauses += p >= std::chrono::milliseconds(100) ? 1 : 0;
    }
    QCOMPARE(longPauses, 5);                   // one after each of the 11th to 15th refusals
    QCOMPARE(total.count(), 18000 + 16250000); // 150 us x (1..15) and 250 ms x (11..15)
}

void TestSocketCANInterface::closeEndsTheReceiverAndTheLoop() {
    FakePort fake;
    QVERIFY(fake.port().Open("can0"));
    // Without this wait the port could close before the thread reached its wait, and the stop
    // check alone would end it, leaving the wake-up untested.
    QTRY_VERIFY_WITH_TIMEOUT(fake.looked.load(), testsupport::ANSWER_WAIT_MS);
    QVERIFY(fake.port().Close());
    QTRY_VERIFY_WITH_TIMEOUT(fake.engine.m_stop.load(), testsupport::ANSWER_WAIT_MS);
    // A closed port opens again with a fresh receive thread.
    fake.engine.m_stop = false;
    // The test ends with the port open, so the engine's destruction also meets a running receive
    // thread.
    QVERIFY(fake.port().Open("can0"));
    QVERIFY(fake.port().isOpen());
}

void TestSocketCANInterface::missingInterfaceIsNotOpened() {
    qunsetenv("HELMPANEL_CAN_BUS");
    FirmLoaderPrivate engine;
    QVERIFY(!engine.InitCANInterface("nosuchcan7"));
    FrameData data{};
    // A failed opening leaves an engine that still answers: sending reports failure.
    QVERIFY(!engine.TxFrame(int(PGN_START), data));
}

QTEST_GUILESS_MAIN(TestSocketCANInterface)
#include "tst_SocketCANInterface.moc"
