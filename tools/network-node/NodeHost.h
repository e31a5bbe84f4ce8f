#pragma once
// The network interfaces' host in network-node: a data model over a private store and the display's
// state at its created values. Requests are written to standard output ("request <name> <value>").

#include "AppDatabase.h"
#include "DatabaseService.h"
#include "NetworkHost.h"
#include "NetworkInterfaces.h"

#include <memory>

class NodeHost : public NetworkHost {
public:
    NodeHost();
    ~NodeHost() override;

    /// Builds and starts the interfaces (as the display's controller does once its services run).
    void startInterfaces();
    NetworkInterfaces* interfaces() { return m_interfaces.get(); }

    AppDatabase* getDatabase() override { return &m_database; }
    AlarmMulticast* getAlarmMulticast() override;
    unsigned int getLanguageIndex() const override { return 0; }
    unsigned int getValueOfLcdSlider() const override { return 100; }
    int getQxLedBrightness() const override { return 0; }
    bool doesGyroHaveLEDs() override { return false; }
    bool isDeferEncoderTimerActive() const override { return false; }
    bool supportModbusAlarms() const override { return true; }
    bool getHistoryAlarms(QList<AppDatabase::OCCURED_ALARMS_T>& list) override;

    void setLanguage(unsigned int language) override;
    void requestNightModeChange(bool night) override;
    void externalRequestLocalBacklightChange(unsigned int percent) override;
    void externalRequestQxLedChange(unsigned int percent) override;
    void reconfigureNetworkSettings(const QJsonObject& request) override;
    void requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) override;
    void requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode) override;
    void requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state) override;
    void requestGyroEngageLatch(bool on) override;
    void requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state) override;
    void requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state) override;
    void requestSynchronizeBrightnessStateChange(bool on) override;
    void resetMaintenanceHours() override;
    void resetIntegratorTerminals() override;
    void confirmAngleSensorCalibrated(bool calibrated) override;
    void requestGyroFaultHistoryClear() override;
    void requestClearLatchWarning() override;

private:
    VUZO::DatabaseService m_store;
    AppDatabase m_database;
    std::unique_ptr<NetworkInterfaces> m_interfaces;
};
