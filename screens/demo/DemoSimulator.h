#pragma once
// Lets the display run without a gyro: writes plausible gyro values into the store through the data
// model, so that the screens, overlays and interfaces behave as with a gyro. It plays a recorded-style
// roll (a large one while the gyro does not stabilise, a small one while it does) into the store and the
// roll graph, spins the flywheel up and down in 5 % steps when the operational mode asks for it, sweeps
// the gyro's precession angle while stabilising, cycles the drive temperature and the enclosure vacuum,
// and starts the display's NMEA 2000 node.
//
// It is a feeder of store values, not a gyro link: with the CAN gyro link running, start() refuses (the
// link's watchdog would report the gyro lost every second and reset what the simulator writes, and the
// screens' requests would go out on CAN instead of reaching the store). The screenshot tool uses it to
// fill the screens with moving values. GUI thread only.

#include "DatabaseService.h"

#include <QBasicTimer>
#include <QObject>

class AppController;
class AppDatabase;
class RollGraphHistory;

class DemoSimulator : public QObject {
    Q_OBJECT

public:
    enum class Spool { Idle = 0, SpeedingUp = 1, SlowingDown = 2, FullSpeed = 3 };

    /// A child of `controller`; the roll goes into `history` too.
    DemoSimulator(AppController* controller, RollGraphHistory& history);
    ~DemoSimulator() override;

    /// Starts the roll (every 100 ms) and the ancillary values (every second), writes a gyro's first
    /// values and from then on spins the flywheel as the mode asks. False beside the CAN gyro link: then
    /// the simulator writes nothing and does not follow the store at all.
    bool start();
    /// Stops the roll and the ancillary values; a spin-up or spin-down goes on to its end.
    void stop();

    // The timer steps.
    void updateBoatRollAngle();
    void updateGyroAngle();
    void updateFlywheelProgress();
    void updateAncillaryValues();

    Spool spoolState() const { return m_spool; }
    bool isFlywheelTurning() const { return m_flywheelTimer.isActive(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private slots:
    void onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T reason);

private:
    AppController* m_controller;
    AppDatabase* m_database;
    RollGraphHistory& m_history;
    Spool m_spool = Spool::Idle;
    bool m_angleRising = true;
    bool m_temperatureRising = true;
    bool m_vacuumRising = true;
    quint16 m_rollIndex = 0;
    QBasicTimer m_rollTimer;
    QBasicTimer m_flywheelTimer;
    QBasicTimer m_ancillaryTimer;
};
