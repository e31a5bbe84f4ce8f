#pragma once
// The battery status alert, by "Battery.AlertStatus": 1, new state-of-charge signals were heard (ALERT,
// Continue); 2, the chosen battery's signal was lost (ALARM, the source's address, RESET). The controller
// runs it modally when the status becomes an alert and, while it is open, has it redrawn for a new
// status; exec() is 1 after the button, 0 after Escape or a status without an alert.

#include "BatteryAlertDialog.h"

#include <memory>

class AppController;
class AppDatabase;
namespace Ui {
class BatteryStatusDialog;
}

class BatteryStatusDialog : public BatteryAlertDialog {
    Q_OBJECT

public:
    BatteryStatusDialog(QWidget* parent, AppController* controller);
    ~BatteryStatusDialog() override;

    /// The texts for the alert status as it is now; a status without an alert closes the dialog
    /// (rejected) once its modal loop runs.
    void redraw() override;
    void showNewBatterySourceMessage();
    void showBatteryLostMessage();

private:
    AppDatabase* m_database;
    std::unique_ptr<Ui::BatteryStatusDialog> m_ui;
};
