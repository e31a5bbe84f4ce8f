#include "PlaceholderOverlays.h"

#include "StyleStrings.h"
#include "Theme.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

PlaceholderAlarmPopup::PlaceholderAlarmPopup(QWidget* parent, const QRect& geometry,
                                             std::function<unsigned int()> alarmCount,
                                             std::function<void(int)> setVisibleCount)
    : QWidget(parent), m_alarmCount(std::move(alarmCount)), m_setVisibleCount(std::move(setVisibleCount)),
      m_panel(new QLabel(parent)) {
    // The container itself shows nothing; the panel is what the crew sees.
    setGeometry(geometry.x(), geometry.y(), 0, 0);
    m_panel->setGeometry(geometry);
    m_panel->setAlignment(Qt::AlignCenter);
    m_panel->setStyleSheet(QStringLiteral("background-color: %1; ").arg(ui::colourName(theme::kDay.alarm)) +
                           ui::labelStyle(theme::text::kTitle, theme::kDay.text));
    m_panel->hide();
}

PlaceholderAlarmPopup::~PlaceholderAlarmPopup() {
    delete m_panel.data();
}

void PlaceholderAlarmPopup::showPopup() {
    const unsigned int count = m_alarmCount();
    if (count == 0)
        return;
    m_setVisibleCount(static_cast<int>(count));
    m_popupVisible = true;
    m_panel->setText(QStringLiteral("%1 ALARM(S)").arg(count));
    m_panel->show();
    m_panel->raise();
}

void PlaceholderAlarmPopup::hidePopup() {
    m_popupVisible = false;
    m_panel->hide();
}

void PlaceholderAlarmPopup::updateVisibleAlarms() {
    m_setVisibleCount(static_cast<int>(m_alarmCount()));
}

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
