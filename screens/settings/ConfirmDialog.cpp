/*
 * Connects the form's button box to the dialog's accept and reject, and leaves the texts to the
 * show and language-change handlers, which both go through redraw().
 */
#include "ConfirmDialog.h"

#include "DialogPlacement.h"
#include "ui_ConfirmDialog.h"

#include <QEvent>
#include <QPushButton>

ConfirmDialog::ConfirmDialog(QWidget* parent)
    : RoundedDialog(parent), m_ui(std::make_unique<Ui::ConfirmDialog>()) {
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui::centreOnPanel(this);
}

// Defined here, where Ui::ConfirmDialog is a complete type, because the unique_ptr must be able to
// delete it.
ConfirmDialog::~ConfirmDialog() = default;

void ConfirmDialog::redraw() {
    m_ui->label->setWordWrap(true);
    m_ui->label->setText(tr("Are you sure you would like to apply this change?"));
    // button() returns null for a standard button the form lacks, so the form has to keep both Ok
    // and Cancel.
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    m_ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}

void ConfirmDialog::showEvent(QShowEvent* event) {
    redraw();
    QDialog::showEvent(event);
}

void ConfirmDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        redraw();
    QDialog::changeEvent(event);
}
