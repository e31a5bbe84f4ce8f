#include "DemoSimulator.h"

#include "AppController.h"
#include "DemoRollTables.h"
#include "RollGraphHistory.h"

#include <QColor>
#include <QDebug>
#include <QTimerEvent>

namespace {

constexpr int ROLL_MS = 100;
constexpr int FLYWHEEL_MS = 1000;
constexpr int ANCILLARY_MS = 1000;
constexpr quint16 ROLL_STEP = 4;
constexpr quint16 LAST_ROLL_INDEX = demo::ROLL_TABLE_SIZE - 1;
const QColor STABILISING_POINT(6, 167, 226, 255);
const QColor OTHER_POINT(Qt::white);

/// A value that swings by `step`, turning down once `turnDown` holds after a step up and up once `turnUp`
/// holds after a step down.
template <typename T> struct Sweep {
    T step;
    bool (*turnDown)(T);
    bool (*turnUp)(T);
};

template <typename T> T sweep(T value, const Sweep<T>& s, bool& rising) {
    if (rising) {
        value += s.step;
        if (s.turnDown(value))
            rising = false;
    } else {
        value -= s.step;
        if (s.turnUp(value))
            rising = true;
    }
    return value;
}

// The gyro's precession angle while stabilising: from 0 it turns at once (0.45, not 45) and then swings
// between -45.75 and +0.75.
constexpr Sweep<float> ANGLE{0.75f, [](float a) { return a > 0.45f; }, [](float a) { return a < -45.0f; }};
constexpr Sweep<int> TEMPERATURE{25, [](int t) { return t > 210; }, [](int t) { return t < -40; }};
constexpr Sweep<unsigned int> VACUUM{20, [](unsigned int v) { return v > 765; },
                                     [](unsigned int v) { return v <= 49; }};

constexpr unsigned int SPOOL_PERCENT_STEP = 5;
constexpr unsigned int SPOOL_RPM_STEP = 535;
constexpr unsigned int FULL_PERCENT = 100;
constexpr unsigned int FULL_RPM = 10700;
constexpr unsigned int STABILISE_FROM_PERCENT = 85; // above it a spin-up may stabilise

using Mode = AppDatabase::GYROOPMODE_T;

} // namespace

DemoSimulator::DemoSimulator(AppController* controller, RollGraphHistory& history)
    : QObject(controller), m_controller(controller), m_database(controller->getDatabase()),
      m_history(history) {}

DemoSimulator::~DemoSimulator() = default; // the timers stop with their objects

bool DemoSimulator::start() {
    if (m_controller->getCANProcessor()) {
        qWarning() << "DemoSimulator not started: the gyro link is running";
        return false;
    }
    qInfo() << "Starting DemoSimulator";
    // Only a started simulator follows the mode: beside the link its flywheel would write over the gyro's.
    connect(m_database, &AppDatabase::onNotify, this, &DemoSimulator::onDatabaseNotify, Qt::UniqueConnection);
    m_rollIndex = 0;
    m_rollTimer.start(ROLL_MS, this);
    m_ancillaryTimer.start(ANCILLARY_MS, this);

    AppDatabase* db = m_database;
    db->setGyroOperationalMode(Mode::Stop);
    db->setAppIsGyroConnected(true);
    db->setGyroMotorSpeedPercent(0);
    db->setGyroMotorCurrent(12.4f);
    db->setGyroQuietSpeed(8500);
    db->setGyroMaximumSpeed(FULL_RPM);
    db->setGyroAngle(0.0f);
    db->setGyroRunHours(9);
    db->setGyroSeaHours(3);
    db->setGyroTCML(23);
    db->setGyroPVMO(0);
    db->setGyroSerial(QStringLiteral("208-12345"));
    db->setGyroModelString(QStringLiteral("6"));
    db->setLess1G(12000);
    db->set_3to4G(24000);
    db->set_4to5G(48000);
    db->set_5to6G(30464);
    db->set_6to7G(12000);
    db->setmore7G(24000);
    db->setGyroVersion(0x0A01); // 10.1: the controller takes the gyro as compatible
    db->setGyroVersionReducedHCML(23);

    m_angleRising = m_temperatureRising = m_vacuumRising = true;
    m_spool = Spool::Idle;
    db->setGyroEnclosureVacuum(0);
    db->setGyroDriveTemperature(0);
    db->setGyroAngle(0.0f);

    m_controller->setupAndStartNMEA2K();
    return true;
}

void DemoSimulator::stop() {
    m_rollTimer.stop();
    m_ancillaryTimer.stop();
}

void DemoSimulator::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_rollTimer.timerId())
        updateBoatRollAngle();
    else if (event->timerId() == m_flywheelTimer.timerId())
        updateFlywheelProgress();
    else if (event->timerId() == m_ancillaryTimer.timerId())
        updateAncillaryValues();
}

void DemoSimulator::updateBoatRollAngle() {
    m_rollIndex = m_rollIndex + ROLL_STEP > LAST_ROLL_INDEX ? 0 : quint16(m_rollIndex + ROLL_STEP);
    Mode mode = Mode::Stop;
    m_database->getGyroOperationalMode(mode);
    float roll = 0;
    if (mode == Mode::StabiliseOn) {
        roll = demo::rollRateSea()[m_rollIndex];
        m_history.UpdateGraphData(roll, STABILISING_POINT);
        updateGyroAngle();
    } else {
        roll = demo::rollRateLock()[m_rollIndex];
        m_history.UpdateGraphData(roll, OTHER_POINT);
        m_database->setGyroAngle(0.0f);
    }
    m_database->setBoatRollAngle(double(roll));
}

void DemoSimulator::updateGyroAngle() {
    float angle = 0;
    m_database->getGyroAngle(angle);
    m_database->setGyroAngle(sweep(angle, ANGLE, m_angleRising));
}

void DemoSimulator::updateAncillaryValues() {
    int temperature = 0;
    m_database->getGyroDriveTemperature(temperature);
    m_database->setGyroDriveTemperature(sweep(temperature, TEMPERATURE, m_temperatureRising));
    unsigned int vacuum = 0;
    m_database->getGyroEnclosureVacuum(vacuum);
    m_database->setGyroEnclosureVacuum(sweep(vacuum, VACUUM, m_vacuumRising));
}

void DemoSimulator::updateFlywheelProgress() {
    Mode mode = Mode::Stop;
    m_database->getGyroOperationalMode(mode);
    unsigned int percent = 0;
    unsigned int rpm = 0;
    m_database->getGyroMotorSpeedPercent(percent);
    m_database->getGyroMotorSpeed(rpm);
    if (mode != Mode::Stop) {
        qInfo() << "Flywheel speeding up";
        m_spool = Spool::SpeedingUp;
        percent += SPOOL_PERCENT_STEP;
        rpm += SPOOL_RPM_STEP;
        if (percent >= FULL_PERCENT) {
            m_spool = Spool::FullSpeed;
            percent = FULL_PERCENT;
            rpm = FULL_RPM;
            m_flywheelTimer.stop();
            m_database->setGyroOperationalMode(Mode::StabiliseOff);
        }
    } else {
        qInfo() << "Flywheel slowing down";
        m_spool = Spool::SlowingDown;
        // A spin-down from a speed that is not a multiple of the step stops at 0 rather than wrapping.
        percent = percent > SPOOL_PERCENT_STEP ? percent - SPOOL_PERCENT_STEP : 0;
        rpm = rpm > SPOOL_RPM_STEP ? rpm - SPOOL_RPM_STEP : 0;
        if (percent == 0) {
            rpm = 0;
            m_flywheelTimer.stop();
            m_spool = Spool::Idle;
        }
    }
    qInfo() << "Updating flywheelPercentage " << percent;
    m_database->setGyroMotorSpeedPercent(percent);
    m_database->setGyroMotorSpeed(rpm);
}

void DemoSimulator::onDatabaseNotify(QString id, VUZO::DatabaseService::NOTIFYREASON_T) {
    if (id == AppDatabase::gyroOperationalMode) {
        Mode mode = Mode::Stop;
        unsigned int percent = 0;
        m_database->getGyroOperationalMode(mode);
        m_database->getGyroMotorSpeedPercent(percent);
        qInfo() << "OpMode is now " << unsigned(mode);
        if ((mode == Mode::Run && percent == 0) || (mode == Mode::Stop && percent != 0))
            m_flywheelTimer.start(FLYWHEEL_MS, this);
    } else if (id == AppDatabase::gyroMotorSpeedPercent) {
        unsigned int percent = 0;
        m_database->getGyroMotorSpeedPercent(percent);
        if (percent > STABILISE_FROM_PERCENT && m_spool == Spool::SpeedingUp)
            m_database->setGyroOperationalMode(Mode::StabiliseOff);
    }
}
