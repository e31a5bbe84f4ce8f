#include "Shots.h"

#include "CircularProgressBar.h"
#include "ConfirmationDialog.h"
#include "MenuWidgetV2.h"
#include "ScreenIntro.h"
#include "ScreenshotRig.h"
#include "Theme.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>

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
    };
    return table;
}
