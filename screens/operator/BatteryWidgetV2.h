#pragma once
// The battery indicator in the top left corner of the gauge and graph screens: an icon with one to three
// bars, full or empty, and beside it either the chosen NMEA 2000 battery's state of charge ("87 %") or
// the voltage the gyro reports ("12.6 V"). Holding it for 2 s opens the battery monitoring configuration.
//
// It is always visible once the main window shows; to show it is to raise it above the current screen,
// to hide it is to lower it below. While it shows a state of charge it reads it again every second, so a
// battery that falls silent turns to "N/A %" even when nothing else changes.

#include "ControllerOverlays.h"
#include "DatabaseService.h"

#include <QBasicTimer>
#include <QWidget>

#include <array>

class AppController;
class AppDatabase;
class QLabel;
class QPushButton;

class BatteryWidgetV2 : public QWidget, public BatteryIndicatorOverlay {
    Q_OBJECT

public:
    BatteryWidgetV2(QWidget* parent, AppController* controller);
    ~BatteryWidgetV2() override;

    QWidget* widget() override { return this; }
    /// Raised over the gauge and the graph when the battery is displayed, else lowered.
    void displayUpdate(AppController::SCREENID_T screenId, bool batteryDisplayed) override;
    /// Raises the indicator over the current screen and refreshes it.
    void showIndicator();
    /// Lowers the indicator under the current screen; it stays visible, covered.
    void hideIndicator();

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void onBatteryIconPressed();
    void onBatteryIconReleased();
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);

private:
    enum Icon { OneBar, TwoBars, ThreeBars, Full, Empty, ICON_COUNT };
    /// By the source: the chosen battery's state of charge, or the gyro's voltage (or nothing while the
    /// gyro is not compatible).
    void refresh();
    /// The icon for the low 8 bits of a segment value: 0 empty, 1, 3 and 7 one to three bars, else full.
    void updateBatteryIcon(unsigned char mask);
    void updateAsSoC();
    void updateAsVoltage();

    AppController* m_controller;
    AppDatabase* m_database;
    QPushButton* m_button;
    std::array<QLabel*, ICON_COUNT> m_icons{};
    QLabel* m_ecup = nullptr; ///< the value beside the icon
    QBasicTimer m_holdTimer;
    QBasicTimer m_socCheck; ///< runs while a state of charge is shown
    unsigned int m_segments = 0;
    float m_voltage = 0.0f;
};
