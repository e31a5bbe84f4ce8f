#pragma once
// Screen 7, the alarm history: the gyro's stored faults ("Gyro.HistoryFaultCount" slots of the data
// model's 32-slot history), the highest slot first, as a list that scrolls by dragging, one row per stored
// fault painted by ListDelegate (kind, code, run hours, description); "No Alarm History" whenever no row
// is there. Holding the menu bar's alarms button for 3 s here (MenuWidgetV2::clearAlarms) asks whether to
// clear the history; Yes asks the gyro to clear it, and the list follows the gyro's answer.

#include "AppDatabase.h"
#include "DatabaseService.h"

#include <QLabel>
#include <QList>

#include <memory>

class AppController;
class MenuWidgetV2;
namespace Ui {
class ScreenAlarmsV2;
}

class ScreenAlarmsV2 : public QLabel {
    Q_OBJECT

public:
    /// Builds the screen as a child of the controller; `menu` (may be null) brings the clear request.
    ScreenAlarmsV2(AppController* controller, MenuWidgetV2* menu);
    ~ScreenAlarmsV2() override;

    /// Rebuilds the list from the data model's history.
    void updateAlarms();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    void onClearAlarms();
    void onCancelClearAlarms();
    void onClearAlarmsReceived();

private:
    /// The clear confirmation is shown or hidden as a whole.
    void setClearConfirmationVisible(bool visible);

    AppController* m_controller;
    AppDatabase* m_database;
    std::unique_ptr<Ui::ScreenAlarmsV2> m_ui;
    QList<AppDatabase::OCCURED_ALARMS_T> m_historyFaults; ///< the history as last read
    unsigned int m_historyCount = 0;                      ///< "Gyro.HistoryFaultCount" as last read
};
