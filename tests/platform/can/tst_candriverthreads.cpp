// The CAN driver under concurrent use: closing or reconfiguring a port while another thread waits on it,
// transmits from several threads, stopping a wait, and removing callbacks while the receive thread runs.

#include "CanDriver.h"
#include "CanTestHelpers.h"
#include "SandboxRoot.h"
#include "Waits.h"

#include <QtTest>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

using namespace VUZO;
using cantest::frame;
using cantest::Recorder;

namespace {

struct WaitResult {
    int result = 0;
    qint64 elapsedMs = 0;
    CANMSG_T msg;
};

std::future<WaitResult> waitInThread(CanDriver& driver, unsigned int timeoutMs) {
    return std::async(std::launch::async, [&driver, timeoutMs] {
        WaitResult r;
        QElapsedTimer timer;
        timer.start();
        r.result = driver.receiveMessageWait(&r.msg, timeoutMs);
        r.elapsedMs = timer.elapsed();
        return r;
    });
}

// A listener whose callback takes a while, to be removed while it may be running.
struct SlowListener {
    std::atomic<bool> inside{false};
    std::atomic<int> calls{0};
    static void callback(CANMSG_T*, void* user) {
        auto* self = static_cast<SlowListener*>(user);
        self->inside = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ++self->calls;
        self->inside = false;
    }
};

struct SelfRemover {
    CanDriver* driver = nullptr;
    std::atomic<int> calls{0};
    static void callback(CANMSG_T*, void* user) {
        auto* self = static_cast<SelfRemover*>(user);
        ++self->calls;
        self->driver->removeReceiveCallback(&SelfRemover::callback, self);
    }
};

} // namespace

class TestCanDriverThreads : public QObject {
    Q_OBJECT

private slots:
    void init() { m_bus = std::make_unique<testsupport::TempCanBus>(); }
    void cleanup() { m_bus.reset(); }

    void closeWakesAWaitingThread();
    void reconfigureKeepsTheWaiterOnTheNewSocket();
    void stopInterruptsAWaitInAnotherThread();
    void openCloseReconfigureRaceWithWaitsAndSends();
    void removedCallbackIsNeverCalledAgain();
    void callbackMayRemoveItself();

private:
    std::unique_ptr<testsupport::TempCanBus> m_bus;
};

void TestCanDriverThreads::closeWakesAWaitingThread() {
    CanDriver driver(CAN_PORT_1);
    QCOMPARE(driver.openPort(), 0);
    auto waiter = waitInThread(driver, 2 * testsupport::ANSWER_WAIT_MS);
    QTest::qWait(50); // let the waiter settle into its wait
    QCOMPARE(driver.closePort(), 0);
    QCOMPARE(waiter.wait_for(std::chrono::milliseconds(testsupport::ANSWER_WAIT_MS)),
             std::future_status::ready);
    const WaitResult r = waiter.get();
    QCOMPARE(r.result, -1);
    QVERIFY2(r.elapsedMs < testsupport::ANSWER_WAIT_MS,
             "closing must wake the waiter, not wait for its time-out");
    QVERIFY(!driver.isPortOpen());
}

void TestCanDriverThreads::reconfigureKeepsTheWaiterOnTheNewSocket() {
    CanDriver driver(CAN_PORT_1);
    CanDriver peer(CAN_PORT_1);
    QCOMPARE(driver.openPort(), 0);
    QCOMPARE(peer.openPort(), 0);
    auto waiter = waitInThread(driver, 2 * testsupport::ANSWER_WAIT_MS);
    QTest::qWait(50);
    QCOMPARE(driver.setBitrate(500000), 0); // closes and reopens under the waiter
    QVERIFY(driver.isPortOpen());
    CANMSG_T out = frame(0x0DEF0042, "new");
    QCOMPARE(peer.transmitMessage(&out), 0);
    QCOMPARE(waiter.wait_for(std::chrono::milliseconds(testsupport::ANSWER_WAIT_MS)),
             std::future_status::ready);
    const WaitResult r = waiter.get();
    QCOMPARE(r.result, 0);
    QCOMPARE(r.msg.identifier, 0x0DEF0042u);
}

void TestCanDriverThreads::stopInterruptsAWaitInAnotherThread() {
    CanDriver driver(CAN_PORT_1);
    QCOMPARE(driver.openPort(), 0);
    auto waiter = waitInThread(driver, 2 * testsupport::ANSWER_WAIT_MS);
    QTest::qWait(50);
    driver.stop();
    QCOMPARE(waiter.wait_for(std::chrono::milliseconds(testsupport::ANSWER_WAIT_MS)),
             std::future_status::ready);
    QCOMPARE(waiter.get().result, -1);
    QVERIFY(driver.isPortOpen()); // stopping the loop does not close the port
}

void TestCanDriverThreads::openCloseReconfigureRaceWithWaitsAndSends() {
    CanDriver driver(CAN_PORT_1);
    CanDriver peer(CAN_PORT_1);
    QCOMPARE(driver.openPort(), 0);
    QCOMPARE(peer.openPort(), 0);
    std::atomic<bool> done{false};
    std::atomic<int> received{0};
    std::thread waiter([&] {
        CANMSG_T msg;
        while (!done)
            if (driver.receiveMessageWait(&msg, 5) == 0)
                ++received;
    });
    std::vector<std::thread> senders;
    for (int s = 0; s < 2; ++s) {
        senders.emplace_back([&, s] {
            CANMSG_T out = frame(0x100u + unsigned(s), "race");
            while (!done) {
                driver.transmitMessage(&out);
                peer.transmitMessage(&out);
                std::this_thread::yield();
            }
        });
    }
    for (int i = 0; i < 150; ++i) {
        switch (i % 3) {
        case 0:
            driver.closePort();
            break;
        case 1:
            driver.openPort();
            break;
        default:
            driver.setBitrate(i % 2 ? 250000 : 500000);
            break;
        }
    }
    QCOMPARE(driver.openPort(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(received > 0, testsupport::ANSWER_WAIT_MS);
    done = true;
    waiter.join();
    for (auto& t : senders)
        t.join();
    // Still a working port afterwards.
    CANMSG_T in;
    while (driver.receiveMessage(&in) == 0) {
    }
    CANMSG_T out = frame(0x1234, "end");
    QCOMPARE(peer.transmitMessage(&out), 0);
    QCOMPARE(driver.receiveMessageWait(&in, 2000), 0);
}

void TestCanDriverThreads::removedCallbackIsNeverCalledAgain() {
    CanDriver driver(CAN_PORT_0, 250000);
    CanDriver peer(CAN_PORT_0);
    auto listener = std::make_unique<SlowListener>();
    Recorder witness;
    driver.addReceiveCallback(&SlowListener::callback, listener.get());
    driver.addReceiveCallback(&Recorder::callback, &witness);
    driver.start();
    QTRY_VERIFY_WITH_TIMEOUT(driver.isPortOpen(), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(peer.openPort(), 0);

    std::atomic<bool> done{false};
    std::thread sender([&] {
        CANMSG_T out = frame(0x300, "tick");
        while (!done) {
            peer.transmitMessage(&out);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(listener->calls >= 3, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(driver.removeReceiveCallback(&SlowListener::callback, listener.get()), 0);
    QVERIFY2(!listener->inside, "removal must wait for a call in progress");
    const int callsAtRemoval = listener->calls;
    listener.reset(); // the owner may go now
    const size_t seen = witness.count();
    QVERIFY(witness.waitFor(seen + 20));
    done = true;
    sender.join();
    driver.stop();
    QVERIFY(callsAtRemoval >= 3);
}

void TestCanDriverThreads::callbackMayRemoveItself() {
    CanDriver driver(CAN_PORT_0, 250000);
    CanDriver peer(CAN_PORT_0);
    SelfRemover remover;
    remover.driver = &driver;
    Recorder after;
    driver.addReceiveCallback(&SelfRemover::callback, &remover);
    driver.addReceiveCallback(&Recorder::callback, &after);
    driver.start();
    QTRY_VERIFY_WITH_TIMEOUT(driver.isPortOpen(), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(peer.openPort(), 0);
    CANMSG_T out = frame(0x400, "a");
    QCOMPARE(peer.transmitMessage(&out), 0);
    QCOMPARE(peer.transmitMessage(&out), 0);
    QVERIFY(after.waitFor(2));
    QCOMPARE(remover.calls.load(), 1);
    driver.stop();
}

QTEST_GUILESS_MAIN(TestCanDriverThreads)
#include "tst_candriverthreads.moc"
