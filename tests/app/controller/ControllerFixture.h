#pragma once
// A controller on a sandbox device root with a private store, a sandbox backlight, a recording gyro
// link and no pauses between network steps. The broker stand-in only records its calls.

#include "Animations.h"
#include "AppController.h"
#include "BacklightDriver.h"
#include "ButtonWidgetV2.h"
#include "CANProcessor.h"
#include "ControllerOverlays.h"
#include "DatabaseService.h"
#include "DeviceCommandQueue.h"
#include "PlaceholderScreen.h"
#include "RecordingGyroLink.h"
#include "SandboxRoot.h"
#include "ScreenCatalog.h"
#include "SettingsFile.h"
#include "SettingsSaver.h"
#include "Waits.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

#include <condition_variable>
#include <memory>
#include <mutex>

/// Battery dialogs that answer at once and record when they were run.
class ScriptedBatteryDialogs : public QObject, public BatteryAlertDialogs {
public:
    explicit ScriptedBatteryDialogs(QObject* parent) : QObject(parent) {}
    bool accept = true;
    QStringList runs;
    bool runSocLowDialog() override {
        runs << "soclow";
        return accept;
    }
    void hideSocLowDialog() override { runs << "hide soclow"; }
    bool runStatusDialog() override {
        runs << "status";
        return accept;
    }
    void redrawStatusDialog() override { runs << "redraw status"; }
    void hideStatusDialog() override { runs << "hide status"; }
};

class TestScreenCatalog : public ScreenCatalog {
public:
    ScriptedBatteryDialogs* dialogs = nullptr;
    /// The intro stand-in hands over to the gauge after a while; most tests keep the intro still.
    bool introHandsOver = false;
    QWidget* createScreen(AppController::SCREENID_T id, AppController* controller) override {
        if (id == AppController::SCREENID_V2_INTRO && !introHandsOver)
            return new PlaceholderScreen(id, controller);
        return ScreenCatalog::createScreen(id, controller);
    }
    /// The program's modal battery dialogs instead of the scripted ones.
    bool realBatteryDialogs = false;
    BatteryAlertDialogs* createBatteryDialogs(AppController* controller) override {
        if (realBatteryDialogs)
            return ScreenCatalog::createBatteryDialogs(controller);
        dialogs = new ScriptedBatteryDialogs(controller);
        return dialogs;
    }
};

/// Holds the settings saver's writes while held, as a slow flash would: each write waits in the saver's
/// thread until release().
class SaverGate {
public:
    void hold() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = true;
    }
    void release() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held = false;
        m_opened.notify_all();
    }
    /// In the saver's thread, before each write.
    void pass() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_opened.wait(lock, [this] { return !m_held; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_held = false;
};

/// One sandbox per test program (copying the template costs more than a controller); each fixture
/// empties what the controller writes.
inline testsupport::SandboxRoot& sharedSandbox() {
    static testsupport::SandboxRoot root;
    return root;
}

struct ControllerFixture {
    static constexpr const char* SETTINGS_MARK = "; not rewritten since\n";

    testsupport::SandboxRoot& root = sharedSandbox();
    std::unique_ptr<VUZO::DatabaseService> store = std::make_unique<VUZO::DatabaseService>();
    std::unique_ptr<VUZO::BacklightDriver> backlight;
    std::shared_ptr<TestScreenCatalog> catalog = std::make_shared<TestScreenCatalog>();
    testsupport::RecordingGyroLink* link = nullptr;
    /// The controller's settings saver, whose writes pass `saverGate`.
    SettingsSaver* saver = nullptr;
    SaverGate saverGate;
    std::unique_ptr<AppController> controller;
    /// The display's address as the network screen sees it (none: empty).
    QString networkedAddress = QStringLiteral("10.77.0.2");
    /// How many device commands the start-up ran.
    int startupCommands = 0;

    ControllerFixture() {
        for (const char* path :
             {"/tmp/device-commands.log", "/app/bin/netsettings.sh", "/app/data/config/mfd_preferences.ini"})
            QFile::remove(root.devicePath(path));
        QFile::remove(settingsPath());
        QDir(root.devicePath(testsupport::SandboxRoot::SETTINGS_AT_REBOOT)).removeRecursively();
        root.writeFile("/sys/class/pwm/pwmchip2/pwm0/duty_cycle", "");
        root.installQuietStandIns();
        backlight = std::make_unique<VUZO::BacklightDriver>();
    }

    /// What start() gives the controller; a test may change it before start(deps).
    AppController::Dependencies dependencies() {
        AppController::Dependencies deps;
        deps.store = store.get();
        deps.backlight = backlight.get();
        deps.screens = catalog;
        deps.networkStepPauseMs = 0;
        deps.networkedAddress = [this] { return networkedAddress; };
        deps.gyroLink = [this](GyroLinkHost* host) {
            auto recording = std::make_unique<testsupport::RecordingGyroLink>(host->getDatabase());
            recording->commandsBeforeLink = root.commandLog();
            link = recording.get();
            return recording;
        };
        deps.settingsSaver = [this](const QString& path) {
            auto made = std::make_unique<SettingsSaver>(
                path, [this](const QString& file, const SettingValues& values) {
                    saverGate.pass();
                    return SettingsFile(file).write(values);
                });
            saver = made.get();
            return made;
        };
        return deps;
    }
    AppController* start() { return start(dependencies()); }
    AppController* start(AppController::Dependencies deps) {
        controller = std::make_unique<AppController>(std::move(deps));
        startupCommands = root.commandLog().size(); // the start-up waits for its commands
        return controller.get();
    }

    /// Waits until the settings writes queued so far are done; false when `timeoutMs` passed first.
    bool waitUntilSettingsWritten(int timeoutMs = testsupport::ANSWER_WAIT_MS) {
        return saver->waitUntilWritten(timeoutMs);
    }
    /// Runs the device commands and settings writes queued so far and what their results queue in turn
    /// (the next network change, a reboot).
    void settleDeviceCommands() {
        for (int round = 0; round < 3; ++round) {
            QVERIFY(controller->deviceCommands()->waitUntilIdle(testsupport::ANSWER_WAIT_MS));
            QVERIFY(waitUntilSettingsWritten());
            QCoreApplication::processEvents();
        }
    }
    /// The device commands run since the start-up, once the queued ones have run.
    QStringList commandsSinceStart() {
        settleDeviceCommands();
        return root.commandLog().mid(startupCommands);
    }
    /// start() with the program's gyro link on the virtual CAN bus (a TempCanBus made before the first).
    AppController* startOnCanBus() {
        AppController::Dependencies deps = dependencies();
        deps.gyroLink = [](GyroLinkHost* host) { return std::make_unique<CANProcessor>(host, nullptr); };
        return start(std::move(deps));
    }

    /// Writes a settings save that waits and runs the device commands queued so far.
    void settleSettings() {
        controller->flushSettings();
        settleDeviceCommands();
    }
    /// The settings file as it is on the disk.
    QByteArray settingsContent() const {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    /// Marks the settings file with a comment, which a rewrite drops.
    void markSettings() const {
        QFile file(settingsPath());
        if (!file.open(QIODevice::Append))
            qWarning() << "cannot mark" << settingsPath();
        file.write(SETTINGS_MARK);
    }
    bool settingsRewrittenSinceMark() const { return !settingsContent().contains(SETTINGS_MARK); }
    /// The settings file as the last reboot found it on the disk (the reboot stand-in keeps a copy).
    QByteArray settingsAtReboot() const {
        return root.readFile(QString::fromLatin1(testsupport::SandboxRoot::SETTINGS_AT_REBOOT) +
                             "/settings." + QCoreApplication::applicationName());
    }

    AppDatabase* db() const { return controller->getDatabase(); }
    ButtonWidgetV2* buttonBar() const { return dynamic_cast<ButtonWidgetV2*>(controller->getButtonBar()); }
    QString settingsPath() const {
        return root.devicePath("/app/data/config/settings.") + QCoreApplication::applicationName();
    }
    QByteArray duty() const { return root.readFile("/sys/class/pwm/pwmchip2/pwm0/duty_cycle").trimmed(); }

    /// The end of the intro, done at once: the controller shown at 800 x 480 with the gauge, the menu
    /// bar, the battery indicator and the button bar, their fades finished.
    void afterIntro() {
        controller->resize(800, 480);
        controller->show();
        controller->AnimateGotoMainScreen();
        QCoreApplication::processEvents();
        testsupport::finishRunningAnimations(controller.get());
        QCoreApplication::processEvents();
    }

    /// Runs queued switches and waits until screen `id` is current.
    bool switchTo(int id) {
        controller->setScreen(static_cast<AppController::SCREENID_T>(id));
        QCoreApplication::processEvents();
        return controller->getScreen() == qMin(id, 10);
    }

    ~ControllerFixture() {
        saverGate.release();
        controller.reset();
        backlight.reset();
        store.reset();
    }
};
