#pragma once
// The network interfaces' host in tests: a data model, a settable alarm multicast and display state, and
// every request recorded as one line ("language 2", "mode 1", ...) in requests().

#include "AppDatabase.h"
#include "NetworkHost.h"

#include <QJsonDocument>
#include <QStringList>

namespace testsupport {

class TestNetworkHost : public NetworkHost {
public:
    explicit TestNetworkHost(AppDatabase* db) : m_db(db) {}

    AppDatabase* getDatabase() override { return m_db; }
    AlarmMulticast* getAlarmMulticast() override { return m_alarmMulticast; }
    void setAlarmMulticast(AlarmMulticast* multicast) { m_alarmMulticast = multicast; }
    const QStringList& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    unsigned int language = 0;
    unsigned int lcdSlider = 100;
    int qxLedBrightness = 0;
    bool hasLeds = false;
    bool deferEncoder = false;
    bool modbusAlarms = true;

    unsigned int getLanguageIndex() const override { return language; }
    unsigned int getValueOfLcdSlider() const override { return lcdSlider; }
    int getQxLedBrightness() const override { return qxLedBrightness; }
    bool doesGyroHaveLEDs() override { return hasLeds; }
    bool isDeferEncoderTimerActive() const override { return deferEncoder; }
    bool supportModbusAlarms() const override { return modbusAlarms; }
    bool getHistoryAlarms(QList<AppDatabase::OCCURED_ALARMS_T>& list) override {
        return m_db->getHistoryAlarms(list);
    }

    void setLanguage(unsigned int value) override { record("language", value); }
    void requestNightModeChange(bool night) override { record("night", night); }
    void externalRequestLocalBacklightChange(unsigned int percent) override { record("backlight", percent); }
    void externalRequestQxLedChange(unsigned int percent) override { record("led", percent); }
    void reconfigureNetworkSettings(const QJsonObject& request) override {
        m_requests << QStringLiteral("network ") +
                          QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
    }
    void requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) override { record("mode", int(mode)); }
    void requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode) override { record("speed", int(mode)); }
    void requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state) override {
        record("brake", int(state));
    }
    void requestGyroEngageLatch(bool on) override { record("latch", on); }
    void requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state) override {
        record("glycol", int(state));
    }
    void requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state) override {
        record("seawater", int(state));
    }
    void requestSynchronizeBrightnessStateChange(bool on) override { record("sync", on); }
    void resetMaintenanceHours() override { record("reset-maintenance", 1); }
    void resetIntegratorTerminals() override { record("reset-integrators", 1); }
    void confirmAngleSensorCalibrated(bool calibrated) override { record("angle-calibrated", calibrated); }
    void requestGyroFaultHistoryClear() override { record("clear-history", 1); }
    void requestClearLatchWarning() override { record("clear-latch-warning", 1); }

private:
    void record(const char* name, long long value) {
        m_requests << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(value);
    }

    AppDatabase* m_db;
    AlarmMulticast* m_alarmMulticast = nullptr;
    QStringList m_requests;
};

} // namespace testsupport
