#pragma once
// A network interfaces' host for tests: a data model, the display state a test sets, and every request
// recorded as one line of text ("opmode 1", "language 2", "network {...}") instead of acted on. The LED
// check reads the model from the data model, as the controller does.

#include "AppDatabase.h"
#include "NetworkHost.h"

#include <QJsonDocument>
#include <QStringList>

namespace testsupport {

class RecordingNetworkHost : public NetworkHost {
public:
    explicit RecordingNetworkHost(AppDatabase* db) : m_db(db) {}

    QStringList calls;
    unsigned int language = 0;
    unsigned int lcdSlider = 60;
    int ledBrightness = 40;
    bool vacuumWithheld = false;

    AppDatabase* getDatabase() override { return m_db; }
    AlarmMulticast* getAlarmMulticast() override { return nullptr; }
    unsigned int getLanguageIndex() const override { return language; }
    unsigned int getValueOfLcdSlider() const override { return lcdSlider; }
    int getQxLedBrightness() const override { return ledBrightness; }
    bool doesGyroHaveLEDs() override {
        AppDatabase::GYROMODEL_T model{};
        return m_db->getGyroModel(model) && model == AppDatabase::GYROMODEL_T::ModelWithLeds;
    }
    bool isDeferEncoderTimerActive() const override { return vacuumWithheld; }
    bool supportModbusAlarms() const override { return false; }
    bool getHistoryAlarms(QList<AppDatabase::OCCURED_ALARMS_T>& list) override {
        return m_db->getHistoryAlarms(list);
    }

    void setLanguage(unsigned int l) override { add(QStringLiteral("language %1").arg(l)); }
    void requestNightModeChange(bool night) override { add(QStringLiteral("night %1").arg(night)); }
    void externalRequestLocalBacklightChange(unsigned int p) override {
        add(QStringLiteral("backlight %1").arg(p));
    }
    void externalRequestQxLedChange(unsigned int p) override { add(QStringLiteral("led %1").arg(p)); }
    void reconfigureNetworkSettings(const QJsonObject& request) override {
        add(QStringLiteral("network ") +
            QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact)));
    }

    void requestGyroOperationalMode(AppDatabase::GYROOPMODE_T m) override {
        add(QStringLiteral("opmode %1").arg(int(m)));
    }
    void requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T m) override {
        add(QStringLiteral("speedmode %1").arg(int(m)));
    }
    void requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T s) override {
        add(QStringLiteral("brake %1").arg(int(s)));
    }
    void requestGyroEngageLatch(bool on) override { add(QStringLiteral("latch %1").arg(on)); }
    void requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T s) override {
        add(QStringLiteral("glycol %1").arg(int(s)));
    }
    void requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T s) override {
        add(QStringLiteral("seawater %1").arg(int(s)));
    }
    void requestSynchronizeBrightnessStateChange(bool on) override { add(QStringLiteral("sync %1").arg(on)); }
    void resetMaintenanceHours() override { add("maintenance"); }
    void resetIntegratorTerminals() override { add("integrator"); }
    void confirmAngleSensorCalibrated(bool c) override { add(QStringLiteral("angle %1").arg(c)); }
    void requestGyroFaultHistoryClear() override { add("historyclear"); }
    void requestClearLatchWarning() override { add("clearlatch"); }

private:
    void add(const QString& call) { calls << call; }

    AppDatabase* m_db;
};

} // namespace testsupport
