#include "PlaceholderOverlays.h"

#include "Theme.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderBatteryDialogs::PlaceholderBatteryDialogs(QWidget* parent)
    : QObject(parent), m_parentWidget(parent) {}

bool PlaceholderBatteryDialogs::run(Kind kind, const QString& title) {
    QDialog dialog(m_parentWidget);
    dialog.setWindowTitle(title);
    dialog.setGeometry(theme::kPopupRect);
    auto* layout = new QVBoxLayout(&dialog);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(tr("Confirm"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    m_open = &dialog;
    m_openKind = kind;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_open = nullptr;
    return accepted;
}

bool PlaceholderBatteryDialogs::runSocLowDialog() {
    return run(Kind::SocLow, tr("Battery low"));
}
bool PlaceholderBatteryDialogs::runStatusDialog() {
    return run(Kind::Status, tr("Battery status"));
}

void PlaceholderBatteryDialogs::hide(Kind kind) {
    if (m_open && m_openKind == kind)
        m_open->reject();
}

void PlaceholderBatteryDialogs::hideSocLowDialog() {
    hide(Kind::SocLow);
}
void PlaceholderBatteryDialogs::hideStatusDialog() {
    hide(Kind::Status);
}
