#pragma once
// What the controller asks of whoever builds its screens and overlays. The screens live above the
// controller (screens/ScreenCatalog builds them); the controller knows only this and the overlay
// interfaces of ControllerOverlays.h. Everything built is a child of the controller, which owns it.

#include "AppController.h"
#include "ControllerOverlays.h"

#include <QRect>

class QWidget;

class ScreenFactory {
public:
    virtual ~ScreenFactory() = default;

    /// The screen of `id`, a child of the controller (800 x 480).
    virtual QWidget* createScreen(AppController::SCREENID_T id, AppController* controller) = 0;
    virtual MenuBarOverlay* createMenuBar(AppController* controller, const QRect& geometry) = 0;
    virtual ButtonBarOverlay* createButtonBar(AppController* controller) = 0;
    virtual BatteryIndicatorOverlay* createBatteryIndicator(AppController* controller) = 0;
    virtual AlarmPopupOverlay* createAlarmPopup(AppController* controller, const QRect& geometry,
                                                BatteryIndicatorOverlay* battery) = 0;
    /// The two battery alert dialogs.
    virtual BatteryAlertDialogs* createBatteryDialogs(AppController* controller) = 0;
};
