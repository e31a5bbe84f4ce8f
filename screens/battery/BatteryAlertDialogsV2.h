#pragma once
// The controller's two battery alert dialogs, built once with the controller as their parent and run
// modally when the store says so (ControllerOverlays.h): the low-charge warning and the battery status
// alert. Whether the status dialog may open is decided before it runs, never inside its modal loop.

#include "ControllerOverlays.h"

#include <QObject>

class BatterySocLowDialog;
class BatteryStatusDialog;

class BatteryAlertDialogsV2 : public QObject, public BatteryAlertDialogs {
    Q_OBJECT

public:
    explicit BatteryAlertDialogsV2(AppController* controller);

    bool runSocLowDialog() override;
    void hideSocLowDialog() override;
    bool runStatusDialog() override;
    void redrawStatusDialog() override;
    void hideStatusDialog() override;

    BatterySocLowDialog* socLowDialog() const { return m_socLow; }
    BatteryStatusDialog* statusDialog() const { return m_status; }

private:
    AppDatabase* m_database;
    BatterySocLowDialog* m_socLow;
    BatteryStatusDialog* m_status;
};
