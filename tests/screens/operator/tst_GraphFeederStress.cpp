// Built with AddressSanitizer (controller, screens and the roll graph's history instrumented): a feeder
// thread writes roll samples into the history as fast as it can, as the CAN thread does, while the GUI
// thread redraws the shown graph from it again and again. Every drawn copy must be one moment of the
// history: stored samples one decimation apart, oldest first, each in the colour it was written with.
#include "ColouredGraph.h"
#include "ControllerFixture.h"
#include "ScreenGraphV2.h"

#include <QElapsedTimer>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

constexpr int STRESS_MS = 1500;
const QColor BLUE(6, 167, 226);

QColor colourOf(long sample) {
    return (sample / 600) % 2 ? BLUE : QColor(Qt::white);
}

} // namespace

class tst_GraphFeederStress : public QObject {
    Q_OBJECT

private slots:
    void feederRacesTheRedraw() {
        ControllerFixture f;
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GRAPH));
        auto* screen = f.controller->getScreenWidget(AppController::SCREENID_V2_GRAPH);
        auto* graph = qobject_cast<ColouredGraph*>(screen->findChild<QCustomPlot*>()->graph(0));
        RollGraphHistory& history = f.controller->rollGraphHistory();

        std::atomic<bool> stop{false};
        std::atomic<long> fed{0};
        std::thread feeder([&] {
            for (long sample = 1; !stop; ++sample) {
                history.UpdateGraphData(sample, colourOf(sample));
                fed = sample;
            }
        });
        int redraws = 0;
        int checked = 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < STRESS_MS) {
            QMetaObject::invokeMethod(screen, "realtimeDataSlot");
            QCoreApplication::processEvents(); // and paint
            ++redraws;
            const auto data = graph->data();
            if (data->isEmpty())
                continue; // not a sample yet
            QCOMPARE(data->size(), RollGraphHistory::kCapacity);
            if (data->at(0)->value == 0)
                continue; // the flat start still shows
            QVector<GRAPH_QPOINT_T> points;
            graph->getPlotDataQuellmark(&points, nullptr);
            QCOMPARE(points.size(), RollGraphHistory::kCapacity);
            for (int i = 0; i < data->size(); ++i) {
                const double value = data->at(i)->value;
                if (i > 0)
                    QCOMPARE(value - data->at(i - 1)->value, double(RollGraphHistory::kDecimation));
                QCOMPARE(points[i].color, colourOf(long(value)));
            }
            ++checked;
        }
        stop = true;
        feeder.join();
        QVERIFY(redraws > 10);
        QVERIFY(checked > 0);
        qInfo("%d redraws while %ld samples were fed", redraws, fed.load());
    }
};

QTEST_MAIN(tst_GraphFeederStress)
#include "tst_GraphFeederStress.moc"
