#include "Shots.h"

#include "CircularProgressBar.h"
#include "ConfirmationDialog.h"
#include "DemoSimulator.h"
#include "LineEdit.h"
#include "OGLGyro.h"
#include "RemoteStartShots.h"
#include "RollGraphHistory.h"
#include "ScreenIntro.h"
#include "ScreenLithiumBattery.h"
#include "ScreenshotRig.h"
#include "Theme.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int INTRO_WAIT_MS = 5000;
constexpr quint16 SEAWATER_PUMP_FAULT = 7; // an alarm (type 10)

/// Runs events until `done` holds, at most 5 s (the intro has long ended then).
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

/// A gyro with every service value: model 9, coolant sensor, enclosure vacuum, maintenance, battery.
void serviceData(ScreenshotRig& rig, bool serviceTool) {
    AppDatabase* db = rig.db();
    db->setGyroModel(AppDatabase::GYROMODEL_T::ModelWithLeds);
    db->setGyroMotorSpeed(9480);
    db->setGyroMotorCurrent(12.5f);
    db->setGyroAngle(-3.5f);
    db->setGyroDriveTemperature(35);
    db->setEncoderTemp(31);
    db->setGlycolTempPresent(true);
    db->setGlycolTemperature(24.7f);
    db->setGyroEnclosureVacuum(120);
    db->setGyroShowEnclosureVacuum(true);
    db->setMaintenanceSupported(true);
    db->setGyroMaintenanceHours(100);
    db->setServiceToolSupported(serviceTool);
    db->setDriveCurrent(18.2f);
    db->setDriveVoltage(231.0f);
    db->setGyroIsOverrideAvailable(true);
    db->setGyroAngleCalibrationComplete(true);
    db->setGyroBrakeServiceStatus(AppDatabase::GYROBRAKESERVICE_T::Override);
    db->setGyroLatchServiceStatus(1);
    db->setFx1Version(QStringLiteral("2.4"));
    db->setCanLoggerStatus(0);
}

QImage serviceMain(ScreenshotRig& rig) {
    serviceData(rig, false);
    // The enclosure vacuum shows once the controller's wait after the gyro came back is over.
    QElapsedTimer clock;
    clock.start();
    while (rig.controller()->isDeferEncoderTimerActive() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return rig.screen(AppController::SCREENID_V2_SERVICE_MAIN);
}

QImage serviceAdvanced(ScreenshotRig& rig) {
    serviceData(rig, true);
    return rig.screen(AppController::SCREENID_V2_SERVICE_ADVANCED);
}

/// The advanced page with the question asked before the remote-start test opens.
QImage remoteStartQuestion(ScreenshotRig& rig) {
    QImage image = serviceAdvanced(rig);
    auto* button = rig.controller()->findChild<QPushButton*>(QStringLiteral("m_remoteStartTest"));
    QImage dialogImage;
    QTimer::singleShot(0, [&dialogImage, &rig] {
        rig.settle();
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogImage = dialog->grab().toImage();
            dialog->reject();
        }
    });
    button->click();
    QPainter painter(&image);
    painter.drawImage(theme::kPopupRect.topLeft(), dialogImage);
    return image;
}

/// The network screen with its addressing mode chosen as the engineer would (nothing confirmed), once its
/// status line has shown the display's address.
QImage network(ScreenshotRig& rig, AppDatabase::DHCP_MODE_T mode) {
    rig.screen(AppController::SCREENID_V2_SERVICE_HIDDEN);
    auto* status = rig.controller()->findChild<QLabel*>(QStringLiteral("ipAddress"));
    waitUntil([status] { return !status->text().isEmpty(); });
    auto* choice = rig.controller()->findChild<QComboBox*>(QStringLiteral("m_dhcpMode"));
    if (mode == AppDatabase::DHCP_MODE_T::StaticAddress) {
        choice->setCurrentIndex(static_cast<int>(mode));
        emit choice->activated(static_cast<int>(mode));
    }
    return rig.panel();
}

/// The static address field touched: the keyboard over the screen.
QImage networkKeyboard(ScreenshotRig& rig) {
    network(rig, AppDatabase::DHCP_MODE_T::StaticAddress);
    auto* field = rig.controller()->findChild<LineEdit*>(QStringLiteral("m_staticIpAddress"));
    const QPoint centre = field->rect().center();
    QMouseEvent release(QEvent::MouseButtonRelease, centre, field->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &release);
    rig.settle();
    return rig.panel();
}

/// A confirmed change of addressing: the notice until the reboot, with the mode in effect after it.
QImage networkRebooting(ScreenshotRig& rig) {
    network(rig, AppDatabase::DHCP_MODE_T::DhcpServer);
    auto* choice = rig.controller()->findChild<QComboBox*>(QStringLiteral("m_dhcpMode"));
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    const int dynamic = static_cast<int>(AppDatabase::DHCP_MODE_T::DhcpClient);
    choice->setCurrentIndex(dynamic);
    emit choice->activated(dynamic);
    auto* notice = rig.controller()->findChild<QLabel*>(QStringLiteral("m_rebootLabel"));
    waitUntil([notice] { return notice->text().contains(QStringLiteral("Rebooting")); });
    return rig.panel();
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
        {"menu-open", menuOpen},
        {"confirmation-dialog", confirmation},
        {"service-main", serviceMain},
        {"service-main-no-extras",
         [](ScreenshotRig& rig) { return rig.screen(AppController::SCREENID_V2_SERVICE_MAIN); }},
        {"service-advanced", serviceAdvanced},
        {"service-advanced-remote-start", remoteStartQuestion},
        {"service-network",
         [](ScreenshotRig& rig) { return network(rig, AppDatabase::DHCP_MODE_T::DhcpServer); }},
        {"service-network-static",
         [](ScreenshotRig& rig) { return network(rig, AppDatabase::DHCP_MODE_T::StaticAddress); }},
        {"service-network-keyboard", networkKeyboard},
        {"service-network-rebooting", networkRebooting},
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
