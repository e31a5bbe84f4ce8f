#pragma once
// The controller's view of the gyro link: the requests it forwards and the few settings it hands over.
// The one in the program wraps CANProcessor; tests put a recording link in its place.
//
// Every request may be called from the GUI thread; requestGyroOperationalMode also from the NMEA 2000
// input thread. The link decides whether a request goes out (it drops commands while the gyro is not
// compatible).

#include "AppDatabase.h"

#include <QByteArray>

class CANProcessor;

class GyroLink {
public:
    virtual ~GyroLink() = default;

    virtual void requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) = 0;
    virtual void requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode) = 0;
    virtual void requestSynchronizeBrightnessChange(bool on) = 0;
    virtual void requestSynchronizeNightMode(bool on) = 0;
    virtual void requestGyroInfo() = 0;
    virtual void requestGyroModelString() = 0;
    virtual void requestClearLatchWarning() = 0;
    virtual void resetMaintenanceHours() = 0;
    virtual void resetIntegratorTerminals() = 0;
    virtual void confirmAngleSensorCalibrated(bool calibrated) = 0;
    virtual void triggerFerroboxLogging(quint8 mode) = 0;
    virtual void requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state) = 0;
    virtual void requestGyroEngageLatch(bool on) = 0;
    virtual void requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state) = 0;
    virtual void requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state) = 0;
    virtual void requestResetIncursionCounts() = 0;
    virtual void requestGyroFaultHistoryClear() = 0;
    virtual void requestGyroFaultHistory(quint8 index) = 0;
    virtual void configureAndStartNMEA2K() = 0;
    virtual void requestGyroLedUpdate(quint8 level) = 0;
    virtual void requestGyroSpeedUpdate(int speed) = 0;
    virtual void requestSuperUser(quint8 level) = 0;
    virtual void requestMotorDirectionService(AppDatabase::MOTORDIRECTION_T state) = 0;
    virtual void requestGyroHeaterRelayService(AppDatabase::GYROHEATER_T state) = 0;

    /// The low byte of every identifier the display sends on the gyro's CAN port.
    virtual void setSourceAddress(quint8 address) = 0;
    /// The 16-byte MD5 digest of the display's firmware identity, sent in the version message.
    virtual void setFirmwareHash(const QByteArray& md5Digest) = 0;

    /// The CANProcessor behind the link (for the screens that connect its signals); null in tests.
    virtual CANProcessor* canProcessor() = 0;
};
