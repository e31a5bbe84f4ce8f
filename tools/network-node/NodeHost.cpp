#include "NodeHost.h"

#include <QJsonDocument>

#include <cstdio>

namespace {

void request(const char* name, const QByteArray& value) {
    std::printf("request %s %s\n", name, value.constData());
    std::fflush(stdout);
}

void request(const char* name, long long value) {
    request(name, QByteArray::number(value));
}

} // namespace

NodeHost::NodeHost() : m_database(nullptr, &m_store) {}

NodeHost::~NodeHost() = default;

void NodeHost::startInterfaces() {
    m_interfaces = NetworkInterfaces::create(this);
}

AlarmMulticast* NodeHost::getAlarmMulticast() {
    return m_interfaces ? m_interfaces->alarmMulticast() : nullptr;
}

bool NodeHost::getHistoryAlarms(QList<AppDatabase::OCCURED_ALARMS_T>& list) {
    return m_database.getHistoryAlarms(list);
}

void NodeHost::setLanguage(unsigned int language) {
    request("language", language);
}
void NodeHost::requestNightModeChange(bool night) {
    request("night", night);
}
void NodeHost::externalRequestLocalBacklightChange(unsigned int percent) {
    request("backlight", percent);
}
void NodeHost::externalRequestQxLedChange(unsigned int percent) {
    request("led", percent);
}
void NodeHost::reconfigureNetworkSettings(const QJsonObject& value) {
    request("network", QJsonDocument(value).toJson(QJsonDocument::Compact));
}
void NodeHost::requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) {
    request("mode", static_cast<long long>(mode));
}
void NodeHost::requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode) {
    request("speed", static_cast<long long>(mode));
}
void NodeHost::requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state) {
    request("brake", static_cast<long long>(state));
}
void NodeHost::requestGyroEngageLatch(bool on) {
    request("latch", on);
}
void NodeHost::requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state) {
    request("glycol", static_cast<long long>(state));
}
void NodeHost::requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state) {
    request("seawater", static_cast<long long>(state));
}
void NodeHost::requestSynchronizeBrightnessStateChange(bool on) {
    request("sync", on);
}
void NodeHost::resetMaintenanceHours() {
    request("reset-maintenance", 1);
}
void NodeHost::resetIntegratorTerminals() {
    request("reset-integrators", 1);
}
void NodeHost::confirmAngleSensorCalibrated(bool calibrated) {
    request("angle-calibrated", calibrated);
}
void NodeHost::requestGyroFaultHistoryClear() {
    request("clear-history", 1);
}
void NodeHost::requestClearLatchWarning() {
    request("clear-latch-warning", 1);
}
