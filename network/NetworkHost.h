#pragma once
// What the network interfaces (alarm multicast, MQTT, web server, DNS-SD, Modbus, MFD announcer) need of
// the object that owns them, the application controller: the data model, the other interfaces' shared
// alarm multicast, the display's state they publish and the requests they pass on. The interfaces take
// this, not the controller, so they build and test without it.
//
// Threads: every call is made in the GUI thread, except getDatabase and getAlarmMulticast, which a
// worker thread may take once when it is built.

#include "AppDatabase.h"

#include <QJsonObject>
#include <QList>

class AlarmMulticast;

class NetworkHost {
public:
    virtual ~NetworkHost() = default;

    // ---- Shared objects -------------------------------------------------------------------------------
    virtual AppDatabase* getDatabase() = 0;
    /// The alarm multicast of the network interfaces (null until they are built).
    virtual AlarmMulticast* getAlarmMulticast() = 0;

    // ---- The display's state --------------------------------------------------------------------------
    virtual unsigned int getLanguageIndex() const = 0;
    /// The display-brightness slider value (percent) of the current day/night row.
    virtual unsigned int getValueOfLcdSlider() const = 0;
    /// The LED brightness (percent) the gyro last confirmed.
    virtual int getQxLedBrightness() const = 0;
    virtual bool doesGyroHaveLEDs() = 0;
    /// True while the enclosure vacuum is withheld from display.
    virtual bool isDeferEncoderTimerActive() const = 0;
    /// The MFD group's "modbus_alarms" flag, read at start-up.
    virtual bool supportModbusAlarms() const = 0;
    /// A copy of the 32-slot alarm history.
    virtual bool getHistoryAlarms(QList<AppDatabase::OCCURED_ALARMS_T>& list) = 0;

    // ---- Requests ---------------------------------------------------------------------------------------
    virtual void setLanguage(unsigned int language) = 0;
    virtual void requestNightModeChange(bool night) = 0;
    /// Outside requests (0 to 100 %) for the display backlight and the gyro's LEDs.
    virtual void externalRequestLocalBacklightChange(unsigned int percent) = 0;
    virtual void externalRequestQxLedChange(unsigned int percent) = 0;
    /// The network request ("mfd", "quellmark_instance"): rewrites the network file and reboots.
    virtual void reconfigureNetworkSettings(const QJsonObject& request) = 0;

    // ---- Requests to the gyro ---------------------------------------------------------------------------
    virtual void requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) = 0;
    virtual void requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode) = 0;
    virtual void requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state) = 0;
    virtual void requestGyroEngageLatch(bool on) = 0;
    virtual void requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state) = 0;
    virtual void requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state) = 0;
    virtual void requestSynchronizeBrightnessStateChange(bool on) = 0;
    virtual void resetMaintenanceHours() = 0;
    virtual void resetIntegratorTerminals() = 0;
    virtual void confirmAngleSensorCalibrated(bool calibrated) = 0;
    virtual void requestGyroFaultHistoryClear() = 0;
    virtual void requestClearLatchWarning() = 0;
};
