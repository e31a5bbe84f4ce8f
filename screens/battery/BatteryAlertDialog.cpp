#include "BatteryAlertDialog.h"

#include "DialogPlacement.h"
#include "StyleStrings.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>

BatteryAlertDialog::BatteryAlertDialog(QWidget* parent) : QDialog(parent) {}

void BatteryAlertDialog::bindButtons(QDialogButtonBox* buttons) {
    m_buttons = buttons;
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void BatteryAlertDialog::setButtonText(const QString& text) {
    QPushButton* button = m_buttons->button(QDialogButtonBox::Ok);
    button->setText(text);
    button->setStyleSheet(ui::resetButtonStyle());
}

void BatteryAlertDialog::showEvent(QShowEvent* event) {
    qDebug().noquote() << "Showing" << objectName();
    ui::centreOnPanel(this); // built with the controller, before the panel had its size
    redraw();
    QDialog::showEvent(event);
}

void BatteryAlertDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        redraw();
    QDialog::changeEvent(event);
}

void BatteryAlertDialog::hideEvent(QHideEvent* event) {
    qDebug().noquote() << "Hiding" << objectName();
    QDialog::hideEvent(event);
}
