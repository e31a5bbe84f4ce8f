#include "Shots.h"

#include "Animations.h"
#include "CircularProgressBar.h"
#include "ConfirmationDialog.h"
#include "DemoSimulator.h"
#include "DeviceRoot.h"
#include "LineEdit.h"
#include "MenuWidgetV2.h"
#include "NetworkVariableFile.h"
#include "OGLGyro.h"
#include "RemoteStartShots.h"
#include "RollGraphHistory.h"
#include "ScreenIntro.h"
#include "ScreenLithiumBattery.h"
#include "ScreenServicesHidden.h"
#include "ScreenshotRig.h"
#include "SettingsFile.h"
#include "Theme.h"

#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QAnimationDriver>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// What a shot waits for (the intro's end, a dialog, the device scripts' answers) comes in a second or two;
// a busy machine may take far longer.
constexpr int WAIT_MS = 30000;
constexpr quint16 SEAWATER_PUMP_FAULT = 7;   // an alarm (type 10)
constexpr quint16 VACUUM_SENSOR_FAULT = 137; // a warning (type 40)
constexpr quint16 LATCH_WARNING = 133;       // the latch warning (type 50): power stays available
constexpr quint16 MAINTENANCE_REMINDER = 201;

/// Runs events until `done` holds, at most WAIT_MS.
void waitUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < WAIT_MS)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

enum class IntroMoment {
    ArcsOut,  ///< both blue arcs swung out to the ends of the ring
    HandOver, ///< the sweep's end, the logo fading in
};

/// While it lives, the animations of `intro` run on its own ticks, not on the wall clock: at each tick of
/// the intro's timers, before the intro sees it, every animation it has started stands as long after its
/// start as the intervals of the ticks since then add up to. A fade then stands where the intro's ticks put
/// it however late a busy machine delivers them, and however late Qt would have begun to run it. Qt's own
/// animation clock stands still meanwhile.
class TickClock : public QAnimationDriver {
public:
    explicit TickClock(QObject* intro) : m_intro(intro) {
        intro->installEventFilter(this);
        install();
    }
    ~TickClock() override { uninstall(); }
    qint64 elapsed() const override { return 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_intro || event->type() != QEvent::Timer)
            return false;
        const qint64 before = m_nowMs;
        const int id = static_cast<QTimerEvent*>(event)->timerId();
        for (const QAbstractEventDispatcher::TimerInfo& timer :
             QAbstractEventDispatcher::instance()->registeredTimers(m_intro)) {
            if (timer.timerId == id)
                m_nowMs += timer.interval;
        }
        noteStarted(before); // begun since the last tick: with it
        for (const Started& started : m_started) {
            if (started.animation && started.animation->state() == QAbstractAnimation::Running)
                started.animation->setCurrentTime(int(m_nowMs - started.atMs));
        }
        noteStarted(m_nowMs); // begun as one of them ended: now
        return false;
    }

private:
    struct Started {
        QPointer<QAbstractAnimation> animation;
        qint64 atMs;
    };
    void noteStarted(qint64 atMs) {
        for (QAbstractAnimation* animation : m_intro->findChildren<QAbstractAnimation*>()) {
            const bool known = std::any_of(m_started.begin(), m_started.end(), [animation](const Started& s) {
                return s.animation == animation;
            });
            if (!known && !animation->group() && animation->state() == QAbstractAnimation::Running)
                m_started.push_back({animation, atMs});
        }
    }

    QObject* m_intro;
    qint64 m_nowMs = 0;
    std::vector<Started> m_started;
};

/// A fresh intro, as the crew sees it at `moment`, its fades on the intro's own ticks (the scale's, which
/// runs before the first tick, at its end at once).
QImage intro(ScreenshotRig& rig, IntroMoment moment) {
    auto* screen = new ScreenIntro(rig.controller());
    const TickClock clock(screen);
    testsupport::finishRunningAnimations(screen);
    screen->show();
    screen->raise();
    QImage image;
    auto grab = [&image, &rig, screen] {
        if (image.isNull())
            image = rig.grab(screen);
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
    painter.drawImage(theme::kPopupRect.topLeft(), rig.grab(&dialog));
    return image;
}

/// The panel with the modal dialog that `open` brings up over it, as the crew sees it while the dialog
/// waits for an answer; then the dialog is answered (`accept` or cancel) and `open` returns. The
/// `questionsBefore` dialogs that come up first on the way there are accepted unseen.
QImage overModalDialog(ScreenshotRig& rig, const std::function<void()>& open, bool accept = false,
                       int questionsBefore = 0) {
    QImage image;
    QImage dialogImage;
    QPoint at;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialogImage.isNull())
            return;
        if (questionsBefore > 0) {
            --questionsBefore;
            dialog->accept();
            return;
        }
        image = rig.panel();
        dialogImage = rig.grab(dialog);
        at = dialog->geometry().topLeft() - rig.controller()->geometry().topLeft();
        accept ? dialog->accept() : dialog->reject();
    });
    poll.start(20);
    open();
    waitUntil([&] { return !dialogImage.isNull(); });
    QPainter(&image).drawImage(at, dialogImage);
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

/// The service page with every row the gyro's data gives it.
QImage serviceMainFull(ScreenshotRig& rig) {
    // The enclosure vacuum shows once the controller's wait after the gyro came back is over.
    waitUntil([&rig] { return !rig.controller()->isDeferEncoderTimerActive(); });
    return rig.screen(AppController::SCREENID_V2_SERVICE_MAIN);
}

QImage serviceMain(ScreenshotRig& rig) {
    serviceData(rig, false);
    return serviceMainFull(rig);
}

/// The service page of a gyro with the service tool, whose drive reports its input (DC or AC).
QImage serviceMainDrive(ScreenshotRig& rig, bool dcDrive) {
    serviceData(rig, true);
    rig.db()->setDriveType(dcDrive);
    return serviceMainFull(rig);
}

/// The question asked when the service page's reminder reset is pressed.
QImage serviceMainResetQuestion(ScreenshotRig& rig) {
    serviceData(rig, false);
    rig.screen(AppController::SCREENID_V2_SERVICE_MAIN);
    auto* reset = rig.controller()->findChild<QPushButton*>(QStringLiteral("m_resetRunHours"));
    return overModalDialog(rig, [reset] { reset->click(); });
}

QImage serviceAdvanced(ScreenshotRig& rig) {
    serviceData(rig, true);
    return rig.screen(AppController::SCREENID_V2_SERVICE_ADVANCED);
}

/// The advanced page with the question asked before the remote-start test opens.
QImage remoteStartQuestion(ScreenshotRig& rig) {
    serviceAdvanced(rig);
    auto* button = rig.controller()->findChild<QPushButton*>(QStringLiteral("m_remoteStartTest"));
    return overModalDialog(rig, [button] { button->click(); });
}

/// The engineer's choice of addressing mode `mode` in the network screen's list.
void chooseMode(ScreenshotRig& rig, AppDatabase::DHCP_MODE_T mode) {
    auto* choice = rig.controller()->findChild<QComboBox*>(QStringLiteral("m_dhcpMode"));
    choice->setCurrentIndex(static_cast<int>(mode));
    emit choice->activated(static_cast<int>(mode));
}

/// The network screen with its addressing mode chosen as the engineer would (nothing confirmed), once its
/// status line has shown the display's address.
QImage network(ScreenshotRig& rig, AppDatabase::DHCP_MODE_T mode) {
    rig.screen(AppController::SCREENID_V2_SERVICE_HIDDEN);
    auto* status = rig.controller()->findChild<QLabel*>(QStringLiteral("ipAddress"));
    waitUntil([status] { return !status->text().isEmpty(); });
    if (mode == AppDatabase::DHCP_MODE_T::StaticAddress)
        chooseMode(rig, mode);
    return rig.panel();
}

/// The network screen with a static address and mask typed, nothing confirmed yet.
void typeStatic(ScreenshotRig& rig, const QString& address, const QString& mask) {
    network(rig, AppDatabase::DHCP_MODE_T::StaticAddress);
    rig.controller()->findChild<LineEdit*>(QStringLiteral("m_staticIpAddress"))->setText(address);
    rig.controller()->findChild<LineEdit*>(QStringLiteral("m_subnetMask"))->setText(mask);
}

/// The widest address and mask there are, fifteen characters each. The fields show them in the display's
/// face; the fit check measures them also in the system face they fall back to without it, which is wider,
/// so that the fields stay wide enough for either.
QImage networkWidest(ScreenshotRig& rig) {
    typeStatic(rig, QStringLiteral("192.168.100.200"), QStringLiteral("255.255.255.255"));
    const QImage shown = rig.panel();
    for (const char* name : {"m_staticIpAddress", "m_subnetMask"}) {
        // The style sheet keeps the fields' size.
        rig.controller()
            ->findChild<LineEdit*>(QLatin1String(name))
            ->setFont(QFont(QString::fromLatin1(theme::kSystemFamilies.front())));
    }
    rig.panel(); // measured, not shown
    return shown;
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

/// A change of addressing, with the question asked before it is made.
QImage networkConfirm(ScreenshotRig& rig) {
    network(rig, AppDatabase::DHCP_MODE_T::DhcpServer);
    return overModalDialog(rig, [&rig] { chooseMode(rig, AppDatabase::DHCP_MODE_T::DhcpClient); });
}

/// A confirmed change of addressing: the notice until the reboot, with the mode in effect after it.
QImage networkRebooting(ScreenshotRig& rig) {
    network(rig, AppDatabase::DHCP_MODE_T::DhcpServer);
    overModalDialog(
        rig, [&rig] { chooseMode(rig, AppDatabase::DHCP_MODE_T::DhcpClient); }, true);
    // The settings screen has a notice of that name too, which says nothing here; the text is the language's.
    auto* notice = rig.controller()->findChild<ScreenServicesHidden*>()->findChild<QLabel*>(
        QStringLiteral("m_rebootLabel"));
    const QString rebooting =
        QCoreApplication::translate("ScreenServicesHidden", "Rebooting...").toHtmlEscaped();
    waitUntil([notice, &rebooting] { return notice->text().contains(rebooting); });
    return rig.panel();
}

/// The static address and mask as typed, and Confirm pressed: the warning of a field that is no address,
/// or, once the question is accepted, the notice of what could not be written.
QImage networkStaticConfirm(ScreenshotRig& rig, const QString& address, const QString& mask,
                            int questionsBefore = 0) {
    typeStatic(rig, address, mask);
    auto* confirm = rig.controller()->findChild<QPushButton*>(QStringLiteral("m_confirm"));
    return overModalDialog(
        rig, [confirm] { confirm->click(); }, false, questionsBefore);
}

QString networkFile() {
    return QString::fromStdString(VUZO::host::devicePath(NetworkVariableFile::DEVICE_PATH));
}

/// A confirmed change of addressing whose network file cannot be written.
QImage networkNotWritten(ScreenshotRig& rig) {
    rig.blockFile(networkFile());
    network(rig, AppDatabase::DHCP_MODE_T::DhcpServer);
    return overModalDialog(
        rig, [&rig] { chooseMode(rig, AppDatabase::DHCP_MODE_T::DhcpClient); }, false, 1);
}

QComboBox* mfdList(ScreenshotRig& rig) {
    return rig.controller()->findChild<QComboBox*>(QStringLiteral("m_protocolCombobox"));
}

/// The settings with the chart plotter list set to entry `index`, as the user's choice.
void chooseMfd(ScreenshotRig& rig, int index) {
    QComboBox* mfd = mfdList(rig);
    mfd->setCurrentIndex(index);
    emit mfd->activated(index);
}

/// The settings with the chart plotter list set to another entry, as the user's choice.
void chooseOtherMfd(ScreenshotRig& rig) {
    chooseMfd(rig, mfdList(rig)->currentIndex() == 1 ? 0 : 1);
}

/// The network screen after the chart plotter `name` was chosen in the settings and the display came back
/// from the reboot that asks for: the addressing mode and the Modbus choice its group of the MFD
/// preferences gives.
QImage networkOfMfd(ScreenshotRig& rig, const QString& name) {
    rig.screen(AppController::SCREENID_V2_SETTINGS);
    overModalDialog(
        rig, [&rig, &name] { chooseMfd(rig, mfdList(rig)->findText(name)); }, true);
    rig.restart();
    return network(rig, AppDatabase::DHCP_MODE_T::DhcpClient);
}

/// A confirmed change of chart plotter whose network file cannot be written: the notice before the
/// screen comes back.
QImage settingsNetworkFailed(ScreenshotRig& rig) {
    rig.blockFile(networkFile());
    rig.screen(AppController::SCREENID_V2_SETTINGS);
    overModalDialog(
        rig, [&rig] { chooseOtherMfd(rig); }, true);
    auto* notice = rig.controller()->findChild<QLabel*>(QStringLiteral("m_rebootLabel"));
    const QString rebooting = notice->text();
    waitUntil([notice, &rebooting] { return notice->text() != rebooting; });
    return rig.panel();
}

/// The advanced page with the control box's data logger reporting `statuses` in turn (0 ready, 1 logging,
/// 2 failed).
QImage serviceLogger(ScreenshotRig& rig, std::initializer_list<quint8> statuses) {
    serviceAdvanced(rig);
    for (const quint8 status : statuses) {
        rig.db()->setCanLoggerStatus(status);
        rig.settle();
    }
    return rig.panel();
}

/// A gyro with LEDs whose brightness moves with the display's, in quiet-speed mode.
void gyroWithLeds(ScreenshotRig& rig) {
    rig.db()->setGyroModel(AppDatabase::GYROMODEL_T::ModelWithLeds);
    rig.db()->setAppSyncLEDsAvailable(true);
    rig.db()->setAppSyncLEDsEnabled(true);
    rig.db()->setGyroQuietSpeed(7800);
    rig.db()->setGyroMaximumSpeed(9500);
    rig.db()->setGyroSpeedMode(AppDatabase::GYROSPEEDMODE_T::QuietSpeed);
}

/// What the gyro and the drive report about themselves, every optional row included.
void gyroIdentity(ScreenshotRig& rig) {
    AppDatabase* db = rig.db();
    db->setGyroModel(AppDatabase::GYROMODEL_T::ModelWithLeds);
    db->setGyroModelString(QStringLiteral("X40") + QString(3, QChar::Null));
    db->setGyroSerial(QStringLiteral("192-1234"));
    db->setGyroVersionReducedHCML(3);
    db->setAppSpaceCRC(0x12345678);
    db->setCalibSpaceCRC(0x9abcdef0);
    db->setGyroRunHours(1234);
    db->setGyroSeaHours(987);
    db->setGyroTCML(55);
    db->setGyroPVMO(291);
    db->setGyroPositiveLatchIncursions(17);
    db->setGyroNegativeLatchIncursions(23);
    db->setFx1Version(QStringLiteral("2.4.1"));
    db->setInverterSoftwareString(QStringLiteral("INV-2.31"));
    db->setInverterMajorVersion(2);
    db->setInverterMinorVersion(31);
    db->setInverterModel(7);
    db->setImuSoftwareVersion(0x030E);
    db->setServiceToolPresent(true);
    db->setLess1G(500);
    db->set_3to4G(40);
    db->set_4to5G(3);
    db->set_5to6G(1);
}

/// Two NMEA 2000 batteries heard; the chosen one, at 0x23, reports 81 %.
void batteriesHeard(ScreenshotRig& rig) {
    AppDatabase::DISCOVERED_BATTERIES_T house;
    house.sourceAddress = 0x23;
    house.soc = 81;
    AppDatabase::DISCOVERED_BATTERIES_T engine;
    engine.sourceAddress = 0x0a;
    rig.db()->setDiscoveredBatteries({house, engine});
    rig.db()->setBatterySourceAddress(house.sourceAddress);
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
        {"alarm-popup-reminder-reset",
         [](ScreenshotRig& rig) {
             rig.db()->setActiveReminders({{MAINTENANCE_REMINDER}});
             rig.screen(AppController::SCREENID_V2_GRAPH);
             auto* reset = rig.controller()->findChild<QPushButton*>(QStringLiteral("alarmServiceReset"));
             return overModalDialog(rig, [reset] { reset->click(); });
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
        {"service-main", serviceMain},
        {"service-main-no-extras",
         [](ScreenshotRig& rig) { return rig.screen(AppController::SCREENID_V2_SERVICE_MAIN); }},
        {"service-main-dc-drive", [](ScreenshotRig& rig) { return serviceMainDrive(rig, true); }},
        {"service-main-ac-drive", [](ScreenshotRig& rig) { return serviceMainDrive(rig, false); }},
        {"service-main-reset-question", serviceMainResetQuestion},
        {"service-advanced", serviceAdvanced},
        {"service-advanced-remote-start", remoteStartQuestion},
        {"service-advanced-log-created",
         [](ScreenshotRig& rig) {
             return serviceLogger(rig, {1, 0});
         }},
        {"service-advanced-logging", [](ScreenshotRig& rig) { return serviceLogger(rig, {1}); }},
        {"service-advanced-logging-failed", [](ScreenshotRig& rig) { return serviceLogger(rig, {2}); }},
        {"service-network",
         [](ScreenshotRig& rig) { return network(rig, AppDatabase::DHCP_MODE_T::DhcpServer); }},
        {"service-network-static",
         [](ScreenshotRig& rig) { return network(rig, AppDatabase::DHCP_MODE_T::StaticAddress); }},
        {"service-network-static-widest", networkWidest},
        // Raymarine's group: dynamic addressing and Modbus alarms.
        {"service-network-dynamic-modbus",
         [](ScreenshotRig& rig) { return networkOfMfd(rig, QStringLiteral("Raymarine")); }},
        {"service-network-keyboard", networkKeyboard},
        {"service-network-confirm", networkConfirm},
        {"service-network-rebooting", networkRebooting},
        {"service-network-invalid-address",
         [](ScreenshotRig& rig) {
             return networkStaticConfirm(rig, QStringLiteral("172.16.102"), QStringLiteral("255.255.0.0"));
         }},
        {"service-network-invalid-mask",
         [](ScreenshotRig& rig) {
             return networkStaticConfirm(rig, QStringLiteral("172.16.102.7"), QStringLiteral("255.255.0"));
         }},
        {"service-network-not-saved",
         [](ScreenshotRig& rig) {
             rig.blockFile(SettingsFile::defaultPath());
             return networkStaticConfirm(rig, QStringLiteral("172.16.102.7"), QStringLiteral("255.255.0.0"),
                                         1);
         }},
        {"service-network-not-written", networkNotWritten},
        {"settings",
         [](ScreenshotRig& rig) {
             gyroWithLeds(rig);
             return rig.screen(AppController::SCREENID_V2_SETTINGS);
         }},
        {"settings-no-leds",
         [](ScreenshotRig& rig) { return rig.screen(AppController::SCREENID_V2_SETTINGS); }},
        {"settings-confirm",
         [](ScreenshotRig& rig) {
             rig.screen(AppController::SCREENID_V2_SETTINGS);
             return overModalDialog(rig, [&rig] { chooseOtherMfd(rig); });
         }},
        {"settings-rebooting",
         [](ScreenshotRig& rig) {
             rig.screen(AppController::SCREENID_V2_SETTINGS);
             overModalDialog(
                 rig, [&rig] { chooseOtherMfd(rig); }, true);
             return rig.panel();
         }},
        {"settings-network-failed", settingsNetworkFailed},
        {"information",
         [](ScreenshotRig& rig) {
             gyroIdentity(rig);
             return rig.screen(AppController::SCREENID_V2_INFO);
         }},
        // As the display knows a gyro before it reports its checksums, PVMO and incursions.
        {"information-not-available",
         [](ScreenshotRig& rig) { return rig.screen(AppController::SCREENID_V2_INFO); }},
        {"battery-config",
         [](ScreenshotRig& rig) {
             batteriesHeard(rig);
             return rig.screen(AppController::SCREENID_V2_BATTERY_CONFIG);
         }},
        {"battery-low",
         [](ScreenshotRig& rig) {
             rig.screen(AppController::SCREENID_V2_GAUGE);
             return overModalDialog(rig, [&rig] { rig.db()->setBatterySocLowStatus(AppDatabase::SOC_LOW); });
         }},
        {"battery-new-source",
         [](ScreenshotRig& rig) {
             rig.screen(AppController::SCREENID_V2_GAUGE);
             return overModalDialog(
                 rig, [&rig] { rig.db()->setBatteryAlertStatus(AppDatabase::BATTERY_ALERT_NEW_SOURCE); });
         }},
        {"battery-source-lost",
         [](ScreenshotRig& rig) {
             rig.db()->setBatterySourceAddress(0x23);
             rig.screen(AppController::SCREENID_V2_GAUGE);
             return overModalDialog(
                 rig, [&rig] { rig.db()->setBatteryAlertStatus(AppDatabase::BATTERY_ALERT_SOURCE_LOST); });
         }},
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
