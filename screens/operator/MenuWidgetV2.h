#pragma once
// The menu bar along the bottom edge. At rest it is parked to the right with only its logo button on
// screen; touching the logo slides it open to the left over 600 ms, touching it again slides it back.
// Its buttons switch between the operator screens, remember which main screen (gauge or graph) the crew
// came from ("Gyro.lastActiveMainScreen") and mark the current tab ("App.CurrentMenuTab") with a pressed
// picture. Three 3-second holds: on the service pages the service button flips between the main and the
// advanced page; on the settings screen the settings button opens the hidden network screen (the only
// way there); on the alarm history the alarms button asks for the history to be cleared.
//
// Screen switches are queued, so the current screen read during a press or a release is the one the
// finger touched.

#include "ControllerOverlays.h"
#include "DatabaseService.h"

#include <QBasicTimer>
#include <QWidget>

#include <array>

class AppController;
class AppDatabase;
class QButtonGroup;
class QPropertyAnimation;
class QPushButton;

class MenuWidgetV2 : public QWidget, public MenuBarOverlay {
    Q_OBJECT

public:
    /// Button ids in the group, left to right; the tab values of "App.CurrentMenuTab" are the same.
    enum ButtonId { Logo = 0, Home, Settings, Info, Service, Alarms, BUTTON_COUNT };
    static constexpr int HOLD_MS = 3000;
    static constexpr int SLIDE_MS = 600;

    /// `geometry` is where the bar starts: the controller passes the parked rectangle.
    MenuWidgetV2(QWidget* parent, AppController* controller, const QRect& geometry);
    ~MenuWidgetV2() override;

    QWidget* widget() override { return this; }
    /// Nothing: the controller makes the bar visible itself.
    void showMenu() override {}
    /// Only selects the home tab; the bar keeps its place and visibility.
    void hideMenu() override;
    /// True once a slide open has started, until a slide back starts.
    bool isOpen() const { return m_open; }

signals:
    /// The alarms button was held 3 s on the alarm history screen.
    void clearAlarms();

public slots:
    void onGroupButtonPressed(int buttonId);
    void onGroupButtonReleased(int buttonId);
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void slide();
    /// On the gauge or the graph: remember it as the screen Home returns to.
    void rememberMainScreen(int screen);
    void setTab(ButtonId tab);
    void switchTo(int screen);
    /// The release of settings or service, whose hold leads on to `heldTo`: on the gauge or the graph it
    /// remembers that screen and opens `target`; before the hold expired it opens `target`; after the
    /// hold it leaves `heldTo` as it is.
    void releaseHoldButton(int screen, int target, QBasicTimer& hold, int heldTo);

    AppController* m_controller;
    AppDatabase* m_database;
    QButtonGroup* m_group;
    std::array<QPushButton*, BUTTON_COUNT> m_buttons{};
    bool m_open = false;
    QBasicTimer m_serviceHold;
    QBasicTimer m_alarmsHold;
    QBasicTimer m_settingsHold;
    QPropertyAnimation* m_menuAnimation = nullptr;
};
