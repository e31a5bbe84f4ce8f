#pragma once
// Builds the screens and overlays that the controller owns. A screen or overlay that is not built yet
// gets a placeholder; as the screens land, their classes replace the placeholders here, one line
// each, and the controller stays as it is.

#include "AppController.h"

#include <QRect>

class QWidget;

class ScreenCatalog {
public:
    virtual ~ScreenCatalog() = default;

    /// The screen of `id` as a child of the controller (800 x 480).
    virtual QWidget* createScreen(AppController::SCREENID_T id, AppController* controller);
    virtual MenuBarOverlay* createMenuBar(AppController* controller, const QRect& geometry);
    virtual ButtonBarOverlay* createButtonBar(AppController* controller);
    virtual BatteryIndicatorOverlay* createBatteryIndicator(AppController* controller);
    virtual AlarmPopupOverlay* createAlarmPopup(AppController* controller, const QRect& geometry,
                                                BatteryIndicatorOverlay* battery);
    /// The two battery alert dialogs (children of the controller).
    virtual BatteryAlertDialogs* createBatteryDialogs(AppController* controller);
};
