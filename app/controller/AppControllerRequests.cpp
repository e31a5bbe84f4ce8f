// AppController: the requests towards the gyro, forwarded to the gyro link, and the overlay controls.
#include "AppController.h"

#include "ControllerOverlays.h"
#include "GyroLink.h"

#include <QDebug>

#include <cstring>

void AppController::requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode) {
    if (m_gyroLink)
        m_gyroLink->requestGyroOperationalMode(mode);
}

void AppController::requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode) {
    m_gyroLink->requestSpeedModeService(mode);
}

void AppController::requestSynchronizeBrightnessStateChange(bool on) {
    m_gyroLink->requestSynchronizeBrightnessChange(on);
}

void AppController::requestGyroInfo() {
    m_gyroLink->requestGyroInfo();
}

void AppController::requestGyroModelString() {
    m_gyroLink->requestGyroModelString();
}

void AppController::requestClearLatchWarning() {
    qDebug() << "Requesting Clear Latch Warning";
    m_gyroLink->requestClearLatchWarning();
}

void AppController::resetMaintenanceHours() {
    m_gyroLink->resetMaintenanceHours();
}

void AppController::resetIntegratorTerminals() {
    m_gyroLink->resetIntegratorTerminals();
}

void AppController::confirmAngleSensorCalibrated(bool calibrated) {
    m_gyroLink->confirmAngleSensorCalibrated(calibrated);
}

void AppController::triggerFerroboxLogging(unsigned char mode) {
    m_gyroLink->triggerFerroboxLogging(mode);
}

void AppController::requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state) {
    m_gyroLink->requestGyroBrakeService(state);
}

void AppController::requestGyroEngageLatch(bool on) {
    m_gyroLink->requestGyroEngageLatch(on);
}

void AppController::requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state) {
    m_gyroLink->requestGyroGlycolPumpService(state);
}

void AppController::requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state) {
    m_gyroLink->requestGyroSeawaterPumpService(state);
}

void AppController::requestResetIncursionCounts() {
    m_gyroLink->requestResetIncursionCounts();
}

void AppController::requestGyroFaultHistoryClear() {
    m_gyroLink->requestGyroFaultHistoryClear();
}

void AppController::setupAndStartNMEA2K() {
    m_gyroLink->configureAndStartNMEA2K();
}

void AppController::requestQuellmarkLedUpdate(unsigned char level) {
    m_gyroLink->requestGyroLedUpdate(level);
}

void AppController::requestGyroSpeedUpdate(int speed) {
    m_gyroLink->requestGyroSpeedUpdate(speed);
}

void AppController::requestSuperUser(unsigned char level) {
    m_gyroLink->requestSuperUser(level);
}

void AppController::requestMotorDirectionService(AppDatabase::MOTORDIRECTION_T state) {
    m_gyroLink->requestMotorDirectionService(state);
}

void AppController::requestGyroHeaterRelayService(AppDatabase::GYROHEATER_T state) {
    m_gyroLink->requestGyroHeaterRelayService(state);
}

void AppController::requestGyroFaultHistory(unsigned char index) {
    m_gyroLink->requestGyroFaultHistory(index);
}

void AppController::requestNightModeChange(bool night) {
    bool synchronised = false;
    m_database->getAppSyncLEDsEnabled(synchronised);
    if (synchronised)
        m_gyroLink->requestSynchronizeNightMode(night); // the gyro's report sets the store
    else
        m_database->setAppIsNightMode(night);
}

bool AppController::getHistoryAlarms(QList<AppDatabase::OCCURED_ALARMS_T>& list) {
    return m_database->getHistoryAlarms(list);
}

void AppController::showButtonWidget() {
    if (m_buttonBar)
        m_buttonBar->showButtons();
}

void AppController::hideButtonWidget() {
    if (m_buttonBar)
        m_buttonBar->hideButtons();
}

void AppController::generateFirmwareHash(unsigned char* digest) const {
    if (digest && m_firmwareHash.size() == 16)
        std::memcpy(digest, m_firmwareHash.constData(), 16);
}
