#include "BatterySocLowDialog.h"

#include "DialogPlacement.h"
#include "StyleStrings.h"
#include "ui_BatterySocLowDialog.h"

#include <QDebug>
#include <QPushButton>

namespace {

// The number the warning shows; it is not looked up in the alarm table.
const QString LOW_CHARGE_CODE = QStringLiteral("123");

} // namespace

BatterySocLowDialog::BatterySocLowDialog(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::BatterySocLowDialog>()) {
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

BatterySocLowDialog::~BatterySocLowDialog() = default;

void BatterySocLowDialog::redraw() {
    m_ui->m_title->setText(tr("WARNING"));
    m_ui->m_messageLabel->setText(tr("BATTERY STATE OF CHARGE LOW - Code %1").arg(LOW_CHARGE_CODE));
    m_ui->m_infoLabel->setText(tr("Battery charge low. Charge batteries to continue Quellmark operation"));
    QPushButton* reset = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    reset->setText(tr("RESET"));
    reset->setStyleSheet(ui::resetButtonStyle());
}

void BatterySocLowDialog::showEvent(QShowEvent* event) {
    qDebug() << "Showing BatterySocLowDialog";
    ui::centreOnPanel(this); // built with the controller, before the panel had its size
    redraw();
    QDialog::showEvent(event);
}

void BatterySocLowDialog::hideEvent(QHideEvent* event) {
    qDebug() << "Hiding BatterySocLowDialog";
    QDialog::hideEvent(event);
}
