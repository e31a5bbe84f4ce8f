#pragma once
// The program's gyro link: a CANProcessor owned by the controller. Its reports reach the controller as
// queued signals, so the controller's slots always run in the GUI thread.

#include "GyroLink.h"

#include <QPointer>

class AppController;

class CanGyroLink : public GyroLink {
public:
    explicit CanGyroLink(AppController* controller);
    ~CanGyroLink() override;

    void requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) override;
    void requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode) override;
    void requestSynchronizeBrightnessChange(bool on) override;
    void requestSynchronizeNightMode(bool on) override;
    void requestGyroInfo() override;
    void requestGyroModelString() override;
    void requestClearLatchWarning() override;
    void resetMaintenanceHours() override;
    void resetIntegratorTerminals() override;
    void confirmAngleSensorCalibrated(bool calibrated) override;
    void triggerFerroboxLogging(quint8 mode) override;
    void requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state) override;
    void requestGyroEngageLatch(bool on) override;
    void requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state) override;
    void requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state) override;
    void requestResetIncursionCounts() override;
    void requestGyroFaultHistoryClear() override;
    void requestGyroFaultHistory(quint8 index) override;
    void configureAndStartNMEA2K() override;
    void requestGyroLedUpdate(quint8 level) override;
    void requestGyroSpeedUpdate(int speed) override;
    void requestSuperUser(quint8 level) override;
    void requestMotorDirectionService(AppDatabase::MOTORDIRECTION_T state) override;
    void requestGyroHeaterRelayService(AppDatabase::GYROHEATER_T state) override;
    void setSourceAddress(quint8 address) override;
    void setFirmwareHash(const QByteArray& md5Digest) override;
    CANProcessor* canProcessor() override;

private:
    CANProcessor* m_link;
};
