#pragma once
// The gyro link as its owner sees it: the requests it sends to the gyro and the reports it makes.
// CANProcessor is the link; tests put a recording link in its place. The owner implements GyroLinkHost.
//
// Requests return 0 when the frame went out and -1 when it did not (the link drops commands while the
// gyro is not compatible). They may be called from the GUI thread; requestGyroOperationalMode also from
// the NMEA 2000 input thread. The signals are emitted from the CAN and NMEA 2000 threads: connect them
// queued to anything that lives in the GUI thread.

#include "AppDatabase.h"

#include <QByteArray>
#include <QObject>

class GyroLink : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual int requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) = 0;
    virtual int requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode) = 0;
    virtual int requestSynchronizeBrightnessChange(bool on) = 0;
    virtual int requestSynchronizeNightMode(bool on) = 0;
    virtual int requestGyroInfo() = 0;
    virtual int requestGyroModelString() = 0;
    virtual int requestClearLatchWarning() = 0;
    virtual int resetMaintenanceHours() = 0;
    virtual int resetIntegratorTerminals() = 0;
    virtual int confirmAngleSensorCalibrated(bool calibrated) = 0;
    virtual int triggerFerroboxLogging(quint8 mode) = 0;
    virtual int requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state) = 0;
    virtual int requestGyroEngageLatch(bool on) = 0;
    virtual int requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state) = 0;
    virtual int requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state) = 0;
    virtual int requestResetIncursionCounts() = 0;
    virtual int requestGyroFaultHistoryClear() = 0;
    virtual int requestGyroFaultHistory(quint8 index) = 0;
    /// (Re)starts the NMEA 2000 node; false when it could not start. GUI thread only.
    virtual bool configureAndStartNMEA2K() = 0;
    virtual int requestGyroLedUpdate(quint8 level) = 0;
    virtual int requestGyroSpeedUpdate(int speed) = 0;
    virtual int requestSuperUser(quint8 level) = 0;
    virtual int requestMotorDirectionService(AppDatabase::MOTORDIRECTION_T state) = 0;
    virtual int requestGyroHeaterRelayService(AppDatabase::GYROHEATER_T state) = 0;

    /// The low byte of every identifier the display sends on the gyro's CAN port (default 20).
    virtual void setSourceAddress(quint8 address) = 0;
    /// The 16-byte MD5 digest of the display's firmware identity, sent in the version message.
    virtual void setFirmwareHash(const QByteArray& md5Digest) = 0;

signals:
    /// A gyro power request received on NMEA 2000: 0 power on, 1 power off, 2 remote start.
    void NMEA2K_gyro_command(int id);
    /// The gyro came back or its enclosure vacuum became known: the owner defers the vacuum display.
    void DeferEnclosureVacuum();
    /// The gyro reported its LED brightness (percent, 0 to 100), also when it did not change.
    void qxLEDBrightnessConfirmed(int percent);
    /// The gyro reported another LED brightness synchronisation state.
    void synchronizeBrightnessStateConfirmed(bool on);
};
