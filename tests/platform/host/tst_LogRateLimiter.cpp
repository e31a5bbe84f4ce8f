// The rate limit of repeated log lines on a hand-moved clock: a burst passes, then one line per period,
// and the line after a held-back run says how many were held back.
#include "LogRateLimiter.h"

#include <QtTest>

using VUZO::host::LogRateLimiter;
using namespace std::chrono_literals;

class tst_LogRateLimiter : public QObject {
    Q_OBJECT

private slots:
    void limits_data();
    void limits();
};

void tst_LogRateLimiter::limits_data() {
    // Each attempt: milliseconds since the start, and what allow() answers ("-" held back, else the
    // number of lines it reports held back).
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QStringList>("answers");
    QTest::newRow("burst of three, then held back")
        << QList<int>{0, 0, 1, 2, 3} << QStringList{"0", "0", "0", "-", "-"};
    QTest::newRow("one back per period, with the count")
        << QList<int>{0, 0, 0, 1, 2, 1000, 1001, 2000} << QStringList{"0", "0", "0", "-", "-", "2", "-", "1"};
    QTest::newRow("a long quiet spell refills a burst, no more")
        << QList<int>{0, 0, 0, 9000, 9000, 9000, 9000} << QStringList{"0", "0", "0", "0", "0", "0", "-"};
    QTest::newRow("steady at the rate never holds back")
        << QList<int>{0, 1000, 2000, 3000, 4000, 5000} << QStringList{"0", "0", "0", "0", "0", "0"};
}

void tst_LogRateLimiter::limits() {
    QFETCH(QList<int>, times);
    QFETCH(QStringList, answers);
    LogRateLimiter limiter(3, 1s);
    const auto start = LogRateLimiter::Clock::now();
    QStringList got;
    for (const int ms : times) {
        uint64_t heldBack = 99;
        got << (limiter.allow(heldBack, start + std::chrono::milliseconds(ms)) ? QString::number(heldBack)
                                                                               : "-");
    }
    QCOMPARE(got, answers);
}

QTEST_GUILESS_MAIN(tst_LogRateLimiter)
#include "tst_LogRateLimiter.moc"
