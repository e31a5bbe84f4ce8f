#pragma once
// Screen 0, the main operating screen: the boat's roll ("Gyro.BoatRollAngle") as a large number and as a
// blue arc that swings right (positive roll) or left from the top of a white 270-degree ring; 15 degrees
// of roll fill one side. A button leads to the roll graph. While the screen exists it asks the gyro for
// its model string every 5 s. The power and stabilise buttons over it belong to the button bar.

#include "DatabaseService.h"

#include <QBasicTimer>
#include <QLabel>
#include <QString>

#include <memory>

class AppController;
class AppDatabase;
class CircularProgressBar;
namespace Ui {
class ScreenGaugeV2;
}

class ScreenGaugeV2 : public QLabel {
    Q_OBJECT

public:
    /// Builds the screen as a child of the controller.
    explicit ScreenGaugeV2(AppController* controller);
    ~ScreenGaugeV2() override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    void onGraphEvent();

private:
    AppController* m_controller;
    AppDatabase* m_database;
    std::unique_ptr<Ui::ScreenGaugeV2> m_ui;
    CircularProgressBar* m_backgroundRing; ///< the white ring under the arc (a child)
    QBasicTimer m_modelPoll;
    QString m_rollShown; ///< the number the roll value shows; its rich text is built only when it changes
};
