#pragma once
// Builds the screens and overlays that the controller owns. A screen or overlay that is not built yet
// gets a placeholder; as the screens land, their classes replace the placeholders here, one line
// each, and the controller stays as it is.

#include "ScreenFactory.h"

class ScreenCatalog : public ScreenFactory {
public:
    QWidget* createScreen(AppController::SCREENID_T id, AppController* controller) override;
    MenuBarOverlay* createMenuBar(AppController* controller, const QRect& geometry) override;
    ButtonBarOverlay* createButtonBar(AppController* controller) override;
    BatteryIndicatorOverlay* createBatteryIndicator(AppController* controller) override;
    AlarmPopupOverlay* createAlarmPopup(AppController* controller, const QRect& geometry,
                                        BatteryIndicatorOverlay* battery) override;
    BatteryAlertDialogs* createBatteryDialogs(AppController* controller) override;
};
