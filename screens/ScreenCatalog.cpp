#include "ScreenCatalog.h"

#include "BatteryAlertDialogsV2.h"
#include "BatteryMonitorConfig.h"
#include "AlarmPopupWidgetV2.h"
#include "BatteryWidgetV2.h"
#include "ButtonWidgetV2.h"
#include "MenuWidgetV2.h"
#include "PlaceholderScreen.h"
#include "RemoteStartTest.h"
#include "ScreenAlarmsV2.h"
#include "ScreenGaugeV2.h"
#include "ScreenInfoV2.h"
#include "ScreenGraphV2.h"
#include "ScreenIntro.h"
#include "ScreenServicesAdvancedV2.h"
#include "ScreenServicesHidden.h"
#include "ScreenServicesMainV2.h"
#include "ScreenSettingsV2.h"

QWidget* ScreenCatalog::createScreen(AppController::SCREENID_T id, AppController* controller) {
    switch (id) {
    case AppController::SCREENID_V2_GAUGE:
        return new ScreenGaugeV2(controller);
    case AppController::SCREENID_V2_INTRO:
        return new ScreenIntro(controller);
    case AppController::SCREENID_V2_SERVICE_MAIN:
        return new ScreenServicesMainV2(controller);
    case AppController::SCREENID_V2_SERVICE_ADVANCED:
        return new ScreenServicesAdvancedV2(controller);
    case AppController::SCREENID_V2_SERVICE_HIDDEN:
        return new ScreenServicesHidden(controller);
    case AppController::SCREENID_V2_SETTINGS:
        return new ScreenSettingsV2(controller);
    case AppController::SCREENID_V2_INFO:
        return new ScreenInfoV2(controller);
    case AppController::SCREENID_V2_BATTERY_CONFIG:
        return new BatteryMonitorConfig(controller);
    case AppController::SCREENID_V2_GRAPH:
        return new ScreenGraphV2(controller);
    case AppController::SCREENID_V2_ALARMS:
        return new ScreenAlarmsV2(controller, dynamic_cast<MenuWidgetV2*>(controller->getMenuBar()));
    case AppController::SCREENID_V2_REMOTE_START:
        return new RemoteStartTest(controller);
    default:
        return new PlaceholderScreen(id, controller);
    }
}

MenuBarOverlay* ScreenCatalog::createMenuBar(AppController* controller, const QRect& geometry) {
    return new MenuWidgetV2(controller, controller, geometry);
}

ButtonBarOverlay* ScreenCatalog::createButtonBar(AppController* controller) {
    return new ButtonWidgetV2(controller, controller);
}

BatteryIndicatorOverlay* ScreenCatalog::createBatteryIndicator(AppController* controller) {
    return new BatteryWidgetV2(controller, controller);
}

AlarmPopupOverlay* ScreenCatalog::createAlarmPopup(AppController* controller, const QRect& geometry,
                                                   BatteryIndicatorOverlay*) {
    return new AlarmPopupWidgetV2(controller, controller, geometry);
}

BatteryAlertDialogs* ScreenCatalog::createBatteryDialogs(AppController* controller) {
    return new BatteryAlertDialogsV2(controller);
}
