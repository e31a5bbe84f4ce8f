// LED brightness throttle with a fake clock: the first value of a burst goes at once, at most one
// value per 100 ms follows, and the burst always ends with its last value.
#include "LedBrightnessThrottle.h"

#include <QTest>

namespace {

struct FakeClock {
    qint64 now = 0;
};

class FakeTimer : public LedBrightnessThrottle::Timer {
public:
    explicit FakeTimer(FakeClock& clock) : m_clock(clock) {}
    void start(int ms) override { m_deadline = m_clock.now + ms; }
    bool isActive() const override { return m_deadline >= 0; }
    /// Advances the clock, firing the timer when its deadline passes.
    void advanceTo(qint64 t, LedBrightnessThrottle& throttle) {
        if (m_deadline >= 0 && m_deadline <= t) {
            m_clock.now = m_deadline;
            m_deadline = -1;
            throttle.onTimeout();
        }
        m_clock.now = t;
    }

private:
    FakeClock& m_clock;
    qint64 m_deadline = -1;
};

} // namespace

class tst_LedBrightnessThrottle : public QObject {
    Q_OBJECT
private slots:
    void burstTiming_data() {
        QTest::addColumn<QList<int>>("requestTimes");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QStringList>("expectedSends"); // "time:value"
        QTest::newRow("three 10 ms apart")
            << QList<int>{0, 10, 20} << QList<int>{10, 20, 30} << QStringList{"0:10", "100:30"};
        QTest::newRow("single") << QList<int>{0} << QList<int>{50} << QStringList{"0:50", "100:50"};
        QTest::newRow("spread out") << QList<int>{0, 150, 400} << QList<int>{1, 2, 3}
                                    << QStringList{"0:1", "100:1", "150:2", "250:2", "400:3", "500:3"};
        QTest::newRow("long drag") << QList<int>{0, 40, 80, 120, 160} << QList<int>{1, 2, 3, 4, 5}
                                   << QStringList{"0:1", "100:3", "120:4", "220:5"};
    }

    void burstTiming() {
        QFETCH(QList<int>, requestTimes);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, expectedSends);
        FakeClock clock;
        FakeTimer timer(clock);
        QStringList sends;
        LedBrightnessThrottle throttle(
            timer, [&](int v) { sends << QStringLiteral("%1:%2").arg(clock.now).arg(v); });
        for (int i = 0; i < requestTimes.size(); ++i) {
            timer.advanceTo(requestTimes[i], throttle);
            throttle.request(values[i]);
        }
        timer.advanceTo(10000, throttle);
        QCOMPARE(sends, expectedSends);
    }
};

QTEST_GUILESS_MAIN(tst_LedBrightnessThrottle)
#include "tst_LedBrightnessThrottle.moc"
