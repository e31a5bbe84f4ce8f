// The device-command thread: jobs run one after another in their order, never in the GUI thread; a job's
// result comes back in the GUI thread only while its caller lives; going away runs what was queued,
// dropping the queued jobs leaves the one that runs to its end, and a drop that leaves the queue idle
// wakes those who wait for it.
#include "DeviceCommandQueue.h"
#include "Waits.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>

namespace {
constexpr int TRYING_MS = 20000; // how long the stress rounds go on at most
} // namespace

class tst_DeviceCommandQueue : public QObject {
    Q_OBJECT

private slots:
    void jobsRunInOrderOffTheGuiThread() {
        DeviceCommandQueue queue;
        std::mutex mutex;
        QStringList order;
        std::atomic<bool> offGui{true};
        QList<bool> results;
        QThread* gui = QThread::currentThread();
        for (int i = 0; i < 3; ++i) {
            queue.post(
                [&, i] {
                    offGui = offGui && QThread::currentThread() != gui;
                    QThread::msleep(static_cast<unsigned long>(30 - 10 * i)); // the first is the slowest
                    std::lock_guard<std::mutex> lock(mutex);
                    order << QString::number(i);
                    return i != 1;
                },
                this,
                [&results, gui](bool ok) {
                    QCOMPARE(QThread::currentThread(), gui);
                    results << ok;
                });
        }
        QVERIFY(queue.waitUntilIdle(5000));
        QCOMPARE(order, (QStringList{"0", "1", "2"}));
        QVERIFY(offGui);
        QTRY_COMPARE_WITH_TIMEOUT(results, (QList<bool>{true, false, true}), testsupport::ANSWER_WAIT_MS);
    }

    void aCallerThatWentHearsNothing() {
        DeviceCommandQueue queue;
        std::atomic<bool> release{false};
        bool told = false;
        auto* caller = new QObject;
        queue.post(
            [&release] {
                while (!release)
                    QThread::msleep(1);
                return true;
            },
            caller, [&told](bool) { told = true; });
        delete caller;
        release = true;
        QVERIFY(queue.waitUntilIdle(5000));
        QTest::qWait(50);
        QVERIFY(!told);
    }

    void goingAwayRunsWhatWasQueued() {
        std::atomic<int> ran{0};
        {
            DeviceCommandQueue queue;
            for (int i = 0; i < 5; ++i)
                queue.post([&ran] {
                    QThread::msleep(10);
                    ++ran;
                    return true;
                });
        }
        QCOMPARE(ran.load(), 5);
    }

    void droppingLeavesTheRunningJob() {
        std::atomic<bool> started{false};
        std::atomic<bool> release{false};
        std::atomic<int> ran{0};
        bool told = false;
        {
            DeviceCommandQueue queue;
            queue.post([&] {
                started = true;
                while (!release)
                    QThread::msleep(1);
                ++ran;
                return true;
            });
            for (int i = 0; i < 5; ++i)
                queue.post(
                    [&ran] {
                        ++ran;
                        return true;
                    },
                    this, [&told](bool) { told = true; });
            QTRY_VERIFY_WITH_TIMEOUT(started, testsupport::ANSWER_WAIT_MS);
            QCOMPARE(queue.dropQueued(), 5);
            release = true;
            QVERIFY(queue.waitUntilIdle(testsupport::ANSWER_WAIT_MS));
            QTest::qWait(50);
        }
        QCOMPARE(ran.load(), 1);
        QVERIFY(!told);
    }

    // Jobs dropped before the thread took them up leave the queue idle at once: whoever waits for that
    // (a reboot waiting for the saver's queue) must hear of it then, not at the next job. A waiter waits
    // again and again while jobs are queued and dropped; after each drop it must come back before the
    // next job is queued, or it would wait out its whole time. A missing wake shows within a few rounds on
    // a quiet machine and within about a thousand on a busy one; the rounds stop after a bounded effort, so
    // that a busy machine does not make the test run out of time.
    void droppingWakesWhoWaitsForIdle() {
        DeviceCommandQueue queue;
        std::atomic<bool> stop{false};
        std::atomic<int> returns{0};
        std::thread waiter([&] {
            while (!stop) {
                queue.waitUntilIdle(testsupport::ANSWER_WAIT_MS);
                ++returns;
            }
        });
        bool cameBack = true;
        QElapsedTimer effort;
        effort.start();
        for (int i = 0; i < 20000 && cameBack && !effort.hasExpired(TRYING_MS); ++i) {
            queue.post([] { return true; });
            queue.dropQueued();
            QVERIFY(queue.waitUntilIdle(testsupport::ANSWER_WAIT_MS));
            const int before = returns;
            const QDeadlineTimer deadline(testsupport::ANSWER_WAIT_MS);
            while (returns == before && !deadline.hasExpired())
                std::this_thread::yield();
            cameBack = returns != before;
        }
        stop = true;
        queue.post([] { return true; }); // wakes a waiter that was not woken
        waiter.join();
        QVERIFY2(cameBack, "a drop that left the queue idle did not wake its waiter");
    }
};

QTEST_GUILESS_MAIN(tst_DeviceCommandQueue)
#include "tst_DeviceCommandQueue.moc"
