#pragma once
// Screen 5, the service advanced page (reached by holding the menu bar's service button on the service
// main page): the brake, glycol-pump and seawater-pump overrides, the engage latch while the brake is
// overridden, the reset of the latch incursion counts (model 9), whether the angle calibration is
// complete, the control box's CAN data log, and the way to the remote-start test.
//
// The boxes show what the gyro reports; they are set with their signals blocked, so only a tap sends a
// request. A report or the engage latch's 1 s refresh that comes between a tap and the gyro's answer
// shows the reported state and sends nothing.

#include "DatabaseService.h"

#include <QBasicTimer>
#include <QLabel>
#include <QTimer>

#include <memory>

class AppController;
class AppDatabase;
namespace Ui {
class ScreenServicesAdvancedV2;
}

class ScreenServicesAdvancedV2 : public QLabel {
    Q_OBJECT

public:
    explicit ScreenServicesAdvancedV2(AppController* controller);
    ~ScreenServicesAdvancedV2() override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    void onBrakeOverrideClicked(bool checked);
    void onGlycolOverrideClicked(bool checked);
    void onSeawaterOverrideClicked(bool checked);
    void onEngageLatchClicked(bool checked);
    void onLatchIncursionOverrideClicked(bool checked);
    void uncheckLatchCheckBox();
    void onTriggerLogsBtnPressed();
    void canLoggerResultTimedout();
    void onRemoteStartTestClicked();

private:
    void drawLabels();
    void redraw();
    void updateEngageLatch();
    void showHideCanLogCheckbox();
    void updateCanLoggerStatus();
    void showLogger(const QString& text, const QString& buttonStyle);

    std::unique_ptr<Ui::ScreenServicesAdvancedV2> m_ui;
    AppController* m_controller;
    AppDatabase* m_database;
    bool m_overrideAvailable = false;
    bool m_angleCalibrationComplete = false;
    QTimer m_latchTimer;
    QTimer m_loggerTimer;
    QBasicTimer m_engageLatchRefresh;
    quint8 m_lastLoggerStatus = 3; ///< no control box
};
