#pragma once
// A gyro link that records every request as text instead of sending it, for tests of the link's owner.
// An operational-mode request also records whether the gyro was still marked compatible when it was
// made (the real link drops requests once it is not). Tests emit its signals to play the gyro's reports.

#include "AppDatabase.h"
#include "GyroLink.h"

#include <QStringList>

#include <mutex>

namespace testsupport {

class RecordingGyroLink : public GyroLink {
public:
    explicit RecordingGyroLink(AppDatabase* db) : m_db(db) {}

    QStringList calls() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }
    QByteArray firmwareHash;
    /// The device commands that had run when the link was built (and could first be asked for the digest).
    QStringList commandsBeforeLink;

    int requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) override {
        bool compatible = false;
        m_db->getAppIsGyroCompatible(compatible);
        return add(QStringLiteral("opmode %1 %2").arg(int(mode)).arg(compatible ? "open" : "closed"));
    }
    int requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T m) override {
        return add(QStringLiteral("speedmode %1").arg(int(m)));
    }
    int requestSynchronizeBrightnessChange(bool on) override {
        return add(QStringLiteral("sync %1").arg(on));
    }
    int requestSynchronizeNightMode(bool on) override { return add(QStringLiteral("night %1").arg(on)); }
    int requestGyroInfo() override { return add("info"); }
    int requestGyroModelString() override { return add("model"); }
    int requestClearLatchWarning() override { return add("clearlatch"); }
    int resetMaintenanceHours() override { return add("maintenance"); }
    int resetIntegratorTerminals() override { return add("integrator"); }
    int confirmAngleSensorCalibrated(bool c) override { return add(QStringLiteral("angle %1").arg(c)); }
    int triggerFerroboxLogging(quint8 m) override { return add(QStringLiteral("ferrobox %1").arg(m)); }
    int requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T s) override {
        return add(QStringLiteral("brake %1").arg(int(s)));
    }
    int requestGyroEngageLatch(bool on) override { return add(QStringLiteral("latch %1").arg(on)); }
    int requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T s) override {
        return add(QStringLiteral("glycol %1").arg(int(s)));
    }
    int requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T s) override {
        return add(QStringLiteral("seawater %1").arg(int(s)));
    }
    int requestResetIncursionCounts() override { return add("incursions"); }
    int requestGyroFaultHistoryClear() override { return add("historyclear"); }
    int requestGyroFaultHistory(quint8 i) override { return add(QStringLiteral("history %1").arg(i)); }
    bool configureAndStartNMEA2K() override { return add("nmea2k") == 0; }
    int requestGyroLedUpdate(quint8 level) override { return add(QStringLiteral("led %1").arg(level)); }
    int requestGyroSpeedUpdate(int s) override { return add(QStringLiteral("speed %1").arg(s)); }
    int requestSuperUser(quint8 l) override { return add(QStringLiteral("superuser %1").arg(l)); }
    int requestMotorDirectionService(AppDatabase::MOTORDIRECTION_T s) override {
        return add(QStringLiteral("motor %1").arg(int(s)));
    }
    int requestGyroHeaterRelayService(AppDatabase::GYROHEATER_T s) override {
        return add(QStringLiteral("heater %1").arg(int(s)));
    }
    void setSourceAddress(quint8 a) override { add(QStringLiteral("source %1").arg(a)); }
    void setFirmwareHash(const QByteArray& digest) override { firmwareHash = digest; }

private:
    /// Records the call; 0, as a request that went out.
    int add(const QString& call) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls << call;
        return 0;
    }
    AppDatabase* m_db;
    mutable std::mutex m_mutex;
    QStringList m_calls;
};

} // namespace testsupport
