#pragma once
// What the controller asks of the overlays that lie over the screens. The overlay classes of the
// operator and battery screens implement these.

#include "AppController.h"

class QWidget;

/// The pop-up menu bar.
class MenuBarOverlay {
public:
    virtual ~MenuBarOverlay() = default;
    virtual QWidget* widget() = 0;
    /// The bar's own show and hide (they select its tab; visibility is the widget's).
    virtual void showMenu() = 0;
    virtual void hideMenu() = 0;
};

/// The power and engage button bar.
class ButtonBarOverlay {
public:
    virtual ~ButtonBarOverlay() = default;
    virtual QWidget* widget() = 0;
    virtual void showButtons() = 0;    ///< at once, full opacity
    virtual void hideButtons() = 0;    ///< at once
    virtual void fadeIn() = 0;         ///< 500 ms, only on the gauge, the graph and service pages 4 and 5
    virtual void fadeOut() = 0;        ///< 500 ms, then hidden unless shown again meanwhile
    virtual void introAnimation() = 0; ///< 1500 ms fade-in at the end of the intro
};

/// The battery indicator.
class BatteryIndicatorOverlay {
public:
    virtual ~BatteryIndicatorOverlay() = default;
    virtual QWidget* widget() = 0;
    /// Shows itself on the gauge and the graph when the battery value is displayed.
    virtual void displayUpdate(AppController::SCREENID_T screenId, bool batteryDisplayed) = 0;
};

/// The active alarm pop-up.
class AlarmPopupOverlay {
public:
    virtual ~AlarmPopupOverlay() = default;
    /// The pop-up's container widget; what it displays is decided by showPopup/hidePopup.
    virtual QWidget* widget() = 0;
    virtual bool isPopupVisible() const = 0;
    virtual void showPopup() = 0;
    virtual void hidePopup() = 0;
    /// Recounts the alarms it would show into the controller's visible alarm count.
    virtual void updateVisibleAlarms() = 0;
};

/// The two modal battery alert dialogs.
class BatteryAlertDialogs {
public:
    virtual ~BatteryAlertDialogs() = default;
    /// Runs the low state-of-charge dialog modally; true when the user accepted.
    virtual bool runSocLowDialog() = 0;
    virtual void hideSocLowDialog() = 0;
    /// Runs the battery status dialog (new or lost source) modally; true when the user accepted. Returns
    /// false at once, without showing it, when "Battery.AlertStatus" holds no alert.
    virtual bool runStatusDialog() = 0;
    /// The open status dialog shows the alert status as it is now ("source lost" over "new source").
    virtual void redrawStatusDialog() = 0;
    virtual void hideStatusDialog() = 0;
};
