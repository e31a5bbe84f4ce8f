// AppController: the notification handler that derives the flags other parts test.
#include "AppController.h"

#include "ControllerOverlays.h"
#include "ErrorText.h"
#include "GyroLink.h"
#include "SettingsTable.h"

#include <QDebug>

namespace {

// The items from which stabilisation and spool progress availability are derived.
const QStringList& operationalKeys() {
    static const QStringList keys{AppDatabase::gyroOperationalMode, AppDatabase::gyroMotorSpeed,
                                  AppDatabase::gyroSpeedMode, AppDatabase::gyroMotorSpeedPercent};
    return keys;
}

// A battery alert the status dialog shows.
bool isBatteryAlert(unsigned char status) {
    return status == AppDatabase::BATTERY_ALERT_NEW_SOURCE ||
           status == AppDatabase::BATTERY_ALERT_SOURCE_LOST;
}

} // namespace

bool AppController::isSettingsKey(const QString& id) const {
    // The MFD's protocol number is not in the file; its change saves the settings all the same.
    if (id == AppDatabase::mfdProtocol)
        return true;
    for (const SettingRow& row : settings::kRows)
        if (row.save == SettingSave::Display && row.storeKey && *row.storeKey == id)
            return true;
    return false;
}

void AppController::databaseNotified(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason) {
    onDatabaseNotify(id, reason);
}

void AppController::onDatabaseNotify(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T) {
    // The first three are looked at for every key; from then on the first matching key ends the chain.
    if (id == AppDatabase::powerAvailable)
        onPowerAvailableChanged();
    if (id == AppDatabase::gyroVersion)
        onGyroVersionChanged();
    if (id == AppDatabase::gyroModel)
        onGyroModelChanged();

    if (id == AppDatabase::appGyroIsConnected) {
        onGyroConnectedChanged();
    } else if (id == AppDatabase::appIsNightMode) {
        bool night = false;
        m_database->getAppIsNightMode(night);
        m_nightRow = night;
        backlightLevelRefresh();
        writeSettings();
    } else if (id == AppDatabase::appBacklightTimeoutMins) {
        unsigned int minutes = 0;
        m_database->getAppBacklightTimeoutMins(minutes);
        m_backlightTimeoutMins = minutes;
        backlightTimerRefresh();
        writeSettings();
    } else if (id == AppDatabase::appCANSourceAddress) {
        unsigned char address = 0;
        m_database->getAppCANSourceAddress(address);
        if (m_gyroLink)
            m_gyroLink->setSourceAddress(address);
        writeSettings();
    } else if (id == AppDatabase::gyroActiveFaultCode) {
        onActiveAlarmsChanged();
    } else if (isSettingsKey(id)) {
        writeSettings();
    } else if (operationalKeys().contains(id)) {
        deriveOperationalFlags();
    } else if (id == AppDatabase::batteryVoltageDisplayed) {
        unsigned char displayed = 0;
        m_database->getBatteryDisplayed(displayed);
        if (m_batteryWidget)
            m_batteryWidget->displayUpdate(m_screenId, displayed != 0);
    } else if (id == AppDatabase::batterySocLowStatus) {
        onBatterySocLowStatusChanged();
    } else if (id == AppDatabase::batteryAlertStatus) {
        onBatteryAlertStatusChanged();
    }
}

void AppController::onPowerAvailableChanged() {
    bool power = false;
    m_database->getPowerAvailable(power);
    qDebug() << "powerAvailable has changed " << (power ? "true" : "false");
    if (!m_buttonBar)
        return;
    if (m_screenId == SCREENID_V2_GAUGE || m_screenId == SCREENID_V2_GRAPH ||
        m_screenId == SCREENID_V2_SERVICE_HIDDEN)
        power ? m_buttonBar->showButtons() : m_buttonBar->hideButtons();
}

void AppController::onGyroVersionChanged() {
    unsigned short version = 0;
    m_database->getGyroVersion(version);
    const int major = version >> 8;
    if (major == 0)
        return; // no version reported yet
    if (major >= ACCEPTABLE_MAJOR_VERSION) {
        m_database->setAppIsGyroCompatible(true);
        return;
    }
    // Switch the gyro off while the gate is still open: once the flag is false, the link sends nothing.
    requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Stop);
    m_database->setAppIsGyroCompatible(false);
    m_database->setActiveAlarms(1, ErrorText::CODE_INCOMPATIBLE_GCM, 0, 0, 0, 0);
    if (m_alarmPopup && !m_alarmPopup->isPopupVisible()) {
        m_alarmPopup->showPopup();
        if (m_buttonBar)
            m_buttonBar->hideButtons();
    }
}

void AppController::onGyroModelChanged() {
    if (doesGyroHaveLEDs())
        return;
    confirmSynchronizeBrightnessStateChange(false);
    m_database->setAppSyncLEDsEnabled(false);
}

void AppController::onGyroConnectedChanged() {
    bool connected = false;
    m_database->getAppIsGyroConnected(connected);
    if (!connected) {
        m_gyroLost = true;
        m_database->setPowerAvailable(false);
        m_database->setRemoteStartAvailable(0);
        if (m_alarmPopup && !m_alarmPopup->isPopupVisible()) {
            m_alarmPopup->showPopup();
            m_buttonBar->fadeOut();
        }
        return;
    }
    if (!m_gyroLost)
        return;
    m_gyroLost = false;
    if (m_alarmPopup) {
        unsigned int alarms = 0;
        m_database->getActiveAlarmCount(alarms);
        if (alarms == 0) {
            m_alarmPopup->hidePopup();
            m_buttonBar->fadeIn();
        }
    }
    m_database->setPowerAvailable(true);
    m_database->setRemoteStartAvailable(1);
}

void AppController::onActiveAlarmsChanged() {
    unsigned int alarms = 0;
    unsigned int reminders = 0;
    m_database->getActiveAlarmCount(alarms);
    m_database->getActiveRemindersCount(reminders);
    const int total = static_cast<int>(alarms + reminders);

    bool connected = false;
    bool compatible = false;
    m_database->getAppIsGyroConnected(connected);
    m_database->getAppIsGyroCompatible(compatible);
    if (connected && compatible && m_alarmPopup) {
        if (total == 0) {
            if (m_alarmPopup->isPopupVisible()) {
                m_alarmPopup->hidePopup();
                m_buttonBar->fadeIn();
            } else if (m_screenId == SCREENID_V2_SERVICE_MAIN) {
                m_buttonBar->showButtons();
            }
        } else if (m_screenId == SCREENID_V2_GAUGE || m_screenId == SCREENID_V2_GRAPH) {
            m_alarmPopup->showPopup();
            m_alarmPopup->isPopupVisible() ? m_buttonBar->fadeOut() : m_buttonBar->showButtons();
        } else if (m_screenId == SCREENID_V2_INTRO) {
            m_alarmPopup->updateVisibleAlarms();
            m_alarmPopup->hidePopup();
            m_buttonBar->hideButtons();
        } else {
            m_alarmPopup->showPopup();
            if (m_alarmPopup->isPopupVisible())
                m_buttonBar->fadeOut();
            else if (m_visibleAlarmCount != 0)
                m_buttonBar->showButtons();
        }
    }
    if (m_previousAlarmTotal == 0 && total > 0)
        backlightTimerRefresh(); // a new alarm wakes a dark screen
    if (total == 0)
        m_visibleAlarmCount = 0;
    m_previousAlarmTotal = total;
}

void AppController::deriveOperationalFlags() {
    AppDatabase::GYROOPMODE_T mode = AppDatabase::GYROOPMODE_T::Stop;
    unsigned int percent = 0;
    m_database->getGyroOperationalMode(mode);
    m_database->getGyroMotorSpeedPercent(percent);
    // The spool bar shows while the flywheel is below full speed; above 100 % it keeps its state.
    auto updateProgress = [&] {
        if (percent < 100)
            m_database->setProgressBarAvailable(true);
        else if (percent == 100)
            m_database->setProgressBarAvailable(false);
    };
    switch (mode) {
    case AppDatabase::GYROOPMODE_T::Stop:
        m_database->setStabilizationAvailable(false);
        m_database->setProgressBarAvailable(false);
        break;
    case AppDatabase::GYROOPMODE_T::Run:
        m_database->setStabilizationAvailable(false);
        updateProgress();
        break;
    case AppDatabase::GYROOPMODE_T::StabiliseOn:
        m_database->setStabilizationAvailable(true);
        m_database->setProgressBarAvailable(false);
        m_database->setRemoteStartStatus(0);
        break;
    case AppDatabase::GYROOPMODE_T::StabiliseOff:
        m_database->setStabilizationAvailable(true);
        updateProgress();
        break;
    default:
        break;
    }
}

void AppController::onBatterySocLowStatusChanged() {
    unsigned char status = 0;
    m_database->getBatterySocLowStatus(status);
    if (status == AppDatabase::SOC_LOW) {
        // Modal dialogs run their own event loop: never inside this handler, which the store's
        // notification is still unwinding through.
        QMetaObject::invokeMethod(
            this, [this] { runSocLowDialog(); }, Qt::QueuedConnection);
    } else if ((status == 0 || status == (AppDatabase::SOC_LOW | AppDatabase::SOC_LOW_ACKNOWLEDGED)) &&
               m_batteryDialogs) {
        m_batteryDialogs->hideSocLowDialog();
    }
}

void AppController::onBatteryAlertStatusChanged() {
    if (!m_batteryDialogs)
        return;
    unsigned char status = 0;
    m_database->getBatteryAlertStatus(status);
    if (!isBatteryAlert(status))
        m_batteryDialogs->hideStatusDialog(); // nothing left to tell
    else if (m_statusDialogOpen)
        m_batteryDialogs->redrawStatusDialog(); // a second modal run could not start: the open one changes
    else
        QMetaObject::invokeMethod(
            this, [this] { runBatteryStatusDialog(); }, Qt::QueuedConnection);
}

void AppController::runSocLowDialog() {
    unsigned char status = 0;
    m_database->getBatterySocLowStatus(status);
    if (status != AppDatabase::SOC_LOW || m_socLowDialogOpen || !m_batteryDialogs)
        return; // answered meanwhile, or already on screen
    m_socLowDialogOpen = true;
    const bool accepted = m_batteryDialogs->runSocLowDialog();
    m_socLowDialogOpen = false;
    if (!accepted)
        return;
    m_database->getBatterySocLowStatus(status);
    qDebug() << "Batt Low Status was " << status;
    status |= AppDatabase::SOC_LOW_ACKNOWLEDGED;
    qDebug() << "Batt Low Status now " << status;
    m_database->setBatterySocLowStatus(status);
}

void AppController::runBatteryStatusDialog() {
    unsigned char status = 0;
    m_database->getBatteryAlertStatus(status);
    if (!isBatteryAlert(status) || m_statusDialogOpen || !m_batteryDialogs)
        return;
    m_statusDialogOpen = true;
    const bool accepted = m_batteryDialogs->runStatusDialog();
    m_statusDialogOpen = false;
    if (accepted)
        setScreen(SCREENID_V2_BATTERY_CONFIG);
}
