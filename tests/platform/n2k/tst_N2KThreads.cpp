// The stack driven by its own threads, in-process: threads that sleep while there is nothing to do
// must wake for queued work and must let a stop end them.

#include "N2KHarness.h"
#include "VN2KLibMultiThreadQt.h"
#include "VN2KMultiPacket.h"
#include "Waits.h"

#include <QtTest>

#include <condition_variable>
#include <mutex>

using namespace n2ktest;

namespace {

// Receives wait until a frame comes or the wait is interrupted, however long that takes: a thread
// that is not interrupted when it should stop never ends.
class WaitingBackend : public VN2KCanBackend {
public:
    int initController(uint32_t, uint32_t) override { return VN2K_CAN_ERROR_ACTIVE; }
    int portStatus(uint32_t) override { return VN2K_CAN_ERROR_ACTIVE; }
    bool receive(uint32_t, VN2KRawFrame&, uint32_t) override {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_interrupted; });
        m_interrupted = false;
        return false;
    }
    bool transmit(uint32_t, const VN2KRawFrame& raw) override {
        CANFRAME frame;
        CANFrameFromIdentifier(raw.identifier, &frame);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sent.push_back(CANFrameGetPGN(&frame));
        return true;
    }
    void interruptReceive(uint32_t) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_interrupted = true;
        m_wake.notify_all();
    }
    int sent(uint32_t pgn) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(std::count(m_sent.begin(), m_sent.end(), pgn));
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_interrupted = false;
    std::vector<uint32_t> m_sent;
};

std::atomic<unsigned> s_completed{0};
void onTransferDone(unsigned int length) {
    s_completed = length;
}

} // namespace

class tst_N2KThreads : public QObject {
    Q_OBJECT

private slots:
    void init() {
        VN2KEnvSetClock(nullptr);
        VNDRV_SetBackend(&m_backend);
        VN2KLibDeinit();
        VN2KThreadInstallHooks();
        _INPUT_PARAMS_T params{100, 10, 0, 100, 10, 100};
        _PORTS_CONFIG_T config{kPort, 250000, N2K_MODE_NMEA2000, 1};
        VN2KLibInit(&params, &config, 1);
        VN2KLibInstallPGNTable(kPort, appTable(), kAppTableRows);
        VNLIB_PROD_INFO info = makeProductInfo();
        VN2KLibSetAppProductInfo(kPort, &info);
        const DEVNAME name = makeName(192, 999);
        VN2KLibSetAddress(kPort, &name, 19);
        VN2KLibStart();
        // The output thread settles the claim, then has nothing left to do.
        QTRY_COMPARE_WITH_TIMEOUT(VN2KLibGetState(kPort), VNSTATE_ONLINE, testsupport::ANSWER_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!VN2KLibHasOutputWork(), testsupport::ANSWER_WAIT_MS);
    }
    void cleanup() { VN2KLibDeinit(); }

    void queuedFastPacketGoesOutAfterTheOutputThreadSlept() {
        QTest::qWait(50);
        const std::vector<uint8_t> payload = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                              11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        QCOMPARE(VN2KLibSendPGN(kPort, 255, 130964, payload.data(), uint16_t(payload.size()), nullptr),
                 VNCR_OK);
        QTRY_COMPARE_WITH_TIMEOUT(m_backend.sent(130964), 3, testsupport::ANSWER_WAIT_MS); // 6 + 7 + 7 bytes
        QTRY_VERIFY_WITH_TIMEOUT(!VN2KLibHasOutputWork(), testsupport::ANSWER_WAIT_MS);
    }

    void transferCompletionIsReportedByTheMonitor() {
        s_completed = 0;
        const std::vector<uint8_t> payload(30, 0x5A);
        QCOMPARE(VN2KLibSendPGNMultiPkt(kPort, 255, 126464, payload.data(), uint16_t(payload.size()),
                                        onTransferDone, 30, 1),
                 VNCR_OK);
        QTRY_COMPARE_WITH_TIMEOUT(s_completed.load(), 30u, testsupport::ANSWER_WAIT_MS);
        QCOMPARE(m_backend.sent(N2K_PGN_TP_DT), 5);
        QTRY_VERIFY_WITH_TIMEOUT(!MultiPacketMonitorHasWork(), testsupport::ANSWER_WAIT_MS);
    }

    void stopEndsTheInputThreadsWait() {
        // The input thread waits without a time-out here: only the stop's interrupt ends it.
        QVERIFY(VN2KLibIsRunning());
        QCOMPARE(VN2KLibStop(), VNCR_OK);
        QVERIFY(!VN2KLibIsRunning());
    }

private:
    WaitingBackend m_backend;
};

QTEST_GUILESS_MAIN(tst_N2KThreads)
#include "tst_N2KThreads.moc"
