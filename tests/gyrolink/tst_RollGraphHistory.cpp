// The roll graph's history: one sample in six is kept, at most 240 points, the oldest dropped first.
#include "RollGraphHistory.h"

#include <QTest>

class tst_RollGraphHistory : public QObject {
    Q_OBJECT

private slots:
    void keepsTheNewestInOrder_data();
    void keepsTheNewestInOrder();
};

void tst_RollGraphHistory::keepsTheNewestInOrder_data()
{
    constexpr int every = RollGraphHistory::kDecimation;
    constexpr int full = RollGraphHistory::kCapacity;
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("oldestSample");

    QTest::newRow("one") << 1 << 1 << 0;
    QTest::newRow("one decimation") << every << 1 << 0;
    QTest::newRow("just full") << every * full << full << 0;
    QTest::newRow("one past full") << every * full + 1 << full << every;
    QTest::newRow("wrapped several times") << every * (3 * full + 17) + 2 << full << every * (2 * full + 18);
}

void tst_RollGraphHistory::keepsTheNewestInOrder()
{
    QFETCH(int, samples);
    QFETCH(int, kept);
    QFETCH(int, oldestSample);

    RollGraphHistory history;
    for (int i = 0; i < samples; ++i)
        history.UpdateGraphData(i, i % 2 ? QColor(Qt::white) : QColor(Qt::blue));
    const QVector<RollGraphHistory::Point> points = history.points();
    QCOMPARE(points.size(), kept);
    for (int i = 0; i < points.size(); ++i) {
        const int sample = oldestSample + i * RollGraphHistory::kDecimation;
        QCOMPARE(points[i].value, double(sample));
        QCOMPARE(points[i].colour, sample % 2 ? QColor(Qt::white) : QColor(Qt::blue));
    }

    history.clear();
    QVERIFY(history.points().isEmpty());
    history.UpdateGraphData(-1.5, Qt::white); // the first sample after a clear is kept again
    QCOMPARE(history.points().size(), 1);
    QCOMPARE(history.points().first().value, -1.5);
}

QTEST_GUILESS_MAIN(tst_RollGraphHistory)
#include "tst_RollGraphHistory.moc"
