// The roll graph on the real controller: the plot's axes as the crew reads them, the history drawn at each
// refresh while the graph is shown and at its showing, nothing while it is hidden, the button bar by the
// power flag, and the way back to the gauge.
#include "ColouredGraph.h"
#include "ControllerFixture.h"
#include "ScreenGraphV2.h"
#include "Theme.h"
#include "Waits.h"

#include <QPushButton>
#include <QTest>

namespace {

const QColor BLUE(6, 167, 226);

struct Graph {
    ScreenGraphV2* screen;
    QCustomPlot* plot;
    ColouredGraph* graph;
};

Graph graphOf(ControllerFixture& f) {
    auto* screen =
        qobject_cast<ScreenGraphV2*>(f.controller->getScreenWidget(AppController::SCREENID_V2_GRAPH));
    auto* plot = screen->findChild<QCustomPlot*>(QStringLiteral("m_Plotter"));
    return {screen, plot, qobject_cast<ColouredGraph*>(plot->graph(0))};
}

/// Feeds the history `stored` points, the n-th valued n, blue from `blueFrom` on.
void feed(RollGraphHistory& history, int stored, int blueFrom = 1 << 30) {
    for (int n = 1; n <= stored; ++n)
        for (int i = 0; i < RollGraphHistory::kDecimation; ++i)
            history.UpdateGraphData(n, n >= blueFrom ? BLUE : QColor(Qt::white));
}

double newestValue(const Graph& g) {
    return g.graph->data()->isEmpty() ? -1 : (g.graph->data()->constEnd() - 1)->value;
}

} // namespace

class tst_ScreenGraphV2 : public QObject {
    Q_OBJECT

private slots:
    void axesAsTheCrewReadsThem() {
        ControllerFixture f;
        f.start();
        const Graph g = graphOf(f);
        QVERIFY(g.graph);
        QVERIFY(!g.plot->isEnabled()); // takes no touches
        QCOMPARE(g.graph->lineStyle(), QCPGraph::lsLine);
        QVERIFY(!g.graph->adaptiveSampling());
        QCOMPARE(g.graph->pen().widthF(), 5.0);

        QCOMPARE(g.plot->xAxis->range(), QCPRange(0, 1200));
        auto keyTicker = g.plot->xAxis->ticker().dynamicCast<QCPAxisTickerFixed>();
        QVERIFY(keyTicker);
        QCOMPARE(keyTicker->tickStep(), 150.0);
        QCOMPARE(keyTicker->scaleStrategy(), QCPAxisTickerFixed::ssNone);
        QVERIFY(!g.plot->xAxis->ticks());

        QCOMPARE(g.plot->yAxis->range(), QCPRange(-17, 17));
        auto rollTicker = g.plot->yAxis->ticker().dynamicCast<QCPAxisTickerText>();
        QVERIFY(rollTicker);
        QMap<double, QString> labels;
        for (int roll : {-15, -10, -5, 0, 5, 10, 15})
            labels.insert(roll, QString::number(roll) + QChar(0x00B0));
        QCOMPARE(rollTicker->ticks(), labels);
        QCOMPARE(g.plot->yAxis->tickLabelColor(), QColor(Qt::white));

        // The top edge is drawn without ticks and follows the key range, as the right axis follows roll.
        QVERIFY(g.plot->xAxis2->visible());
        QVERIFY(!g.plot->xAxis2->ticks());
        g.plot->xAxis->setRange(100, 700);
        QCOMPARE(g.plot->xAxis2->range(), QCPRange(100, 700));
        g.plot->yAxis->setRange(-3, 3);
        QCOMPARE(g.plot->yAxis2->range(), QCPRange(-3, 3));
    }

    // The graph draws the history's copy at each refresh while shown, and catches up at its showing; while
    // hidden it neither refreshes nor replots, and the controller's refresh timer rests.
    void drawsTheHistoryOnlyWhileShown() {
        ControllerFixture f;
        f.start();
        f.afterIntro();
        const Graph g = graphOf(f);
        QTimer* refresh = f.controller->getGraphRefreshTimer();
        int replots = 0;
        connect(g.plot, &QCustomPlot::afterReplot, this, [&replots] { ++replots; });
        RollGraphHistory& history = f.controller->rollGraphHistory();

        QVERIFY(!refresh->isActive()); // the gauge is current
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GRAPH));
        QVERIFY(refresh->isActive());
        QCOMPARE(refresh->interval(), 125);
        QCOMPARE(g.graph->data()->size(), 0); // no sample yet: an empty graph
        QVERIFY(replots > 0);

        feed(history, 10, 5);
        QTRY_COMPARE_WITH_TIMEOUT(newestValue(g), 10.0, testsupport::ANSWER_WAIT_MS); // at the next refresh
        QCOMPARE(g.graph->data()->size(), RollGraphHistory::kCapacity);
        QCOMPARE(g.graph->data()->at(0)->key, 4.0);
        QCOMPARE((g.graph->data()->constEnd() - 1)->key, 1199.0);
        QCOMPARE((g.graph->data()->constEnd() - 11)->value, 0.0); // the flat white start

        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        QVERIFY(!refresh->isActive());
        feed(history, 3);
        replots = 0;
        QMetaObject::invokeMethod(g.screen, "realtimeDataSlot"); // as a stray refresh would
        QTest::qWait(300);
        QCOMPARE(replots, 0);
        QCOMPARE(newestValue(g), 10.0);

        QVERIFY(f.switchTo(AppController::SCREENID_V2_GRAPH));
        QCOMPARE(newestValue(g), 3.0); // drawn at the showing, before any refresh
        QVERIFY(replots > 0);
    }

    void showingFollowsThePowerFlag_data() {
        QTest::addColumn<bool>("power");
        QTest::newRow("power available: bar shown") << true;
        QTest::newRow("power not available: bar hidden") << false;
    }
    void showingFollowsThePowerFlag() {
        QFETCH(bool, power);
        ControllerFixture f;
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_SETTINGS));
        f.db()->setPowerAvailable(power);
        f.controller->getButtonBar()->showButtons();
        const Graph g = graphOf(f);
        f.db()->setAppIsNightMode(true); // another screen is current: nothing to do
        QVERIFY(g.screen->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GRAPH));
        QCOMPARE(f.buttonBar()->buttonsShown(), power);
        QCOMPARE(g.screen->pixmap(Qt::ReturnByValue).size(), theme::kPanelSize);
    }

    void gaugeButtonLeadsBack() {
        ControllerFixture f;
        f.start();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GRAPH));
        graphOf(f).screen->findChild<QPushButton*>(QStringLiteral("m_toggleGauge"))->click();
        QCoreApplication::processEvents();
        QCOMPARE(f.controller->getScreen(), int(AppController::SCREENID_V2_GAUGE));
    }
};

QTEST_MAIN(tst_ScreenGraphV2)
#include "tst_ScreenGraphV2.moc"
