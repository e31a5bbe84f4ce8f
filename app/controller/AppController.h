#pragma once
// The main window and application controller. It builds the system in a fixed order (data model,
// settings, language, gyro link, screens and overlays, the device's network and broker services, the
// network interfaces), owns all of it for the life of the process, switches between the eleven
// screens, keeps the display settings, language and brightness, configures the network, derives the
// flags other parts test (gyro compatibility, availability of power, stabilisation, the spool progress
// bar and remote start) and forwards the screens' requests to the gyro link.
//
// Threads: everything runs in the GUI thread. Calls that arrive from other threads (the gyro link's
// brightness confirmations) are re-posted there first, so the controller's state has one writer.

#include "AppDatabase.h"
#include "BrightnessControllerContext.h"
#include "DatabaseService.h"
#include "GyroLinkHost.h"
#include "LogRateLimiter.h"
#include "NetworkHost.h"
#include "RollGraphHistory.h"

#include <QBasicTimer>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class AlarmMulticast;
class AlarmPopupOverlay;
class AppDatabaseLogger;
class BatteryAlertDialogs;
class BatteryIndicatorOverlay;
class ButtonBarOverlay;
class CANProcessor;
class DeviceCommandQueue;
class GyroLink;
class ISyncBrightnessUIController;
class LedBrightnessThrottle;
class MenuBarOverlay;
class ModbusRunner;
class ModbusWorker;
class NetworkInterfaces;
class ScreenFactory;
class SettingsSaver;
class SyncBrightnessControllerBase;
enum class Setting;
struct MfdGroup;
struct SettingRow;
class SettingValues;
namespace VUZO {
class BacklightDriver;
}

class AppController : public QWidget,
                      public BrightnessControllerContext,
                      public GyroLinkHost,
                      public NetworkHost,
                      private AppDatabase::Listener {
    Q_OBJECT

public:
    enum SCREENID_T {
        SCREENID_V2_GAUGE = 0,
        SCREENID_V2_GRAPH = 1,
        SCREENID_V2_SETTINGS = 2,
        SCREENID_V2_INFO = 3,
        SCREENID_V2_SERVICE_MAIN = 4,
        SCREENID_V2_SERVICE_ADVANCED = 5,
        SCREENID_V2_SERVICE_HIDDEN = 6,
        SCREENID_V2_ALARMS = 7,
        SCREENID_V2_INTRO = 8,
        SCREENID_V2_REMOTE_START = 9,
        SCREENID_V2_BATTERY_CONFIG = 10,
    };
    Q_ENUM(SCREENID_T)
    static constexpr int SCREEN_COUNT = 11;

    enum LANGUAGE_T {
        LANGUAGE_ENGLISH = 0,
        LANGUAGE_FRENCH = 1,
        LANGUAGE_SPANISH = 2,
        LANGUAGE_ITALIAN = 3,
        LANGUAGE_PORTUGUESE = 4,
        LANGUAGE_JAPANESE = 5,
        LANGUAGE_CHINESE = 6,
        LANGUAGE_NONE = 7, ///< before the settings give one: no translation loaded
    };

    /// The gyro's major version from which the display works with it.
    static constexpr int ACCEPTABLE_MAJOR_VERSION = 10;

    /// What the program takes from the platform and what tests put in its place.
    struct Dependencies {
        /// The store behind the data model; the process-wide store when null.
        VUZO::DatabaseService* store = nullptr;
        /// The data model's monotonic clock (the age of a battery's state of charge); the steady clock
        /// when empty.
        AppDatabase::MonotonicClock clock;
        /// The display backlight; the platform's when null.
        VUZO::BacklightDriver* backlight = nullptr;
        /// Builds the gyro link for its host, the controller (required; the program's constructor gives
        /// the CANProcessor). The controller owns it and connects its signals queued.
        std::function<std::unique_ptr<GyroLink>(GyroLinkHost*)> gyroLink;
        /// Builds the screens and overlays (required; the program's constructor gives the ScreenCatalog
        /// of screens/).
        std::shared_ptr<ScreenFactory> screens;
        /// Builds the network interfaces for their host, the controller; none when empty.
        std::function<std::unique_ptr<NetworkInterfaces>(NetworkHost*)> network;
        /// Builds the Modbus server for its host, the controller; none when empty.
        std::function<std::unique_ptr<ModbusWorker>(NetworkHost*)> modbusWorker;
        /// The pause between the steps of a network reconfiguration.
        int networkStepPauseMs = 250;
        /// The display's usable address for the network screen's status and its no-address watchdog;
        /// FirstNetworkedIpAddress when empty.
        std::function<QString()> networkedAddress;
        /// Builds the saver of the settings file at the path given; a SettingsSaver when empty.
        std::function<std::unique_ptr<SettingsSaver>(const QString& path)> settingsSaver;
    };

    /// The program's controller: platform backlight, CAN gyro link, the screens of screens/, process-wide
    /// store. Defined with the program (app/), above the screens.
    explicit AppController(QWidget* parent = nullptr);
    AppController(Dependencies dependencies, QWidget* parent = nullptr);
    ~AppController() override;

    // ---- Access ---------------------------------------------------------------------------------
    AppDatabase* getDatabase() override;
    CANProcessor* getCANProcessor();
    /// The gyro link (the CANProcessor in the program, a test's link in tests).
    GyroLink* getGyroLink() const { return m_gyroLink.get(); }
    AlarmMulticast* getAlarmMulticast() override;
    ISyncBrightnessUIController* getSyncBrightnessUIController();
    unsigned int getLanguageIndex() const override;
    int getScreen() const;
    /// The widget of a screen id (null for the intro once it is gone).
    QWidget* getScreenWidget(int id) const;
    MenuBarOverlay* getMenuBar() const { return m_menuBar; }
    ButtonBarOverlay* getButtonBar() const { return m_buttonBar; }
    BatteryIndicatorOverlay* getBatteryIndicator() const { return m_batteryWidget; }
    AlarmPopupOverlay* getAlarmPopup() const { return m_alarmPopup; }
    /// The roll graph's history: the gyro link feeds it, the graph screen draws it.
    RollGraphHistory& rollGraphHistory() override { return m_rollGraphHistory; }
    /// The 125 ms timer that drives the graph's redraw; it runs while the graph is the current screen.
    QTimer* getGraphRefreshTimer() { return &m_graphRefreshTimer; }
    /// Alarms the pop-up can page through; written by the pop-up.
    int getVisibleAlarmCount() const { return m_visibleAlarmCount; }
    void setVisibleAlarmCount(int count) { m_visibleAlarmCount = count; }

    // ---- Screens ----------------------------------------------------------------------------------
    void initScreens(AppController* controller);
    void freeScreens();
    /// Posts the switch to the GUI thread and returns at once; ids above 10 show screen 10.
    void setScreen(SCREENID_T id);
    void gotoPrevScreen();
    void nextEngScreen();
    /// The end of the intro: fades in the menu bar and the battery indicator over the gauge.
    void AnimateGotoMainScreen();

    // ---- Enclosure vacuum -------------------------------------------------------------------------
    bool isDeferEncoderTimerActive() const override;

    // ---- Settings and language ----------------------------------------------------------------------
    void readSettings();
    /// Saves the display settings: written in the saver's own thread, only when a value changed, and at
    /// most once a second (SettingsSaver); a reboot and the end of the program write what waits.
    void writeSettings();
    /// Queues a settings save that waits for the end of its period (or one that failed) now.
    void flushSettings();
    void setLanguageNoSave(LANGUAGE_T language);
    void setLanguage(unsigned int language) override;
    /// Saves the settings; runs a while after the display brightness last changed.
    void sliderUpdatedTimerTimeout();

    // ---- Backlight ------------------------------------------------------------------------------------
    void setBacklightScreenLevel(unsigned int percent) override;
    int getBacklightScreenLevel() const;
    int getBacklightScreenLevelMax() const;
    unsigned int getValueOfLcdSlider() const override;
    void setValueOfLcdSlider(unsigned int percent);
    unsigned int getLcdSliderPercentageFromLevel(unsigned int level) const;
    unsigned int getLcdLevelFromPercentage(unsigned int percent) const;
    unsigned int mapSliderToBackLight(unsigned int percent) const;
    void backlightLevelRefresh();
    void backlightTimerRefresh();
    void backlightTimerTimeout();
    bool isBacklightOff() const { return m_backlightOff; }

    // ---- Gyro LED brightness and slider strategies -----------------------------------------------------
    void setQxLedBrightness(int percent) override;
    void SendThrottledLedBrightnessRequest(int percent) override;
    int getQxLedBrightness() const override;
    void externalRequestLocalBacklightChange(unsigned int percent) override;
    void externalRequestQxLedChange(unsigned int percent) override;
    bool doesGyroHaveLEDs() override;

    // ---- Network and MFD configuration ---------------------------------------------------------------
    void readMfdPreferences();
    QStringList readMFDNames() const;
    bool supportModbusAlarms() const override;
    bool hideIpSettingsControl() const;
    void updateIpModeBasedOnQuellmarkId(quint8 id);
    void getIpAddressFromDefaultSettings(QString& address);
    void setIpAddressFromDefaultSettings();
    void setSubnetMaskFromDefaultSettings();
    void readStaticNetworkSettings();
    void writeStaticNetworkSettings();
    /// Stores a static address and mask typed on the network screen, each on its own: "0.0.0.0" removes
    /// the key (the default applies from the next read) and keeps the controller's text; any other text
    /// is stored and taken in canonical form. False when the settings file could not be written.
    bool storeStaticNetworkSettings(const QString& address, const QString& mask);
    /// The program's one writer of the network variable file: rewrites it for `mode` as every start
    /// writes it (networkFileContent) and restarts the network, in the device-command thread. False at
    /// once (nothing queued) when a value is not IPv4 text. `done` runs in the GUI thread, while
    /// `context` lives, with false when the file could not be written (old file kept, network left
    /// alone).
    bool reconfigureNetworkSettings(AppDatabase::DHCP_MODE_T mode, QObject* context = nullptr,
                                    std::function<void(bool)> done = {});
    /// Queues "reboot" behind the device commands queued before it; it runs once a settings save that
    /// waits is written.
    void rebootDevice();
    /// Where the device commands that may take seconds run (network service, remounts, reboot).
    DeviceCommandQueue* deviceCommands() const { return m_deviceCommands.get(); }
    /// The display's usable IPv4 address, empty without one (FirstNetworkedIpAddress on the device).
    QString networkedIpAddress() const;
    /// The MQTT network request: applies "mfd" and "quellmark_instance", rewrites the network file and
    /// reboots, but only when the file or a stored setting changes: a request that repeats what is in
    /// place is logged and changes nothing. An empty or invalid request changes nothing either; refusals
    /// are logged at a limited rate. One network change runs at a time and the latest request's waits
    /// (it replaces the one waiting before it): a burst ends in one reboot.
    void reconfigureNetworkSettings(const QJsonObject& request) override;
    void enableModbusMode(int mode);
    void startAvahiAdverts();
    void stopAvahiAdverts();

    // ---- Requests to the gyro --------------------------------------------------------------------------
    void requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) override;
    void requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode) override;
    void requestSynchronizeBrightnessStateChange(bool on) override;
    void requestGyroInfo();
    void requestGyroModelString();
    void requestClearLatchWarning() override;
    void resetMaintenanceHours() override;
    void resetIntegratorTerminals() override;
    void confirmAngleSensorCalibrated(bool calibrated) override;
    void triggerFerroboxLogging(unsigned char mode);
    void requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state) override;
    void requestGyroEngageLatch(bool on) override;
    void requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state) override;
    void requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state) override;
    void requestResetIncursionCounts();
    void requestGyroFaultHistoryClear() override;
    void setupAndStartNMEA2K();
    void requestQuellmarkLedUpdate(unsigned char level);
    void requestGyroSpeedUpdate(int speed);
    void requestSuperUser(unsigned char level);
    void requestMotorDirectionService(AppDatabase::MOTORDIRECTION_T state);
    void requestGyroHeaterRelayService(AppDatabase::GYROHEATER_T state);
    void requestGyroFaultHistory(unsigned char index);
    void requestNightModeChange(bool night) override;
    bool getHistoryAlarms(QList<AppDatabase::OCCURED_ALARMS_T>& list) override;
    void showButtonWidget();
    void hideButtonWidget();
    /// The 16-byte firmware identity digest, computed once at start-up.
    void generateFirmwareHash(unsigned char* digest) const;

    /// The static address and mask in dotted IPv4 text (read by the hidden network screen).
    QString m_staticIpAddress;
    QString m_subnetMask;

public slots:
    /// The gyro's LED brightness report; may be called from any thread (re-posted to the GUI thread).
    void confirmQxLEDBrightnessPct(int percent);
    /// The gyro's brightness-synchronisation report; may be called from any thread.
    void confirmSynchronizeBrightnessStateChange(bool on);
    /// The gyro link's DeferEnclosureVacuum(): withhold the enclosure vacuum for a while.
    void startDeferEnclosureTimer();

signals:
    void onScreenChange(AppController::SCREENID_T id);
    void onButtonBarTouch(int id);
    void onSyncBrightnessUIControllerChanged(ISyncBrightnessUIController* newController);

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private slots:
    void onDatabaseNotify(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    void onSetScreen(AppController::SCREENID_T id);
    void ThrottleTimerTimeout();
    void DeferEncoderTimeout();

private:
    /// The data model's call for each notification; passes on to onDatabaseNotify.
    void databaseNotified(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason) override;
    void construct();
    // Notification handling, one step each.
    void onPowerAvailableChanged();
    void onGyroVersionChanged();
    void onGyroModelChanged();
    void onGyroConnectedChanged();
    void onActiveAlarmsChanged();
    void deriveOperationalFlags();
    void onBatterySocLowStatusChanged();
    void onBatteryAlertStatusChanged();
    void runSocLowDialog();
    void runBatteryStatusDialog();
    void showScreenWidget(SCREENID_T id);
    bool isSettingsKey(const QString& id) const;
    // Settings kept by the controller rather than the data model.
    void applySetting(const SettingRow& row, const QVariant& value);
    QVariant settingValue(const SettingRow& row) const;
    // Start-up steps.
    void startDeviceServices();
    void startNetworkInterfaces();
    void stopThreads();
    // Network helpers.
    std::optional<MfdGroup> currentMfdGroup() const;
    quint8 gyroscopeId() const;
    /// What a rewrite of the network file found.
    enum class NetworkFileChange { Failed, Same, Replaced };
    /// Replaces the file when it differs, then restarts the network; a file that already says the same
    /// restarts it only when `restartWhenSame`. Touches no controller state, so the device-command thread
    /// may run it.
    NetworkFileChange runNetworkReconfiguration(const QByteArray& content, bool restartWhenSame) const;
    /// The network variable file for `mode`: the DHCP server's own addressing, or the static address and
    /// mask members (callers refresh them from the stored settings first: readStaticNetworkSettings).
    /// Nothing, with the reason, when a value is not IPv4 text.
    std::optional<QByteArray> networkFileContent(AppDatabase::DHCP_MODE_T mode, QString* error) const;
    /// The network change of MQTT requests: the file to write, and whether a stored setting changed.
    struct NetworkChange {
        QByteArray content;
        bool settingsChanged = false;
    };
    /// Runs the waiting network change in the device-command thread.
    void startNetworkChange();
    /// The end of a network change: the next waiting one, else the burst's reboot when one is owed.
    void networkChangeDone(NetworkFileChange change, bool settingsChanged);
    /// The display settings, the rows every save writes, as they are now.
    SettingValues currentSettingValues() const;
    /// A rate-limited line about a network request that changes nothing.
    void noteNetworkRequest(const QString& text);
    void pauseBetweenNetworkSteps() const;

    Dependencies m_deps;
    RollGraphHistory m_rollGraphHistory;
    QTimer m_graphRefreshTimer;
    std::unique_ptr<DeviceCommandQueue> m_deviceCommands;
    std::unique_ptr<SettingsSaver> m_settingsSaver; ///< writes in a thread of its own
    bool m_settingsHeld = false; ///< the settings change in several steps: no save in between
    std::optional<NetworkChange> m_networkChangeWaiting; ///< the latest MQTT request's, not started yet
    bool m_networkChangeRunning = false;
    bool m_networkRebootOwed = false; ///< a change of the burst so far needs the reboot

    AlarmPopupOverlay* m_alarmPopup = nullptr;
    BatteryIndicatorOverlay* m_batteryWidget = nullptr;
    std::array<QPointer<QWidget>, SCREEN_COUNT> m_screens{};
    AppDatabase* m_database = nullptr;

    unsigned int m_language = LANGUAGE_NONE;
    QTranslator m_translator;

    std::unique_ptr<AppDatabaseLogger> m_logger;
    std::unique_ptr<GyroLink> m_gyroLink;
    BatteryAlertDialogs* m_batteryDialogs = nullptr;
    std::unique_ptr<NetworkInterfaces> m_network;
    std::unique_ptr<ModbusRunner> m_modbus;
    VUZO::host::LogRateLimiter m_networkRequestLog; ///< network requests refused or changing nothing
    bool m_networkTraced = true; ///< the addressing's debug lines pass (held back for some network requests)
    VUZO::host::LogRateLimiter m_networkTraceLog{10}; ///< the debug lines of network requests

    VUZO::BacklightDriver* m_backlight = nullptr;

    std::unique_ptr<SyncBrightnessControllerBase> m_unsyncController;
    std::unique_ptr<SyncBrightnessControllerBase> m_syncController;
    SyncBrightnessControllerBase* m_currentSyncController = nullptr;

    SCREENID_T m_screenId = SCREENID_V2_INTRO;
    SCREENID_T m_previousScreenId = SCREENID_V2_INTRO;
    QWidget* m_currentScreen = nullptr;

    bool m_backlightOff = false;
    QBasicTimer m_backlightTimer;
    QTimer m_throttleTimer;
    class ThrottleTimerAdapter;
    std::unique_ptr<ThrottleTimerAdapter> m_throttleTimerAdapter;
    std::unique_ptr<LedBrightnessThrottle> m_ledThrottle;

    QTimer m_deferEnclosureTimer;
    QTimer m_sliderUpdatedTimer; ///< a brightness change is saved once the slider has come to rest

    bool m_supportModbusAlarms = false;
    bool m_hideIpSettingsControl = false;

    std::array<int, 2> m_backlightIndex{};       ///< day, night
    std::array<unsigned int, 2> m_sliderValue{}; ///< day, night
    int m_deferEnclosureTimeoutSecs = 5;
    int m_confirmedLedBrightness = 0;
    bool m_nightRow = false;
    unsigned int m_backlightTimeoutMins = 0;

    int m_visibleAlarmCount = 0;
    int m_previousAlarmTotal = 0;
    bool m_gyroLost = false;

    MenuBarOverlay* m_menuBar = nullptr;
    ButtonBarOverlay* m_buttonBar = nullptr;

    QByteArray m_firmwareHash;
    bool m_socLowDialogOpen = false;
    bool m_statusDialogOpen = false;
};
