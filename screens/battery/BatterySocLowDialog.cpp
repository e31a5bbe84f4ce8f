#include "BatterySocLowDialog.h"

#include "ui_BatterySocLowDialog.h"

namespace {

// The number the warning shows; it is not looked up in the alarm table.
const QString LOW_CHARGE_CODE = QStringLiteral("123");

} // namespace

BatterySocLowDialog::BatterySocLowDialog(QWidget* parent)
    : BatteryAlertDialog(parent), m_ui(std::make_unique<Ui::BatterySocLowDialog>()) {
    m_ui->setupUi(this);
    bindButtons(m_ui->buttonBox);
}

BatterySocLowDialog::~BatterySocLowDialog() = default;

void BatterySocLowDialog::redraw() {
    m_ui->m_title->setText(tr("WARNING"));
    m_ui->m_messageLabel->setText(tr("BATTERY STATE OF CHARGE LOW - Code %1").arg(LOW_CHARGE_CODE));
    m_ui->m_infoLabel->setText(tr("Battery charge low. Charge batteries to continue Quellmark operation"));
    setButtonText(tr("RESET"));
}
