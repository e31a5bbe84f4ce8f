#pragma once
// Screen 4, the service main page: the gyro's live service data as a list of captions and values, and
// the reset of the 1000-run-hour service reminder behind a confirmation. A row shows only what the gyro
// reports or what applies to its model and equipment; the rows are placed again, in a fixed order and
// without gaps, whenever the gyro's equipment changes. Temperatures show in the unit chosen in the
// settings (as it was when the page was last shown). Holding the menu bar's service button here leads
// to the advanced page. The enclosure vacuum stays hidden while the controller waits after the gyro came
// back; the row comes as soon as that wait ends, not only with the next change of the gyro's equipment.

#include "ConfirmationDialog.h"
#include "DatabaseService.h"

#include <QBasicTimer>
#include <QLabel>

#include <memory>

class AppController;
class AppDatabase;
namespace Ui {
class ScreenServicesMainV2;
}

class ScreenServicesMainV2 : public QLabel {
    Q_OBJECT

public:
    explicit ScreenServicesMainV2(AppController* controller);
    ~ScreenServicesMainV2() override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    void onResetClicked();

private:
    void drawLabels();
    /// Places the rows from the top in the order of the form, then fills their values.
    void redraw();
    void placeRow(bool shown, QLabel* caption, QWidget* value);
    void updateMotorSpeed();
    void updateMotorCurrent();
    void updateGyroAngle();
    void updateDriveTemperature();
    void updateEncoderTemperature();
    void updateCoolantTemperature();
    void updateEnclosureVacuum();
    void updateBatteryVoltage();
    void updateMaintenanceSupported();
    void updateMaintenanceHours();
    void updateDriveElectrics();
    void refreshDriveElectrics();
    void refreshCoolantTemp();
    /// A temperature reported in degrees Celsius, in the page's unit: "35.0° C" or "95.0° F".
    QString temperatureText(float celsius) const;

    std::unique_ptr<Ui::ScreenServicesMainV2> ui;
    AppController* m_controller;
    AppDatabase* m_database;
    ConfirmationDialog m_resetDialog;
    int m_nextRow = 0; ///< the next free grid row while placing; afterwards the number of rows placed
    bool m_isCelsius = true;
    bool m_enclosureDeferred = false; ///< the controller's enclosure wait ran at the last placing
    QBasicTimer m_updateTimer;
};
