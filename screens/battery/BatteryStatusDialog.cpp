#include "BatteryStatusDialog.h"

#include "AppController.h"
#include "ui_BatteryStatusDialog.h"

#include <QDebug>

BatteryStatusDialog::BatteryStatusDialog(QWidget* parent, AppController* controller)
    : BatteryAlertDialog(parent), m_database(controller->getDatabase()),
      m_ui(std::make_unique<Ui::BatteryStatusDialog>()) {
    m_ui->setupUi(this);
    bindButtons(m_ui->buttonBox);
}

BatteryStatusDialog::~BatteryStatusDialog() = default;

void BatteryStatusDialog::redraw() {
    unsigned char status = AppDatabase::BATTERY_ALERT_NONE;
    m_database->getBatteryAlertStatus(status);
    switch (status) {
    case AppDatabase::BATTERY_ALERT_NEW_SOURCE:
        showNewBatterySourceMessage();
        break;
    case AppDatabase::BATTERY_ALERT_SOURCE_LOST:
        showBatteryLostMessage();
        break;
    default:
        // Closed once the modal loop runs: a close() from the first showing would come before the loop
        // exists and leave exec() waiting for ever.
        qDebug() << "Unknown batt alert status " << status;
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        break;
    }
}

void BatteryStatusDialog::showNewBatterySourceMessage() {
    m_ui->m_title->setText(tr("ALERT"));
    m_ui->m_messageLabel->setText(tr("New NMEA signal(s) for Battery State-of-charge detected"));
    m_ui->m_infoLabel->setText(tr("Please select signal for the battery powering the Quellmark"));
    m_ui->m_infoLabel_2->hide();
    setButtonText(tr("Continue"));
}

void BatteryStatusDialog::showBatteryLostMessage() {
    unsigned char source = 0;
    m_database->getBatterySourceAddress(source);
    m_ui->m_title->setText(tr("ALARM"));
    m_ui->m_messageLabel->setText(tr("BATTERY SoC SIGNAL LOST - From source 0x%1").arg(source, 0, 16));
    m_ui->m_infoLabel->setText(tr("NMEA State of charge (SoC) signal lost. Select new SoC signal to avoid "
                                  "voltage based cut-off."));
    m_ui->m_infoLabel_2->setText(
        tr("Continued operation without SoC monitoring is not recommended for Lithium batteries."));
    m_ui->m_infoLabel_2->show();
    setButtonText(tr("RESET"));
}
