#include "BatteryAlertDialogsV2.h"

#include "AppController.h"
#include "BatterySocLowDialog.h"
#include "BatteryStatusDialog.h"

BatteryAlertDialogsV2::BatteryAlertDialogsV2(AppController* controller)
    : QObject(controller), m_database(controller->getDatabase()),
      m_socLow(new BatterySocLowDialog(controller)),
      m_status(new BatteryStatusDialog(controller, controller)) {}

bool BatteryAlertDialogsV2::runSocLowDialog() {
    return m_socLow->exec() == QDialog::Accepted;
}

void BatteryAlertDialogsV2::hideSocLowDialog() {
    if (m_socLow->isVisible())
        m_socLow->reject();
}

bool BatteryAlertDialogsV2::runStatusDialog() {
    unsigned char status = AppDatabase::BATTERY_ALERT_NONE;
    m_database->getBatteryAlertStatus(status);
    if (status != AppDatabase::BATTERY_ALERT_NEW_SOURCE && status != AppDatabase::BATTERY_ALERT_SOURCE_LOST)
        return false;
    return m_status->exec() == QDialog::Accepted;
}

void BatteryAlertDialogsV2::redrawStatusDialog() {
    if (m_status->isVisible())
        m_status->redraw();
}

void BatteryAlertDialogsV2::hideStatusDialog() {
    if (m_status->isVisible())
        m_status->reject();
}
