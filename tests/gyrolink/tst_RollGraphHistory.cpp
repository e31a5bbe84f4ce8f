// The roll graph's history: the first sample makes a flat white line of 240 zero points, every sixth
// sample is stored from the sixth on, the oldest leaving first; a clear starts over.
#include "RollGraphHistory.h"

#include <QTest>

namespace {

QColor colourOfSample(int sample) {
    return sample % 2 ? QColor(Qt::white) : QColor(6, 167, 226);
}

} // namespace

class tst_RollGraphHistory : public QObject {
    Q_OBJECT

private slots:
    void keepsTheNewestInOrder_data();
    void keepsTheNewestInOrder();
    void clearStartsOver();
};

void tst_RollGraphHistory::keepsTheNewestInOrder_data() {
    constexpr int every = RollGraphHistory::kDecimation;
    constexpr int full = RollGraphHistory::kCapacity;
    QTest::addColumn<int>("samples"); // fed as 1, 2, 3, ...
    QTest::addColumn<int>("stored");  // samples among the 240 points, at their right end

    QTest::newRow("first fills, not stored") << 1 << 0;
    QTest::newRow("five: still flat") << every - 1 << 0;
    QTest::newRow("sixth is the first stored") << every << 1;
    QTest::newRow("eleven") << 2 * every - 1 << 1;
    QTest::newRow("twelfth") << 2 * every << 2;
    QTest::newRow("no zero left") << every * full << full;
    QTest::newRow("one past full") << every * (full + 1) << full;
    QTest::newRow("wrapped several times") << every * (3 * full + 17) + 2 << full;
}

void tst_RollGraphHistory::keepsTheNewestInOrder() {
    QFETCH(int, samples);
    QFETCH(int, stored);
    constexpr int every = RollGraphHistory::kDecimation;

    RollGraphHistory history;
    QVERIFY(history.points().isEmpty());
    for (int sample = 1; sample <= samples; ++sample)
        history.UpdateGraphData(sample, colourOfSample(sample));
    const QVector<GRAPH_POINT_T> points = history.points();
    QCOMPARE(points.size(), RollGraphHistory::kCapacity);
    const int firstStored = RollGraphHistory::kCapacity - stored;
    const int newestSample = samples / every * every;
    for (int i = 0; i < points.size(); ++i) {
        if (i < firstStored) {
            QCOMPARE(points[i].value, 0.0);
            QCOMPARE(points[i].color, QColor(Qt::white));
            continue;
        }
        const int sample = newestSample - (RollGraphHistory::kCapacity - 1 - i) * every;
        QCOMPARE(points[i].value, double(sample));
        QCOMPARE(points[i].color, colourOfSample(sample));
    }
}

void tst_RollGraphHistory::clearStartsOver() {
    RollGraphHistory history;
    for (int sample = 1; sample <= 100; ++sample)
        history.UpdateGraphData(sample, Qt::white);
    history.clear();
    QVERIFY(history.points().isEmpty());
    history.UpdateGraphData(-1.5, Qt::white); // fills again, and is not stored
    QVector<GRAPH_POINT_T> points = history.points();
    QCOMPARE(points.size(), RollGraphHistory::kCapacity);
    QCOMPARE(points.last().value, 0.0);
    for (int i = 1; i < RollGraphHistory::kDecimation; ++i)
        history.UpdateGraphData(-2.5, Qt::white);
    history.copyPoints(points); // into the storage it already has
    QCOMPARE(points.last().value, -2.5);
    QCOMPARE(points[RollGraphHistory::kCapacity - 2].value, 0.0);
}

QTEST_GUILESS_MAIN(tst_RollGraphHistory)
#include "tst_RollGraphHistory.moc"
