#pragma once
// Stand-ins for the overlays that are not built yet (the alarm pop-up). They keep the rules the controller
// relies on, so switching, alarms and brightness behave as on the finished display.

#include "ControllerOverlays.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <functional>

class PlaceholderAlarmPopup : public QWidget, public AlarmPopupOverlay {
    Q_OBJECT
public:
    /// `alarmCount`: active alarms plus reminders; `setVisibleCount`: the controller's visible alarm count.
    PlaceholderAlarmPopup(QWidget* parent, const QRect& geometry, std::function<unsigned int()> alarmCount,
                          std::function<void(int)> setVisibleCount);
    ~PlaceholderAlarmPopup() override;
    QWidget* widget() override { return this; }
    bool isPopupVisible() const override { return m_popupVisible; }
    void showPopup() override;
    void hidePopup() override;
    void updateVisibleAlarms() override;

private:
    std::function<unsigned int()> m_alarmCount;
    std::function<void(int)> m_setVisibleCount;
    QPointer<QLabel> m_panel; ///< a sibling over the screens, like the pop-up's own parts
    bool m_popupVisible = false;
};
