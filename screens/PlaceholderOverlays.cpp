#include "PlaceholderOverlays.h"

#include "StyleStrings.h"
#include "Theme.h"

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
