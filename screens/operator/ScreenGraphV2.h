#pragma once
// Screen 1, the roll graph: the boat's roll over the last 240 stored samples (about two and a half minutes
// of the gyro's 10 Hz roll, one sample in six) as a thick line, blue while the gyro was stabilising and
// white otherwise, with a slider picture where the state changed (ColouredGraph). The gyro link feeds the
// history from its CAN thread; the screen redraws from a copy of it on the controller's 125 ms timer and
// at every showing, and never while hidden. A button leads back to the gauge. While the screen exists it
// asks the gyro for its model string every 5 s.

#include "DatabaseService.h"
#include "RollGraphHistory.h"

#include <QBasicTimer>
#include <QLabel>
#include <QVector>

#include <memory>

class AppController;
class AppDatabase;
class ColouredGraph;
namespace Ui {
class ScreenGraphV2;
}

class ScreenGraphV2 : public QLabel {
    Q_OBJECT

public:
    /// Builds the screen as a child of the controller and connects it to the controller's refresh timer.
    explicit ScreenGraphV2(AppController* controller);
    ~ScreenGraphV2() override;

    /// The plot's key of history point k: 5k + 4, so 240 points span 4 to 1199.
    static constexpr double keyOf(int k) { return 5.0 * k + 4; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    void onGaugeEvent();
    /// Copies the history (holding its lock for the copy only) and replots, while the screen is shown.
    void realtimeDataSlot();

private:
    void setUpPlot();

    AppController* m_controller;
    AppDatabase* m_database;
    std::unique_ptr<Ui::ScreenGraphV2> m_ui;
    ColouredGraph* m_graph = nullptr; ///< owned by the plot
    QVector<double> m_keys;
    QVector<GRAPH_POINT_T> m_points; ///< the copy of the history drawn last
    QBasicTimer m_modelPoll;
};
