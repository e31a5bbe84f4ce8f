// The screens' costs, offscreen, on the screenshot tool's rig (a controller as on the panel):
//
//   bench_screens            build and first paint of each operator screen and overlay (median of
//                            several, and the first), the roll gauge's cost per roll update in CPU
//                            time, with the share of one core that 10 updates a second take, the roll
//                            graph's cost per refresh tick with the share that 8 ticks a second take,
//                            and how long the roll decoder's writes into the graph's history wait while
//                            the graph redraws
//   bench_screens roll N [whole]
//                            N roll updates and nothing else after the rig is up (for callgrind:
//                            bench/screens/run-callgrind.sh counts instructions per update); "whole"
//                            repaints the whole gauge at each update, for comparison
//   bench_screens graph N    N graph refresh ticks and nothing else (for callgrind, as above)
//
// A roll update is what the gyro's 10 Hz roll message costs the GUI thread: the data model's
// notification of "Gyro.BoatRollAngle" to every listener, the gauge's new text and arc, and the repaint
// of what changed into the backing store. A graph tick is what the controller's 125 ms refresh costs
// while the graph is shown: the copy of the 240-point history, the plot's new data, its replot and the
// repaint of the plot.

#include "BatteryWidgetV2.h"
#include "ButtonWidgetV2.h"
#include "CircularProgressBar.h"
#include "ConfirmationDialog.h"
#include "HelmPanelResources.h"
#include "MenuWidgetV2.h"
#include "PanelStyle.h"
#include "ScreenAlarmsV2.h"
#include "ScreenGaugeV2.h"
#include "ScreenGraphV2.h"
#include "ScreenIntro.h"
#include "ScreenshotRig.h"
#include "Theme.h"

#include <QTimer>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int BUILDS = 15;
constexpr int ROLL_UPDATES = 2000;
constexpr double ROLL_RATE_HZ = 10.0;
constexpr int GRAPH_TICKS = 400;
constexpr double GRAPH_RATE_HZ = 8.0; // the controller's 125 ms refresh
constexpr auto FEEDER_PAUSE = std::chrono::microseconds(50);
constexpr auto REDRAW_PAUSE = std::chrono::milliseconds(1); // the GUI thread's rest between redraws

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

struct Subject {
    const char* name;
    /// Builds it on the controller and returns what to paint; the caller deletes `owned`.
    std::function<QWidget*(AppController*, QObject*& owned)> build;
};

/// A screen of class `Screen` built on the controller (with `extra` arguments after it).
template <typename Screen, typename... Extra>
QWidget* screenOf(AppController* c, QObject*& owned, Extra... extra) {
    auto* w = new Screen(c, extra...);
    owned = w;
    return w;
}

const Subject SUBJECTS[] = {
    {"gauge screen", [](AppController* c, QObject*& owned) { return screenOf<ScreenGaugeV2>(c, owned); }},
    {"graph screen", [](AppController* c, QObject*& owned) { return screenOf<ScreenGraphV2>(c, owned); }},
    {"alarm history",
     [](AppController* c, QObject*& owned) { return screenOf<ScreenAlarmsV2>(c, owned, nullptr); }},
    {"intro", [](AppController* c, QObject*& owned) { return screenOf<ScreenIntro>(c, owned); }},
    {"button bar",
     [](AppController* c, QObject*& owned) {
         auto* w = new ButtonWidgetV2(c, c);
         w->showButtons();
         owned = w;
         return c->findChildren<QWidget*>(QStringLiteral("m_powerBtn")).last();
     }},
    {"battery indicator",
     [](AppController* c, QObject*& owned) {
         auto* w = new BatteryWidgetV2(c, c);
         owned = w;
         return w;
     }},
    {"menu bar",
     [](AppController* c, QObject*& owned) {
         auto* w = new MenuWidgetV2(c, c, theme::kMenuBarOpenRect);
         owned = w;
         return w;
     }},
    {"confirmation dialog",
     [](AppController*, QObject*& owned) {
         auto* w = new ConfirmationDialog(QString(), QString(), theme::kPopupRect);
         w->show();
         owned = w;
         return w;
     }},
};

void buildAndPaint(AppController* controller) {
    std::printf("%-20s %12s %12s %12s %12s\n", "build, paint (ms)", "first build", "first paint",
                "median build", "median paint");
    for (const Subject& subject : SUBJECTS) {
        std::vector<double> builds;
        std::vector<double> paints;
        for (int i = 0; i < BUILDS; ++i) {
            QElapsedTimer timer;
            timer.start();
            QObject* owned = nullptr;
            QWidget* widget = subject.build(controller, owned);
            builds.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            const QPixmap painted = widget->grab();
            paints.push_back(timer.nsecsElapsed() / 1e6);
            delete owned;
            QCoreApplication::processEvents();
        }
        std::printf("%-20s %12.2f %12.2f %12.2f %12.2f\n", subject.name, builds.front(), paints.front(),
                    median(builds), median(paints));
    }
}

/// The roll of a boat in a swell: an 8-second period, 6 degrees either side, a little chop.
double swellRoll(int i) {
    return 6.0 * std::sin(i * 2 * M_PI / 80.0) + 0.3 * std::sin(i * 1.7);
}

/// `count` roll updates, each through to its repaint; with `wholeGauge`, each also repaints the whole
/// gauge, as a widget that knows no better would. Kept out of line so that callgrind can count it.
Q_NEVER_INLINE void rollUpdates(AppDatabase* db, QWidget* arc, int count, bool wholeGauge) {
    for (int i = 0; i < count; ++i) {
        db->setBoatRollAngle(swellRoll(i));
        if (wholeGauge)
            arc->update();
        QCoreApplication::processEvents();
    }
}

void rollCost(ScreenshotRig& rig, int count, bool wholeGauge, bool report) {
    QWidget* arc = rig.controller()
                       ->getScreenWidget(AppController::SCREENID_V2_GAUGE)
                       ->findChild<CircularProgressBar*>(QStringLiteral("m_rollGauge"));
    PaintCounter counter;
    arc->installEventFilter(&counter);
    const double start = threadCpuMs();
    rollUpdates(rig.db(), arc, count, wholeGauge);
    const double perUpdate = (threadCpuMs() - start) / count;
    if (!report)
        return;
    std::printf("%-34s %6d updates, %6d arc paints: %7.1f us each, at %.0f/s %.2f %% of one core\n",
                wholeGauge ? "roll, whole gauge repainted:" : "roll, changed stretch repainted:", count,
                counter.paints, perUpdate * 1e3, ROLL_RATE_HZ, perUpdate * ROLL_RATE_HZ / 10.0);
}

/// The roll graph shown with a full history that changes colour twice.
QWidget* showGraph(ScreenshotRig& rig) {
    rig.feedRollGraph(RollGraphHistory::kCapacity, [](int point) { return point >= 90 && point < 200; });
    rig.screen(AppController::SCREENID_V2_GRAPH);
    rig.controller()->getGraphRefreshTimer()->stop(); // the bench makes the ticks
    return rig.controller()->getScreenWidget(AppController::SCREENID_V2_GRAPH);
}

/// `count` refresh ticks of the shown graph, each through to its repaint. Kept out of line so that
/// callgrind can count it.
Q_NEVER_INLINE void graphTicks(QWidget* graph, int count) {
    for (int i = 0; i < count; ++i) {
        QMetaObject::invokeMethod(graph, "realtimeDataSlot");
        QCoreApplication::processEvents();
    }
}

struct RedrawWrites {
    double redrawUs;
    long writes;
    double longestUs;
};

/// GRAPH_TICKS redraws of `graph`, a short rest after each, while another thread writes roll samples into
/// the history (as the CAN thread does, faster); with `lockedRedraw`, each redraw (its copy, data and replot)
/// and each write hold one more lock.
RedrawWrites writesDuringRedraws(ScreenshotRig& rig, QWidget* graph, bool lockedRedraw) {
    RollGraphHistory& history = rig.controller()->rollGraphHistory();
    std::mutex redrawLock;
    std::atomic<bool> stop{false};
    std::atomic<long> writes{0};
    std::atomic<long> longestNs{0};
    std::thread feeder([&] {
        for (long sample = 0; !stop; ++sample) {
            const auto before = std::chrono::steady_clock::now();
            {
                std::unique_lock<std::mutex> lock(redrawLock, std::defer_lock);
                if (lockedRedraw)
                    lock.lock();
                history.UpdateGraphData(std::sin(sample * 0.08) * 6, QColor(Qt::white));
            }
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now() - before);
            longestNs = std::max(longestNs.load(), static_cast<long>(ns.count()));
            ++writes;
            std::this_thread::sleep_for(FEEDER_PAUSE);
        }
    });
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < GRAPH_TICKS; ++i) {
        {
            std::unique_lock<std::mutex> lock(redrawLock, std::defer_lock);
            if (lockedRedraw)
                lock.lock();
            QMetaObject::invokeMethod(graph, "realtimeDataSlot"); // copy, new data, replot
        }
        QCoreApplication::processEvents(); // the repaint
        std::this_thread::sleep_for(REDRAW_PAUSE);
    }
    const double redrawUs =
        wall.nsecsElapsed() / 1e3 / GRAPH_TICKS - std::chrono::microseconds(REDRAW_PAUSE).count();
    stop = true;
    feeder.join();
    return {redrawUs, writes.load(), longestNs.load() / 1e3};
}

void graphCost(ScreenshotRig& rig) {
    QWidget* graph = showGraph(rig);
    const double start = threadCpuMs();
    graphTicks(graph, GRAPH_TICKS);
    const double perTick = (threadCpuMs() - start) / GRAPH_TICKS;
    std::printf("%-34s %6d ticks: %7.1f us each, at %.0f/s %.2f %% of one core\n",
                "graph tick (240 points):", GRAPH_TICKS, perTick * 1e3, GRAPH_RATE_HZ,
                perTick * GRAPH_RATE_HZ / 10.0);

    // The roll decoder's writes into the history, from another thread, while the graph redraws without a
    // pause: the longest write, its wait for the history's lock included. Once as the graph does it (the
    // lock held for the copy only), once with the redraw holding a lock that each write takes too, as a
    // history locked for the whole redraw would make the writes wait.
    for (const bool lockedRedraw : {false, true}) {
        const RedrawWrites result = writesDuringRedraws(rig, graph, lockedRedraw);
        std::printf("history writes during %d redraws (%.0f us each)%s: %ld, the longest %.1f us\n",
                    GRAPH_TICKS, result.redrawUs, lockedRedraw ? ", the redraw holding the lock" : "",
                    result.writes, result.longestUs);
    }

    RollGraphHistory& history = rig.controller()->rollGraphHistory();
    QVector<GRAPH_POINT_T> copy;
    constexpr int COPIES = 10000;
    QElapsedTimer copyClock;
    copyClock.start();
    for (int i = 0; i < COPIES; ++i)
        history.copyPoints(copy);
    const double copyUs = copyClock.nsecsElapsed() / 1e3 / COPIES;
    std::printf("the redraw's copy of the history, under its lock: %.2f us\n", copyUs);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    QApplication app(argc, argv);
    ui::installPanelStyle(); // as the program's
    QCoreApplication::setApplicationName(QStringLiteral("HelmPanel"));
    initHelmPanelResources();
    const QStringList args = app.arguments();

    QElapsedTimer timer;
    timer.start();
    ScreenshotRig rig(ScreenshotRig::Mode::Day, {QStringLiteral("en"), AppController::LANGUAGE_ENGLISH});
    const double rigMs = timer.nsecsElapsed() / 1e6;

    if (args.size() >= 3 && args[1] == QLatin1String("roll")) {
        rollCost(rig, args[2].toInt(), args.size() == 4 && args[3] == QLatin1String("whole"), false);
        return 0;
    }
    if (args.size() == 3 && args[1] == QLatin1String("graph")) {
        graphTicks(showGraph(rig), args[2].toInt());
        return 0;
    }
    std::printf("controller with every screen and overlay, shown after the intro: %.1f ms\n\n", rigMs);
    buildAndPaint(rig.controller());
    rig.screen(AppController::SCREENID_V2_GAUGE);
    std::printf("\n");
    rollCost(rig, ROLL_UPDATES, true, true);
    rollCost(rig, ROLL_UPDATES, false, true);
    graphCost(rig);
    return 0;
}
