#include "MenuWidgetV2.h"

#include "AppController.h"
#include "StyleStrings.h"
#include "Theme.h"

#include <QButtonGroup>
#include <QDebug>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimerEvent>

namespace {

struct MenuButton {
    const char* picture; ///< under :/V2/dark/buttons/, without ".png"; the current tab adds "_pressed"
    bool hasPressedPicture;
    const char* corners; ///< the bar's rounded ends; null for square corners
    QRect geometry;
};

// By button id.
constexpr std::array<MenuButton, MenuWidgetV2::BUTTON_COUNT> BUTTONS{{
    {"logo", false, "border-top-left-radius: 10px; border-bottom-left-radius: 10px;", {3, 3, 157, 74}},
    {"home", true, nullptr, {160, 3, 100, 74}},
    {"settings", true, nullptr, {260, 3, 100, 74}},
    {"info", true, nullptr, {360, 3, 100, 74}},
    {"service", true, nullptr, {460, 3, 100, 74}},
    {"alarms", true, "border-top-right-radius: 10px; border-bottom-right-radius: 10px;", {560, 3, 100, 74}},
}};

QString buttonStyle(const MenuButton& button, bool current) {
    const QString picture =
        QStringLiteral(":/V2/dark/buttons/%1%2.png")
            .arg(QLatin1String(button.picture),
                 current && button.hasPressedPicture ? QStringLiteral("_pressed") : QString());
    return ui::pictureButtonStyle(picture, QLatin1String(button.corners));
}

bool isMainScreen(int screen) {
    return screen == AppController::SCREENID_V2_GAUGE || screen == AppController::SCREENID_V2_GRAPH;
}

} // namespace

MenuWidgetV2::MenuWidgetV2(QWidget* parent, AppController* controller, const QRect& geometry)
    : QWidget(parent), m_controller(controller), m_database(controller->getDatabase()),
      m_group(new QButtonGroup(this)) {
    for (int id = 0; id < BUTTON_COUNT; ++id) {
        auto* button = new QPushButton(this);
        button->setObjectName(
            QStringLiteral("menu_%1").arg(QLatin1String(BUTTONS[static_cast<size_t>(id)].picture)));
        button->setGeometry(BUTTONS[static_cast<size_t>(id)].geometry);
        button->setFocusPolicy(Qt::NoFocus);
        m_group->addButton(button, id);
        m_buttons[static_cast<size_t>(id)] = button;
    }
    connect(m_group, &QButtonGroup::idPressed, this, &MenuWidgetV2::onGroupButtonPressed);
    connect(m_group, &QButtonGroup::idReleased, this, &MenuWidgetV2::onGroupButtonReleased);
    connect(m_database, &AppDatabase::onNotify, this, &MenuWidgetV2::onDatabaseNotify);
    connect(m_controller, &AppController::onButtonBarTouch, this, &MenuWidgetV2::onGroupButtonReleased);
    setGeometry(geometry);
    setTab(Home);
    onDatabaseNotify(AppDatabase::appCurrentMenuTab, VUZO::DatabaseService::NOTIFYREASON_CHANGED);
    m_menuAnimation = new QPropertyAnimation(this, "geometry", this);
}

MenuWidgetV2::~MenuWidgetV2() = default;

void MenuWidgetV2::hideMenu() {
    setTab(Home);
}

void MenuWidgetV2::setTab(ButtonId tab) {
    m_database->setAppCurrentMenuTab(static_cast<unsigned int>(tab));
}

void MenuWidgetV2::rememberMainScreen(int screen) {
    if (isMainScreen(screen))
        m_database->setLastActiveMainScreen(static_cast<unsigned int>(screen));
}

void MenuWidgetV2::switchTo(int screen) {
    m_controller->setScreen(static_cast<AppController::SCREENID_T>(screen));
}

void MenuWidgetV2::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    if (id != AppDatabase::appCurrentMenuTab)
        return;
    unsigned int tab = 0;
    m_database->getAppCurrentMenuTab(tab);
    if (tab >= BUTTON_COUNT)
        return; // not a tab: the pictures stay
    for (size_t button = 0; button < m_buttons.size(); ++button)
        m_buttons[button]->setStyleSheet(buttonStyle(BUTTONS[button], button == tab));
}

void MenuWidgetV2::slide() {
    m_menuAnimation->setDuration(SLIDE_MS);
    m_menuAnimation->setEasingCurve(QEasingCurve::InBack);
    m_menuAnimation->setStartValue(m_open ? theme::kMenuBarOpenRect : theme::kMenuBarRect);
    m_menuAnimation->setEndValue(m_open ? theme::kMenuBarRect : theme::kMenuBarOpenRect);
    m_open = !m_open;
    m_menuAnimation->start();
}

void MenuWidgetV2::onGroupButtonPressed(int buttonId) {
    if (m_menuAnimation->state() == QAbstractAnimation::Running)
        return; // a touch during the slide
    const int screen = m_controller->getScreen();
    switch (buttonId) {
    case Logo:
        slide();
        break;
    case Settings:
        setTab(Settings);
        rememberMainScreen(screen);
        if (screen == AppController::SCREENID_V2_SETTINGS ||
            screen == AppController::SCREENID_V2_SERVICE_HIDDEN)
            m_settingsHold.start(HOLD_MS, this);
        switchTo(AppController::SCREENID_V2_SETTINGS);
        break;
    case Info:
        setTab(Info);
        rememberMainScreen(screen);
        switchTo(AppController::SCREENID_V2_INFO);
        break;
    case Service:
        setTab(Service);
        if (screen == AppController::SCREENID_V2_SERVICE_MAIN ||
            screen == AppController::SCREENID_V2_SERVICE_ADVANCED)
            m_serviceHold.start(HOLD_MS, this);
        break;
    case Alarms:
        setTab(Alarms);
        if (isMainScreen(screen))
            rememberMainScreen(screen);
        else if (screen == AppController::SCREENID_V2_ALARMS)
            m_alarmsHold.start(HOLD_MS, this);
        break;
    default: // Home
        if (!isMainScreen(screen)) {
            setTab(Home);
            unsigned int last = AppController::SCREENID_V2_GAUGE;
            m_database->getLastActiveMainScreen(last);
            switchTo(static_cast<int>(last));
        }
        break;
    }
}

void MenuWidgetV2::onGroupButtonReleased(int buttonId) {
    const int screen = m_controller->getScreen();
    switch (buttonId) {
    case Logo:
        qDebug() << "Open/Close Menu button released";
        break;
    case Home:
        qDebug() << "Home Menu button released";
        break;
    case Info:
        qDebug() << "Info Menu button released";
        break;
    case Settings:
        qDebug() << "Settings Menu button released";
        releaseHoldButton(screen, AppController::SCREENID_V2_SETTINGS, m_settingsHold,
                          AppController::SCREENID_V2_SERVICE_HIDDEN);
        break;
    case Service:
        qDebug() << "Service menu button released";
        releaseHoldButton(screen, AppController::SCREENID_V2_SERVICE_MAIN, m_serviceHold,
                          AppController::SCREENID_V2_SERVICE_ADVANCED);
        break;
    case Alarms:
        if (screen != AppController::SCREENID_V2_ALARMS)
            switchTo(AppController::SCREENID_V2_ALARMS);
        m_alarmsHold.stop();
        break;
    default:
        break;
    }
}

void MenuWidgetV2::releaseHoldButton(int screen, int target, QBasicTimer& hold, int heldTo) {
    if (isMainScreen(screen)) {
        rememberMainScreen(screen);
        switchTo(target);
    } else if (hold.isActive()) {
        switchTo(target); // released before the hold expired
        hold.stop();
    } else if (screen != heldTo) {
        switchTo(target);
    } // else: released after the hold opened `heldTo`, which stays
}

void MenuWidgetV2::timerEvent(QTimerEvent* event) {
    const int screen = m_controller->getScreen();
    if (event->timerId() == m_serviceHold.timerId()) {
        m_serviceHold.stop();
        if (screen == AppController::SCREENID_V2_SERVICE_MAIN) {
            qDebug() << "Services button held. Show SCREENID_V2_SERVICE_ADVANCED screen";
            switchTo(AppController::SCREENID_V2_SERVICE_ADVANCED);
        } else if (screen == AppController::SCREENID_V2_SERVICE_ADVANCED ||
                   screen == AppController::SCREENID_V2_REMOTE_START) {
            switchTo(AppController::SCREENID_V2_SERVICE_MAIN);
        }
    } else if (event->timerId() == m_alarmsHold.timerId()) {
        m_alarmsHold.stop();
        emit clearAlarms();
    } else if (event->timerId() == m_settingsHold.timerId()) {
        qDebug() << "push & hold settings timer expired";
        if (screen == AppController::SCREENID_V2_SETTINGS)
            switchTo(AppController::SCREENID_V2_SERVICE_HIDDEN);
        m_settingsHold.stop();
    }
}
