#pragma once
// Stand-ins for the overlays that are not built yet. They keep the visibility rules the controller
// relies on, so switching, alarms and brightness behave as on the finished display.

#include "ControllerOverlays.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class PlaceholderMenuBar : public QWidget, public MenuBarOverlay {
    Q_OBJECT
public:
    PlaceholderMenuBar(QWidget* parent, const QRect& geometry);
    QWidget* widget() override { return this; }
    void showMenu() override {}
    void hideMenu() override {}
};

class PlaceholderButtonBar : public QWidget, public ButtonBarOverlay {
    Q_OBJECT
public:
    PlaceholderButtonBar(QWidget* parent, std::function<AppController::SCREENID_T()> currentScreen);
    QWidget* widget() override { return this; }
    void showButtons() override;
    void hideButtons() override;
    void fadeIn() override;
    void fadeOut() override;
    void introAnimation() override;
    /// What the bar would show: true while its buttons are visible or fading in.
    bool buttonsShown() const { return m_shown; }

private:
    std::function<AppController::SCREENID_T()> m_currentScreen;
    bool m_shown = false;
};

class PlaceholderBatteryIndicator : public QWidget, public BatteryIndicatorOverlay {
    Q_OBJECT
public:
    explicit PlaceholderBatteryIndicator(QWidget* parent);
    QWidget* widget() override { return this; }
    void displayUpdate(AppController::SCREENID_T screenId, bool batteryDisplayed) override;
    bool indicatorShown() const { return m_shown; }

private:
    bool m_shown = false;
};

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

class PlaceholderBatteryDialogs : public QObject, public BatteryAlertDialogs {
    Q_OBJECT
public:
    explicit PlaceholderBatteryDialogs(QWidget* parent);
    bool runSocLowDialog() override;
    void hideSocLowDialog() override;
    bool runStatusDialog() override;
    void hideStatusDialog() override;

private:
    enum class Kind { SocLow, Status };
    bool run(Kind kind, const QString& title);
    void hide(Kind kind);
    QWidget* m_parentWidget;
    class QDialog* m_open = nullptr;
    Kind m_openKind = Kind::SocLow;
};
