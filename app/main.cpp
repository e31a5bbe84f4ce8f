// HelmPanel: the display program. Prepares the application, the working directory and the platform,
// then builds the controller, which builds everything else.
#include "AppController.h"
#include "DeviceCommand.h"
#include "DeviceRoot.h"
#include "EventDispatcherChoice.h"
#include "HelmPanelResources.h"
#include "PanelStyle.h"
#include "PlatformService.h"
#include "ScreenFonts.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QSocketNotifier>
#include <QSurfaceFormat>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* kUsage =
    "usage: HelmPanel [QT-OPTIONS]\n"
    "\n"
    "The display of the gyro stabiliser: makes /app under the device root its working folder, talks to the\n"
    "gyro on can0 and to the boat on can1, starts the device's network and MQTT broker and shows its\n"
    "800 x 480 window. It takes Qt's own options (-platform NAME, -style NAME, ...) and no other: a desktop\n"
    "build answers anything else with this text and status 2, a build for the panel names it and starts.\n"
    "\n"
    "A build for the panel (HELMPANEL_PANEL_BUILD) acts on the machine it runs on. A desktop build acts\n"
    "only inside a sandbox device root: HELMPANEL_ROOT set to a folder made by scripts/make-sandbox-root,\n"
    "whose stand-ins record the device commands instead of running them (scripts/run gives it one, with\n"
    "a virtual CAN bus and a simulated gyro); without one it refuses to start.\n";

int g_signalPipe[2] = {-1, -1};

void onQuitSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

// An interrupt or termination ends the event loop, so the controller shuts its threads and the
// broker down as on a normal exit.
void quitEventLoopOnSignals(QCoreApplication& app) {
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning() << "No signal pipe: interrupts end the program without clean-up";
        return;
    }
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        while (::read(g_signalPipe[0], &byte, 1) > 0) {
        }
        qInfo() << "Stopping on signal";
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    // Started by hand from a desktop build, it would restart this machine's network and reboot it.
    if (!VUZO::host::mayActOnDevice()) {
        std::fprintf(stderr, "HelmPanel: not started: %s\n", VUZO::host::sandboxRootNeeded().c_str());
        return 1;
    }
    helmpanel::chooseEventDispatcher();
    QApplication app(argc, argv);
    // The application took Qt's options out of the arguments: anything left is no option of the program.
    // On the panel, whatever starts the program may pass some (Qt 4's "-qws"): the display must come up.
    if (const QStringList unknown = QCoreApplication::arguments().mid(1); !unknown.isEmpty()) {
        if (!VUZO::host::isPanelBuild()) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        std::fprintf(stderr, "HelmPanel: arguments it does not know, ignored: %s\n",
                     qPrintable(unknown.join(' ')));
    }
    ui::installPanelStyle();

    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setSamples(16);
    QSurfaceFormat::setDefaultFormat(format);

    qSetMessagePattern(
        QStringLiteral("%{time process}(%{threadid}) : %{file}(%{line}) : %{function} : '%{message}'"));
    DeviceCommand::routeRunnerLogToQt();

    const QString appFolder = QString::fromStdString(VUZO::host::devicePath("/app"));
    if (!QDir::setCurrent(appFolder))
        qWarning() << "Cannot make" << appFolder << "the working directory";

    VUZO::PlatformService::instance();

    initHelmPanelResources();
    QApplication::setFont(ui::font(theme::Face::Regular, theme::text::kApplication));
    quitEventLoopOnSignals(app);

    AppController controller;
    controller.resize(theme::kPanelSize);
    controller.show();
    controller.setWindowTitle(QCoreApplication::translate("Quellmark Gyro App", "Quellmark Gyro App"));

    return app.exec();
}
