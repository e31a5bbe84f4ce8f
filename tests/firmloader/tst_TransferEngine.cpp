// The engine's event loop: state timeouts across plain switches, timeouts that a restart discards,
// frames queued before the loop, calls from other threads, and the progress line's pace.
#include "FirmLoaderPrivate.h"
#include "Waits.h"

#include <QtTest>

#include <atomic>

using namespace firmloader;

namespace {

// A state that records what reaches it and can end the loop.
struct Probe {
    // Atomic, so that a test may read them whichever thread the engine calls the state on.
    std::atomic<int> timeouts{0}, frames{0}, handles{0};
    std::atomic<bool> stopOnTimeout{true};
};

// The engine owns its state and drops it on a switch, so the counts live in a Probe that stays
// with the test.
class ProbeState : public IState {
public:
    ProbeState(FirmLoaderPrivate* e, Probe& p) : m_engine(e), m_probe(p) {}
    void RxFrame(int, void*, int) override { ++m_probe.frames; }
    void Handle() override { ++m_probe.handles; }
    void TxError(FirmLoaderPrivate*, int) override {}
    void Timeout() override {
        ++m_probe.timeouts;
        // Stopping here lets a state's timeout double as the end of the test's loop.
        if (m_probe.stopOnTimeout)
            m_engine->StopMainLoop();
    }

private:
    FirmLoaderPrivate* m_engine;
    Probe& m_probe;
};

can_frame frameOn(uint32_t pgn) {
    can_frame f{};
    f.can_id = frameIdentifier(pgn);
    f.len = 8;
    return f;
}

// The timeout flag is set while the test thread looks on, hence the lock.
bool timedOut(FirmLoaderPrivate& e) {
    std::lock_guard<std::mutex> lock(e.m_timeoutMutex);
    return e.m_timedOut;
}

} // namespace

class TestTransferEngine : public QObject {
    Q_OBJECT
private slots:
    void plainSwitchKeepsTheArmedTimeout();
    void restartDiscardsAnUndeliveredTimeout();
    void framesQueuedBeforeTheLoopAreDispatched();
    void callsFromAnotherThreadReachTheState();
    void progressLineAtMostOncePerSecond();
};

void TestTransferEngine::plainSwitchKeepsTheArmedTimeout() {
    FirmLoaderPrivate engine;
    Probe first, second;
    QElapsedTimer clock;
    // Started before the timeout is armed, so the time measured can never fall short of the 100
    // ms.
    clock.start();
    engine.setStateWithTimeout(std::make_unique<ProbeState>(&engine, first), 100);
    // The plain switch replaces the state but leaves the timer alone. The timeout belongs to the
    // engine and goes to whichever state is current when it is delivered.
    engine.setState(std::make_unique<ProbeState>(&engine, second));
    engine.mainRunningLoop(); // ends when the timeout reaches the second state
    QVERIFY(clock.elapsed() >= 100);
    QCOMPARE(first.timeouts.load(), 0);
    QCOMPARE(second.timeouts.load(), 1);
}

void TestTransferEngine::restartDiscardsAnUndeliveredTimeout() {
    FirmLoaderPrivate engine;
    Probe first, second;
    // A zero timeout expires at once, and with no loop running its flag stays raised.
    engine.setStateWithTimeout(std::make_unique<ProbeState>(&engine, first), 0);
    QTRY_VERIFY_WITH_TIMEOUT(timedOut(engine),
                             testsupport::ANSWER_WAIT_MS); // fired, not delivered: no loop runs yet
    // Arming again must clear that flag. The new limit of 60 s lies far beyond the test, so any
    // timeout counted below could only be the old one.
    engine.setStateWithTimeout(std::make_unique<ProbeState>(&engine, second), 60000);
    // This frame proves that the loop really served the second state; without it, zero timeouts
    // could also mean that nothing ran.
    engine.pushReceivedFrames({frameOn(PGN_RESPONSE)});
    // No timeout is due to end the loop here, so another thread stops it after 100 ms.
    std::thread stopper([&] {
        QTest::qWait(100);
        engine.StopMainLoop();
    });
    engine.mainRunningLoop();
    // The thread uses the engine by reference and has to finish before the engine goes out of
    // scope.
    stopper.join();
    QCOMPARE(first.timeouts.load() + second.timeouts.load(), 0);
    QCOMPARE(second.frames.load(), 1);
}

void TestTransferEngine::framesQueuedBeforeTheLoopAreDispatched() {
    FirmLoaderPrivate engine;
    Probe probe;
    // The timeout ends the loop, and its 200 ms leave time for both queued frames to be dispatched
    // first.
    engine.setStateWithTimeout(std::make_unique<ProbeState>(&engine, probe), 200);
    engine.pushReceivedFrames({frameOn(PGN_START), frameOn(PGN_MD5_LSB)});
    engine.mainRunningLoop();
    QCOMPARE(probe.frames.load(), 2);
    QCOMPARE(probe.timeouts.load(), 1);
}

void TestTransferEngine::callsFromAnotherThreadReachTheState() {
    FirmLoaderPrivate engine;
    Probe probe;
    // The 300 ms give the other thread time to start and make both calls before the loop ends.
    engine.setStateWithTimeout(std::make_unique<ProbeState>(&engine, probe), 300);
    std::thread caller([&] {
        engine.interrupt();
        // Laid out as a good answer for block 1: code 3, detail 0, then the block number with its
        // low byte first.
        uint8_t data[8] = {3, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF};
        engine.canTestMsg(PGN_RESPONSE, data, 8);
    });
    engine.mainRunningLoop();
    caller.join();
    // Exactly one call: the interrupt is what led to Handle, and the loop adds none of its own.
    QCOMPARE(probe.handles.load(), 1);
    QCOMPARE(probe.frames.load(), 1);
}

// Moving the start time back stands in for waiting. At 10 ms the first line is due, at 30 ms the
// same second is still running, and at 1500 ms the next line is due, so the ticks go 1, 1, 2.
void TestTransferEngine::progressLineAtMostOncePerSecond() {
    FirmLoaderPrivate engine;
    const auto now = std::chrono::steady_clock::now();
    engine.m_startTime = now - std::chrono::milliseconds(10);
    engine.ShowProgress(1, 100);
    QCOMPARE(engine.m_progressTicks, 1);
    engine.m_startTime = now - std::chrono::milliseconds(30);
    engine.ShowProgress(2, 100);
    QCOMPARE(engine.m_progressTicks, 1);
    engine.m_startTime = now - std::chrono::milliseconds(1500);
    engine.ShowProgress(3, 100);
    QCOMPARE(engine.m_progressTicks, 2);
}

QTEST_GUILESS_MAIN(TestTransferEngine)
#include "tst_TransferEngine.moc"
