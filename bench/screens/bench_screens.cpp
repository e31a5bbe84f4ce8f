// The screens' costs, offscreen, on the screenshot tool's rig (a controller as on the panel):
//
//   bench_screens            build and first paint of each operator screen and overlay (median of
//                            several, and the first), and the roll gauge's cost per roll update in CPU
//                            time, with the share of one core that 10 updates a second take
//   bench_screens roll N [whole]
//                            N roll updates and nothing else after the rig is up (for callgrind:
//                            bench/screens/run-callgrind.sh counts instructions per update); "whole"
//                            repaints the whole gauge at each update, for comparison
//
// A roll update is what the gyro's 10 Hz roll message costs the GUI thread: the data model's
// notification of "Gyro.BoatRollAngle" to every listener, the gauge's new text and arc, and the repaint
// of what changed into the backing store.

#include "BatteryWidgetV2.h"
#include "ButtonWidgetV2.h"
#include "CircularProgressBar.h"
#include "ConfirmationDialog.h"
#include "HelmPanelResources.h"
#include "MenuWidgetV2.h"
#include "ScreenGaugeV2.h"
#include "ScreenIntro.h"
#include "ScreenshotRig.h"
#include "Theme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int BUILDS = 15;
constexpr int ROLL_UPDATES = 2000;
constexpr double ROLL_RATE_HZ = 10.0;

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

const Subject SUBJECTS[] = {
    {"gauge screen",
     [](AppController* c, QObject*& owned) {
         auto* w = new ScreenGaugeV2(c);
         owned = w;
         return w;
     }},
    {"intro",
     [](AppController* c, QObject*& owned) {
         auto* w = new ScreenIntro(c);
         owned = w;
         return w;
     }},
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

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    QApplication app(argc, argv);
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
    std::printf("controller with every screen and overlay, shown after the intro: %.1f ms\n\n", rigMs);
    buildAndPaint(rig.controller());
    rig.screen(AppController::SCREENID_V2_GAUGE);
    std::printf("\n");
    rollCost(rig, ROLL_UPDATES, true, true);
    rollCost(rig, ROLL_UPDATES, false, true);
    return 0;
}
