// The rate limit of log lines about bad input, on a hand-moved clock.
#include "LogRateLimiter.h"

#include <QtTest>

using VUZO::host::LogRateLimiter;
using namespace std::chrono_literals;

class tst_LogRateLimiter : public QObject {
    Q_OBJECT

private slots:
    void oneLinePerIntervalWithTheCountHeldBack() {
        LogRateLimiter limiter(1000ms);
        const LogRateLimiter::Clock::time_point start{};
        unsigned int heldBack = 99;
        QVERIFY(limiter.allow(heldBack, start + 5s)); // the first line of a burst always goes
        QCOMPARE(heldBack, 0u);
        for (int i = 1; i <= 3; ++i)
            QVERIFY(!limiter.allow(heldBack, start + 5s + i * 300ms));
        QVERIFY(limiter.allow(heldBack, start + 6s));
        QCOMPARE(heldBack, 3u);
        QVERIFY(!limiter.allow(heldBack, start + 6s + 999ms));
        QVERIFY(limiter.allow(heldBack, start + 60s));
        QCOMPARE(heldBack, 1u);
    }
};

QTEST_APPLESS_MAIN(tst_LogRateLimiter)
#include "tst_LogRateLimiter.moc"
