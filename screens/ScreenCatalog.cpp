#include "ScreenCatalog.h"

#include "PlaceholderOverlays.h"
#include "PlaceholderScreen.h"

QWidget* ScreenCatalog::createScreen(AppController::SCREENID_T id, AppController* controller) {
    // Screens slot in here as they are built, e.g. case AppController::SCREENID_V2_GAUGE: return new
    // ScreenGaugeV2(controller);
    switch (id) {
    case AppController::SCREENID_V2_INTRO:
        return new PlaceholderIntro(controller);
    default:
        return new PlaceholderScreen(id, controller);
    }
}

MenuBarOverlay* ScreenCatalog::createMenuBar(AppController* controller, const QRect& geometry) {
    return new PlaceholderMenuBar(controller, geometry);
}

ButtonBarOverlay* ScreenCatalog::createButtonBar(AppController* controller) {
    return new PlaceholderButtonBar(
        controller, [controller] { return static_cast<AppController::SCREENID_T>(controller->getScreen()); });
}

BatteryIndicatorOverlay* ScreenCatalog::createBatteryIndicator(AppController* controller) {
    return new PlaceholderBatteryIndicator(controller);
}

AlarmPopupOverlay* ScreenCatalog::createAlarmPopup(AppController* controller, const QRect& geometry,
                                                   BatteryIndicatorOverlay*) {
    auto alarmCount = [controller] {
        unsigned int alarms = 0;
        unsigned int reminders = 0;
        controller->getDatabase()->getActiveAlarmCount(alarms);
        controller->getDatabase()->getActiveRemindersCount(reminders);
        return alarms + reminders;
    };
    return new PlaceholderAlarmPopup(controller, geometry, alarmCount,
                                     [controller](int count) { controller->setVisibleAlarmCount(count); });
}

BatteryAlertDialogs* ScreenCatalog::createBatteryDialogs(AppController* controller) {
    return new PlaceholderBatteryDialogs(controller);
}
