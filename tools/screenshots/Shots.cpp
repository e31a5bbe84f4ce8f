#include "Shots.h"

#include "CircularProgressBar.h"
#include "ConfirmationDialog.h"
#include "MenuWidgetV2.h"
#include "RemoteStartShots.h"
#include "DemoSimulator.h"
#include "OGLGyro.h"
#include "RollGraphHistory.h"
#include "ScreenIntro.h"
#include "ScreenLithiumBattery.h"
#include "ScreenshotRig.h"
#include "Theme.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QPainter>
#include <QPushButton>

#include <cstdio>
#include <functional>

namespace {

constexpr int INTRO_WAIT_MS = 5000;
constexpr quint16 SEAWATER_PUMP_FAULT = 7; // an alarm (type 10)
constexpr quint16 VACUUM_SENSOR_FAULT = 137; // a warning (type 40)
constexpr quint16 LATCH_WARNING = 133;       // the latch warning (type 50): power stays available
constexpr quint16 MAINTENANCE_REMINDER = 201;

/// Runs events until `done` holds or the intro should long have ended.
void waitUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < INTRO_WAIT_MS)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

enum class IntroMoment {
    ArcsOut,  ///< both blue arcs swung out to the ends of the ring
    HandOver, ///< the sweep's end, the logo fading in
};

/// A fresh intro, as the crew sees it at `moment`.
QImage intro(ScreenshotRig& rig, IntroMoment moment) {
    auto* screen = new ScreenIntro(rig.controller());
    screen->show();
    screen->raise();
    QImage image;
    auto grab = [&image, screen] {
        if (image.isNull())
            image = screen->grab().toImage();
    };
    if (moment == IntroMoment::HandOver)
        QObject::connect(screen, &ScreenIntro::handedOver, screen, grab);
    auto* arc = screen->findChild<CircularProgressBar*>(QStringLiteral("m_rollGauge"));
    waitUntil([&] {
        if (moment == IntroMoment::ArcsOut && arc->progress() >= 1.0)
            grab();
        return !image.isNull();
    });
    delete screen;
    return image;
}

/// The gauge with the confirmation dialog over it, where the callers place it.
QImage confirmation(ScreenshotRig& rig) {
    QImage image = rig.screen(AppController::SCREENID_V2_GAUGE);
    ConfirmationDialog dialog(
        QStringLiteral("CONFIRMATION"),
        QStringLiteral("Are you sure you want to reset your 1000 Run Hour Service Reminder?"),
        theme::kPopupRect);
    dialog.show();
    rig.settle();
    QPainter painter(&image);
    painter.drawImage(theme::kPopupRect.topLeft(), dialog.grab().toImage());
    return image;
}

QImage menuOpen(ScreenshotRig& rig) {
    rig.screen(AppController::SCREENID_V2_GAUGE);
    rig.controller()->findChild<QPushButton*>(QStringLiteral("menu_logo"))->click();
    return rig.panel();
}

/// `page` over the whole panel, above the overlays.
QImage wholePanel(ScreenshotRig& rig, QWidget* page) {
    page->setGeometry(theme::kPanelRect);
    page->show();
    page->raise();
    QImage image = rig.panel();
    delete page;
    return image;
}

/// The 3-D flywheel view as its first frame draws it: no spin yet, the default tilt of 15 degrees.
QImage flywheel(ScreenshotRig& rig) {
    if (QOpenGLContext probe; !probe.create()) {
        std::fprintf(stderr, "the 3-D view needs OpenGL: run the tool under scripts/with-xvfb\n");
        return {};
    }
    rig.screen(AppController::SCREENID_V2_GAUGE); // the view draws only on some screens
    return wholePanel(rig, new OGLGyro(rig.controller(), rig.controller()));
}

/// The gauge as the demo simulator leaves it: the crew asked to run, the flywheel at 60 %, the boat
/// rolling 13.6 degrees (entry 36 of the large roll).
QImage gaugeDemo(ScreenshotRig& rig) {
    RollGraphHistory history;
    auto* demo = new DemoSimulator(rig.controller(), history);
    demo->start();
    demo->stop(); // its steps are taken here
    rig.db()->setGyroOperationalMode(AppDatabase::GYROOPMODE_T::Run);
    for (int step = 0; step < 12; ++step)
        demo->updateFlywheelProgress();
    for (int step = 0; step < 9; ++step)
        demo->updateBoatRollAngle();
    QImage image = rig.screen(AppController::SCREENID_V2_GAUGE);
    delete demo;
    return image;
}

} // namespace

const std::vector<Shot>& shots() {
    static const std::vector<Shot> table{
        {"intro", [](ScreenshotRig& rig) { return intro(rig, IntroMoment::ArcsOut); }},
        {"intro-handover", [](ScreenshotRig& rig) { return intro(rig, IntroMoment::HandOver); }},
        // Stabilising at full speed, 4.3 degrees of roll, an NMEA 2000 battery at 87 %.
        {"gauge", [](ScreenshotRig& rig) { return rig.screen(AppController::SCREENID_V2_GAUGE); }},
        {"gauge-spooling",
         [](ScreenshotRig& rig) {
             rig.setGyro(AppDatabase::GYROOPMODE_T::Run, 64);
             rig.showVoltage(12.6f, 7);
             rig.setRoll(-12.6); // the widest reading: sign and two digits
             return rig.screen(AppController::SCREENID_V2_GAUGE);
         }},
        {"gauge-stopped",
         [](ScreenshotRig& rig) {
             rig.setGyro(AppDatabase::GYROOPMODE_T::Stop, 0);
             rig.showStateOfCharge(AppDatabase::SOC_NOT_AVAILABLE);
             rig.setRoll(-0.3);
             return rig.screen(AppController::SCREENID_V2_GAUGE);
         }},
        {"gauge-alarm",
         [](ScreenshotRig& rig) {
             rig.raiseAlarm(SEAWATER_PUMP_FAULT);
             return rig.screen(AppController::SCREENID_V2_GAUGE);
         }},
        // Free rolling, then stabilising from point 90, off again from point 200.
        {"graph",
         [](ScreenshotRig& rig) {
             rig.feedRollGraph(RollGraphHistory::kCapacity,
                               [](int point) { return point >= 90 && point < 200; });
             return rig.screen(AppController::SCREENID_V2_GRAPH);
         }},
        // Two alarms and a reminder: the first of three pages, wide, the button bar hidden.
        {"alarm-popup-wide",
         [](ScreenshotRig& rig) {
             rig.db()->setActiveReminders({{MAINTENANCE_REMINDER}});
             rig.db()->setActiveAlarms(2, SEAWATER_PUMP_FAULT, VACUUM_SENSOR_FAULT, 0, 0, 0);
             return rig.screen(AppController::SCREENID_V2_GAUGE);
         }},
        {"alarm-popup-narrow",
         [](ScreenshotRig& rig) {
             rig.raiseAlarm(LATCH_WARNING);
             return rig.screen(AppController::SCREENID_V2_GAUGE);
         }},
        {"alarm-popup-reminder",
         [](ScreenshotRig& rig) {
             rig.db()->setActiveReminders({{MAINTENANCE_REMINDER}});
             return rig.screen(AppController::SCREENID_V2_GRAPH);
         }},
        {"alarm-history",
         [](ScreenshotRig& rig) {
             rig.fillAlarmHistory({{7, 1204}, {133, 1188}, {201, 1000}, {117, 640}, {97, 12}});
             return rig.screen(AppController::SCREENID_V2_ALARMS);
         }},
        {"alarm-history-empty",
         [](ScreenshotRig& rig) { return rig.screen(AppController::SCREENID_V2_ALARMS); }},
        {"alarm-history-clear",
         [](ScreenshotRig& rig) {
             rig.fillAlarmHistory({{7, 1204}, {133, 1188}});
             rig.screen(AppController::SCREENID_V2_ALARMS);
             emit dynamic_cast<MenuWidgetV2*>(rig.controller()->getMenuBar())->clearAlarms();
             return rig.panel();
         }},
        {"menu-open", menuOpen},
        {"confirmation-dialog", confirmation},
        // The remote-start test tool, page by page; the results with passes and failures.
        {"remote-start-ready", remoteStartShot<RemoteStartPage::Ready>},
        {"remote-start-wait-remote-start", remoteStartShot<RemoteStartPage::WaitRemoteStart>},
        {"remote-start-on-passed", remoteStartShot<RemoteStartPage::OnPassed>},
        {"remote-start-on-failed", remoteStartShot<RemoteStartPage::OnFailed>},
        {"remote-start-wait-power-off", remoteStartShot<RemoteStartPage::WaitPowerOff>},
        {"remote-start-off-passed", remoteStartShot<RemoteStartPage::OffPassed>},
        {"remote-start-off-failed", remoteStartShot<RemoteStartPage::OffFailed>},
        {"remote-start-request-remote-start", remoteStartShot<RemoteStartPage::RequestRemoteStart>},
        {"remote-start-off-timeout-window", remoteStartShot<RemoteStartPage::OffTimeoutWindow>},
        {"remote-start-off-timeout-passed", remoteStartShot<RemoteStartPage::OffTimeoutPassed>},
        {"remote-start-off-timeout-failed", remoteStartShot<RemoteStartPage::OffTimeoutFailed>},
        {"remote-start-request-inhibit", remoteStartShot<RemoteStartPage::RequestInhibit>},
        {"remote-start-wait-stabilise", remoteStartShot<RemoteStartPage::WaitStabilise>},
        {"remote-start-request-stabilise", remoteStartShot<RemoteStartPage::RequestStabilise>},
        {"remote-start-inhibit-window", remoteStartShot<RemoteStartPage::InhibitWindow>},
        {"remote-start-inhibit-passed", remoteStartShot<RemoteStartPage::InhibitPassed>},
        {"remote-start-inhibit-failed", remoteStartShot<RemoteStartPage::InhibitFailed>},
        {"remote-start-results", remoteStartShot<RemoteStartPage::Results>},
        {"gauge-demo", gaugeDemo},
        {"flywheel-3d", flywheel},
        {"lithium-battery",
         [](ScreenshotRig& rig) { return wholePanel(rig, new ScreenLithiumBattery(rig.controller())); }},
    };
    return table;
}
