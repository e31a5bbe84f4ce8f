#include "AppController.h"

#include "AppDatabaseLogger.h"
#include "BacklightDriver.h"
#include "BacklightLevels.h"
#include "CANProcessor.h"
#include "ControllerOverlays.h"
#include "DeviceCommand.h"
#include "DeviceCommandQueue.h"
#include "FirmwareHash.h"
#include "GyroLink.h"
#include "HelmPanelResources.h"
#include "LedBrightnessThrottle.h"
#include "ModbusRunner.h"
#include "ModbusWorker.h"
#include "NetworkInterfaces.h"
#include "OpacityFade.h"
#include "PlatformService.h"
#include "ScreenFactory.h"
#include "SettingsFile.h"
#include "SettingsSaver.h"
#include "SlidersSynchronisedController.h"
#include "SlidersUnsynchronisedController.h"
#include "Theme.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

// The throttle's timer is the controller's single-shot QTimer.
class AppController::ThrottleTimerAdapter : public LedBrightnessThrottle::Timer {
public:
    explicit ThrottleTimerAdapter(QTimer& timer) : m_timer(timer) {}
    void start(int ms) override { m_timer.start(ms); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer& m_timer;
};

namespace {

constexpr int GRAPH_REFRESH_MS = 125;
constexpr int ANIMATION_MS = 1500;
constexpr qreal INTRO_FADE_FROM = 0.1;
constexpr int BRIGHTNESS_SAVE_DELAY_MS = 1000;

// The keys whose current value the constructor replays into the handler, in this order.
const QStringList& replayedKeys() {
    static const QStringList keys{AppDatabase::appIsNightMode,
                                  AppDatabase::appBacklightTimeoutMins,
                                  AppDatabase::appCANSourceAddress,
                                  AppDatabase::appGyroIsConnected,
                                  AppDatabase::gyroActiveFaultCode,
                                  AppDatabase::gyroBatteryIconSegments,
                                  AppDatabase::gyroECUP,
                                  AppDatabase::gyroId,
                                  AppDatabase::powerAvailable,
                                  AppDatabase::batteryCutOff,
                                  AppDatabase::batterySourceAddress,
                                  AppDatabase::nmeaBatteryIconSegments};
    return keys;
}

// The screens initScreens builds after the intro, in this order.
constexpr AppController::SCREENID_T SCREEN_BUILD_ORDER[] = {AppController::SCREENID_V2_GRAPH,
                                                            AppController::SCREENID_V2_SETTINGS,
                                                            AppController::SCREENID_V2_INFO,
                                                            AppController::SCREENID_V2_SERVICE_MAIN,
                                                            AppController::SCREENID_V2_SERVICE_ADVANCED,
                                                            AppController::SCREENID_V2_SERVICE_HIDDEN,
                                                            AppController::SCREENID_V2_ALARMS,
                                                            AppController::SCREENID_V2_GAUGE,
                                                            AppController::SCREENID_V2_REMOTE_START,
                                                            AppController::SCREENID_V2_BATTERY_CONFIG};

} // namespace

AppController::AppController(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies)) {
    construct();
}

void AppController::construct() {
    initHelmPanelResources();
    if (!m_deps.screens)
        qFatal("AppController: no screens given");
    if (!m_deps.gyroLink)
        qFatal("AppController: no gyro link given");

    m_backlight = m_deps.backlight ? m_deps.backlight : VUZO::PlatformService::instance()->getBacklight();

    m_unsyncController = std::make_unique<SlidersUnsynchronisedController>(this);
    m_syncController = std::make_unique<SlidersSynchronisedController>(this);
    m_currentSyncController = m_unsyncController.get();

    m_backlightIndex = {BacklightLevels::DAY_DEFAULT_INDEX, BacklightLevels::NIGHT_DEFAULT_INDEX};
    m_sliderValue = {BacklightLevels::percentFromLevel(BacklightLevels::DAY_DEFAULT_INDEX),
                     BacklightLevels::percentFromLevel(BacklightLevels::NIGHT_DEFAULT_INDEX)};
    m_throttleTimerAdapter = std::make_unique<ThrottleTimerAdapter>(m_throttleTimer);
    m_ledThrottle = std::make_unique<LedBrightnessThrottle>(
        *m_throttleTimerAdapter, [this](int percent) { setQxLedBrightness(percent); });

    setAttribute(Qt::WA_AcceptTouchEvents);
    qRegisterMetaType<AppController::SCREENID_T>("AppController::SCREENID_T");

    m_deviceCommands = std::make_unique<DeviceCommandQueue>();
    m_settingsSaver = m_deps.settingsSaver ? m_deps.settingsSaver(SettingsFile::defaultPath())
                                           : std::make_unique<SettingsSaver>(SettingsFile::defaultPath());
    m_database = new AppDatabase(this, m_deps.store, m_deps.clock);
    m_logger = std::make_unique<AppDatabaseLogger>(m_database);

    m_throttleTimer.setInterval(LedBrightnessThrottle::PERIOD_MS);
    m_throttleTimer.setSingleShot(true);

    readSettings();
    readMfdPreferences();

    m_sliderUpdatedTimer.setSingleShot(true);
    m_sliderUpdatedTimer.setInterval(BRIGHTNESS_SAVE_DELAY_MS);
    connect(&m_sliderUpdatedTimer, &QTimer::timeout, this, &AppController::sliderUpdatedTimerTimeout);

    m_deferEnclosureTimer.setSingleShot(true);
    m_deferEnclosureTimer.setInterval(m_deferEnclosureTimeoutSecs * 1000);
    m_deferEnclosureTimer.start();

    setLanguageNoSave(static_cast<LANGUAGE_T>(m_language));

    // Computed once, here: the link sends it from its CAN thread, where no command may run. It is ready
    // before the link starts, since the gyro may ask for it as soon as the link's first request is out.
    m_firmwareHash = FirmwareHash::compute();
    m_gyroLink = m_deps.gyroLink(this);
    m_gyroLink->setFirmwareHash(m_firmwareHash);
    // The link reports from its CAN and NMEA 2000 threads: its slots here run in the GUI thread.
    connect(m_gyroLink.get(), &GyroLink::qxLEDBrightnessConfirmed, this,
            &AppController::confirmQxLEDBrightnessPct, Qt::QueuedConnection);
    connect(m_gyroLink.get(), &GyroLink::synchronizeBrightnessStateConfirmed, this,
            &AppController::confirmSynchronizeBrightnessStateChange, Qt::QueuedConnection);
    connect(m_gyroLink.get(), &GyroLink::DeferEnclosureVacuum, this, &AppController::startDeferEnclosureTimer,
            Qt::QueuedConnection);

    m_database->addListener(this);
    for (const QString& key : replayedKeys())
        onDatabaseNotify(key, VUZO::DatabaseService::NOTIFYREASON_CHANGED);

    // Nothing but the graph listens to it, and the graph draws nothing while hidden: it runs only while the
    // graph is the current screen (onSetScreen), so it does not wake the display 8 times a second for
    // nothing.
    m_graphRefreshTimer.setInterval(GRAPH_REFRESH_MS);

    initScreens(this);

    // The settings as the start-up leaves them, once (the replay above saved them on its way).
    flushSettings();
    startDeviceServices();
    startNetworkInterfaces();

    connect(&m_throttleTimer, &QTimer::timeout, this, &AppController::ThrottleTimerTimeout);
    connect(&m_deferEnclosureTimer, &QTimer::timeout, this, &AppController::DeferEncoderTimeout);

    unsigned char modbus = 0;
    m_database->getModbusOnOff(modbus);
    enableModbusMode(modbus);

    qDebug() << "Reading Static Network Settings";
    readStaticNetworkSettings();
}

AppController::~AppController() {
    // The device commands still queued (network changes, a reboot) are dropped: the program ends soon,
    // however many a client asked for, and the next start writes the network file for the stored mode.
    // The one that runs is finished.
    if (const int dropped = m_deviceCommands->dropQueued())
        qInfo() << "Program end:" << dropped << "queued device commands dropped";
    // Nothing may reach the data model while it is taken apart: first the threads that write it go,
    // then the objects that read it, then the model itself.
    m_database->removeListener(this);
    stopThreads();
    freeScreens();
    flushSettings();
    m_deviceCommands.reset(); // joins; a reboot that runs waits for the saver, which is still there
    m_settingsSaver.reset();  // writes the last save, then joins
    m_logger.reset();         // waits a bounded time for its file writer
    delete m_database;
    m_database = nullptr;
    DeviceCommand::run(QStringLiteral("/etc/sdkqservices/mosquitto"), {QStringLiteral("stop")});
}

void AppController::stopThreads() {
    // The gyro link owns the CAN receive callback and the NMEA 2000 threads; it joins them as it goes.
    m_gyroLink.reset();
    if (m_modbus)
        m_modbus->shutdown();
    m_network.reset(); // joins the DNS-SD thread
}

void AppController::startDeviceServices() {
    // Behind what the screens queued while they were built (the network screen rewrites the network
    // file), and run to their end: the network interfaces built next need the broker.
    m_deviceCommands->postCommand(QStringLiteral("/etc/sdkqservices/network"), {QStringLiteral("start")});
    m_deviceCommands->postCommand(QStringLiteral("/etc/sdkqservices/mosquitto"), {QStringLiteral("start")});
    if (!m_deviceCommands->waitUntilIdle())
        qWarning() << "The device's network and broker services did not start in time";
}

void AppController::startNetworkInterfaces() {
    // The network interfaces (alarm multicast, MQTT, web server, MFD announcer, DNS-SD thread) come
    // first; the Modbus server, which takes their alarm multicast, runs in the runner's worker thread.
    if (m_deps.network)
        m_network = m_deps.network(this);
    m_modbus = std::make_unique<ModbusRunner>(m_deps.modbusWorker ? m_deps.modbusWorker(this) : nullptr);
}

// ---- Access -------------------------------------------------------------------------------------------

AppDatabase* AppController::getDatabase() {
    return m_database;
}

CANProcessor* AppController::getCANProcessor() {
    return qobject_cast<CANProcessor*>(m_gyroLink.get());
}

AlarmMulticast* AppController::getAlarmMulticast() {
    return m_network ? m_network->alarmMulticast() : nullptr;
}

ISyncBrightnessUIController* AppController::getSyncBrightnessUIController() {
    return m_currentSyncController;
}

unsigned int AppController::getLanguageIndex() const {
    return m_language;
}

int AppController::getScreen() const {
    return m_screenId;
}

QWidget* AppController::getScreenWidget(int id) const {
    return (id >= 0 && id < SCREEN_COUNT) ? m_screens[static_cast<size_t>(id)].data() : nullptr;
}

bool AppController::isDeferEncoderTimerActive() const {
    return m_deferEnclosureTimer.isActive();
}

void AppController::startDeferEnclosureTimer() {
    qDebug() << "CAN processor tells us to delay Enclosure display";
    m_deferEnclosureTimer.start();
}

void AppController::DeferEncoderTimeout() {
    qDebug() << "Defer Encoder timeout has expired";
}

// ---- Screens --------------------------------------------------------------------------------------------

void AppController::initScreens(AppController* controller) {
    ScreenFactory& catalog = *m_deps.screens;
    m_menuBar = catalog.createMenuBar(controller, theme::kMenuBarRect);
    m_menuBar->widget()->setVisible(false);
    m_menuBar->hideMenu();

    m_screens[SCREENID_V2_INTRO] = catalog.createScreen(SCREENID_V2_INTRO, controller);
    for (SCREENID_T id : SCREEN_BUILD_ORDER) {
        QWidget* screen = catalog.createScreen(id, controller);
        screen->hide();
        m_screens[id] = screen;
    }

    m_buttonBar = catalog.createButtonBar(controller);
    m_buttonBar->widget()->setVisible(false);
    m_buttonBar->hideButtons();
    m_menuBar->widget()->raise();

    m_batteryWidget = catalog.createBatteryIndicator(controller);
    m_alarmPopup = catalog.createAlarmPopup(controller, theme::kPopupRect, m_batteryWidget);
    m_alarmPopup->widget()->setVisible(false);
    m_batteryDialogs = catalog.createBatteryDialogs(controller);
}

void AppController::freeScreens() {
    // Screens first (they read the overlays), then the overlays; null entries are already gone.
    for (auto& screen : m_screens)
        delete screen.data();
    auto deleteOverlay = [](auto*& overlay) {
        if (overlay)
            delete overlay->widget();
        overlay = nullptr;
    };
    deleteOverlay(m_menuBar);
    deleteOverlay(m_alarmPopup);
    deleteOverlay(m_buttonBar);
    deleteOverlay(m_batteryWidget);
    m_currentScreen = nullptr;
}

void AppController::setScreen(SCREENID_T id) {
    QMetaObject::invokeMethod(
        this, [this, id] { onSetScreen(id); }, Qt::QueuedConnection);
}

void AppController::gotoPrevScreen() {
    setScreen(m_previousScreenId);
}

void AppController::nextEngScreen() {
    setScreen(static_cast<SCREENID_T>(qMin(m_screenId + 1, SCREEN_COUNT)));
}

void AppController::AnimateGotoMainScreen() {
    auto* group = new QParallelAnimationGroup(this);
    QList<QPointer<QGraphicsOpacityEffect>> effects;
    for (QWidget* overlay : {m_menuBar->widget(), m_batteryWidget->widget()}) {
        auto* effect = new QGraphicsOpacityEffect;
        overlay->setGraphicsEffect(effect); // the overlay owns it
        group->addAnimation(ui::opacityAnimation(effect, ANIMATION_MS, INTRO_FADE_FROM, 1.0, group));
        effects << effect;
    }
    // Faded in, the overlays paint directly again instead of through the effects' offscreen pixmaps.
    connect(group, &QAbstractAnimation::finished, this, [effects] {
        for (const auto& effect : effects)
            if (effect)
                ui::restWhenOpaque(effect);
    });
    setScreen(SCREENID_V2_GAUGE);
    m_menuBar->widget()->setVisible(true);
    m_menuBar->showMenu();
    group->start(QAbstractAnimation::DeleteWhenStopped);
    m_buttonBar->widget()->setVisible(true);
    m_buttonBar->introAnimation();
}

void AppController::showScreenWidget(SCREENID_T id) {
    m_currentScreen = m_screens[static_cast<size_t>(id)];
    if (m_currentScreen)
        m_currentScreen->show();
}

void AppController::onSetScreen(AppController::SCREENID_T requested) {
    if (m_alarmPopup)
        m_alarmPopup->widget()->setVisible(true);
    // The intro is never the current widget; it goes at the first switch and is not shown again.
    delete m_screens[SCREENID_V2_INTRO].data();
    const auto id = static_cast<SCREENID_T>(
        qBound(0, static_cast<int>(requested), static_cast<int>(SCREENID_V2_BATTERY_CONFIG)));
    if (m_currentScreen) {
        m_previousScreenId = m_screenId;
        m_currentScreen->hide();
    }
    m_screenId = id;
    if (id == SCREENID_V2_GRAPH)
        m_graphRefreshTimer.start();
    else
        m_graphRefreshTimer.stop();

    bool compatible = true;
    bool connected = true;
    unsigned char batteryDisplayed = 0;
    m_database->getAppIsGyroCompatible(compatible);
    m_database->getAppIsGyroConnected(connected);
    m_database->getBatteryDisplayed(batteryDisplayed);

    switch (id) {
    case SCREENID_V2_GAUGE:
        showScreenWidget(id);
        onDatabaseNotify(AppDatabase::appGyroIsConnected, VUZO::DatabaseService::NOTIFYREASON_CHANGED);
        if (connected && compatible) {
            if (!m_alarmPopup->isPopupVisible() && m_visibleAlarmCount != 0) {
                m_alarmPopup->showPopup();
                m_buttonBar->hideButtons();
            }
            if (!m_alarmPopup->isPopupVisible()) {
                // After the intro its own animation brings the bar.
                if (m_previousScreenId != SCREENID_V2_INTRO)
                    m_buttonBar->showButtons();
            } else {
                bool power = false;
                m_database->getPowerAvailable(power);
                power ? m_buttonBar->showButtons() : m_buttonBar->hideButtons();
            }
        } else {
            if (!m_alarmPopup->isPopupVisible() && m_visibleAlarmCount != 0 && !compatible)
                m_alarmPopup->showPopup();
            m_buttonBar->hideButtons();
        }
        break;
    case SCREENID_V2_GRAPH:
        showScreenWidget(id);
        onDatabaseNotify(AppDatabase::appGyroIsConnected, VUZO::DatabaseService::NOTIFYREASON_CHANGED);
        if (!m_alarmPopup->isPopupVisible() && m_visibleAlarmCount != 0 &&
            ((connected && compatible) || !compatible))
            m_alarmPopup->showPopup();
        break;
    case SCREENID_V2_INTRO:
        m_currentScreen = nullptr; // the intro is gone: nothing to show
        break;
    default:
        m_alarmPopup->hidePopup();
        showScreenWidget(id);
        if (id != SCREENID_V2_SERVICE_MAIN && id != SCREENID_V2_SERVICE_ADVANCED)
            m_buttonBar->hideButtons();
        break;
    }
    m_batteryWidget->displayUpdate(id, batteryDisplayed != 0);
}
