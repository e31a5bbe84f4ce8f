#include "CanGyroLink.h"

#include "AppController.h"
#include "CANProcessor.h"

CanGyroLink::CanGyroLink(AppController* controller) : m_link(new CANProcessor(controller, controller)) {
    QObject::connect(m_link, &CANProcessor::qxLEDBrightnessConfirmed, controller,
                     &AppController::confirmQxLEDBrightnessPct, Qt::QueuedConnection);
    QObject::connect(m_link, &CANProcessor::synchronizeBrightnessStateConfirmed, controller,
                     &AppController::confirmSynchronizeBrightnessStateChange, Qt::QueuedConnection);
    QObject::connect(m_link, &CANProcessor::DeferEnclosureVacuum, controller,
                     &AppController::startDeferEnclosureTimer, Qt::QueuedConnection);
}

// Deleting the link removes its receive callback and stops its NMEA 2000 threads before it returns.
CanGyroLink::~CanGyroLink() {
    delete m_link;
}

void CanGyroLink::requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) {
    m_link->requestGyroOperationalMode(mode);
}
void CanGyroLink::requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode) {
    m_link->requestSpeedModeService(mode);
}
void CanGyroLink::requestSynchronizeBrightnessChange(bool on) {
    m_link->requestSynchronizeBrightnessChange(on);
}
void CanGyroLink::requestSynchronizeNightMode(bool on) {
    m_link->requestSynchronizeNightMode(on);
}
void CanGyroLink::requestGyroInfo() {
    m_link->requestGyroInfo();
}
void CanGyroLink::requestGyroModelString() {
    m_link->requestGyroModelString();
}
void CanGyroLink::requestClearLatchWarning() {
    m_link->requestClearLatchWarning();
}
void CanGyroLink::resetMaintenanceHours() {
    m_link->resetMaintenanceHours();
}
void CanGyroLink::resetIntegratorTerminals() {
    m_link->resetIntegratorTerminals();
}
void CanGyroLink::confirmAngleSensorCalibrated(bool calibrated) {
    m_link->confirmAngleSensorCalibrated(calibrated);
}
void CanGyroLink::triggerFerroboxLogging(quint8 mode) {
    m_link->triggerFerroboxLogging(mode);
}
void CanGyroLink::requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state) {
    m_link->requestGyroBrakeService(state);
}
void CanGyroLink::requestGyroEngageLatch(bool on) {
    m_link->requestGyroEngageLatch(on);
}
void CanGyroLink::requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state) {
    m_link->requestGyroGlycolPumpService(state);
}
void CanGyroLink::requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state) {
    m_link->requestGyroSeawaterPumpService(state);
}
void CanGyroLink::requestResetIncursionCounts() {
    m_link->requestResetIncursionCounts();
}
void CanGyroLink::requestGyroFaultHistoryClear() {
    m_link->requestGyroFaultHistoryClear();
}
void CanGyroLink::requestGyroFaultHistory(quint8 index) {
    m_link->requestGyroFaultHistory(index);
}
void CanGyroLink::configureAndStartNMEA2K() {
    m_link->configureAndStartNMEA2K();
}
void CanGyroLink::requestGyroLedUpdate(quint8 level) {
    m_link->requestGyroLedUpdate(level);
}
void CanGyroLink::requestGyroSpeedUpdate(int speed) {
    m_link->requestGyroSpeedUpdate(speed);
}
void CanGyroLink::requestSuperUser(quint8 level) {
    m_link->requestSuperUser(level);
}
void CanGyroLink::requestMotorDirectionService(AppDatabase::MOTORDIRECTION_T state) {
    m_link->requestMotorDirectionService(state);
}
void CanGyroLink::requestGyroHeaterRelayService(AppDatabase::GYROHEATER_T state) {
    m_link->requestGyroHeaterRelayService(state);
}
void CanGyroLink::setSourceAddress(quint8 address) {
    m_link->setSourceAddress(address);
}
void CanGyroLink::setFirmwareHash(const QByteArray& md5Digest) {
    m_link->setFirmwareHash(md5Digest);
}
CANProcessor* CanGyroLink::canProcessor() {
    return m_link;
}
