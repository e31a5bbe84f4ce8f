// The demo simulator on the real controller: its roll tables, the roll and colours by operational mode,
// the precession-angle sweep, the ancillary cycles, the flywheel's spin-up and spin-down (its steps called
// directly, no waiting), and its refusal to start beside the CAN gyro link.
#include "CANProcessor.h"
#include "ControllerFixture.h"
#include "DemoRollTables.h"
#include "DemoSimulator.h"
#include "RollGraphHistory.h"

#include <QTest>

#include <algorithm>

using Mode = AppDatabase::GYROOPMODE_T;

namespace {

const QColor BLUE(6, 167, 226);

/// A controller with a started simulator, the store as start() leaves it.
struct Demo {
    ControllerFixture f;
    RollGraphHistory history;
    DemoSimulator* demo = nullptr;

    Demo() {
        f.start();
        demo = new DemoSimulator(f.controller.get(), history);
        demo->start();
        demo->stop(); // the tests call the steps themselves
    }
    AppDatabase* db() const { return f.db(); }
    double roll() const {
        double value = 0;
        db()->getBoatRollAngle(value);
        return value;
    }
    float angle() const {
        float value = 0;
        db()->getGyroAngle(value);
        return value;
    }
    unsigned int percent() const {
        unsigned int value = 0;
        db()->getGyroMotorSpeedPercent(value);
        return value;
    }
    unsigned int rpm() const {
        unsigned int value = 0;
        db()->getGyroMotorSpeed(value);
        return value;
    }
    Mode mode() const {
        Mode value = Mode::Stop;
        db()->getGyroOperationalMode(value);
        return value;
    }
};

} // namespace

Q_DECLARE_METATYPE(Mode)

class tst_DemoSimulator : public QObject {
    Q_OBJECT

private slots:
    void rollTables() {
        const demo::RollTable& sea = demo::rollRateSea();
        QCOMPARE(sea[0], 0.0f);
        QCOMPARE(sea[45], 2.0f);
        QCOMPARE(sea[135], -2.0f);
        QVERIFY(qAbs(sea[900]) < 1e-5f); // 5 whole periods
        const demo::RollTable& lock = demo::rollRateLock();
        const QList<float> start(lock.begin(), lock.begin() + 6);
        QCOMPARE(start, (QList<float>{0.0f, 1.98f, 3.459f, 3.936f, 4.41f, 4.88f}));
        QCOMPARE(lock[37], 13.66f);
        QCOMPARE(lock[899], -0.265f);
        QCOMPARE(lock[900], -0.068f);
        QCOMPARE(*std::max_element(lock.begin(), lock.end()), 14.48f);
        QCOMPARE(*std::min_element(lock.begin(), lock.end()), -9.33f);
        // Smooth between the recorded rows: no step of more than the speed at a zero crossing.
        for (int i = 5; i < 900; ++i)
            QVERIFY2(qAbs(lock[i + 1] - lock[i]) < 0.52f, qPrintable(QString::number(i)));
    }

    void startWritesAGyroAndStartsTheNode() {
        Demo d;
        QString serial;
        d.db()->getGyroSerial(serial);
        QCOMPARE(serial, QStringLiteral("208-12345"));
        unsigned short version = 0;
        d.db()->getGyroVersion(version);
        QCOMPARE(version, quint16(0x0A01));
        bool compatible = false;
        d.db()->getAppIsGyroCompatible(compatible);
        QVERIFY(compatible);
        QCOMPARE(d.mode(), Mode::Stop);
        QCOMPARE(d.percent(), 0u);
        unsigned int vacuum = 1;
        d.db()->getGyroEnclosureVacuum(vacuum);
        QCOMPARE(vacuum, 0u);
        QVERIFY(d.f.link->calls().contains("nmea2k"));
    }

    // While stabilising the roll is the sea table, the graph's points blue and the angle sweeps; in any
    // other mode the roll is the lock table, the points white and the angle 0. The first roll is entry 4.
    void rollByMode_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("sea");
        QTest::newRow("stop") << Mode::Stop << false;
        QTest::newRow("run") << Mode::Run << false;
        QTest::newRow("stabilise on") << Mode::StabiliseOn << true;
        QTest::newRow("stabilise off") << Mode::StabiliseOff << false;
    }
    void rollByMode() {
        QFETCH(Mode, mode);
        QFETCH(bool, sea);
        Demo d;
        d.db()->setGyroOperationalMode(mode);
        const demo::RollTable& table = sea ? demo::rollRateSea() : demo::rollRateLock();
        d.demo->updateBoatRollAngle();
        QCOMPARE(d.roll(), double(table[4]));
        QCOMPARE(d.angle(), sea ? 0.75f : 0.0f);
        for (int step = 2; step <= 2 * RollGraphHistory::kDecimation; ++step) {
            d.demo->updateBoatRollAngle();
            QCOMPARE(d.roll(), double(table[size_t(4 * step)]));
        }
        // Every sixth sample is kept, the first at the sixth, at the end of a flat white line.
        const QVector<GRAPH_POINT_T> points = d.history.points();
        QCOMPARE(points.size(), RollGraphHistory::kCapacity);
        const int last = RollGraphHistory::kCapacity - 1;
        QCOMPARE(points[last - 1].value, double(table[size_t(4 * RollGraphHistory::kDecimation)]));
        QCOMPARE(points[last].value, double(table[size_t(4 * 2 * RollGraphHistory::kDecimation)]));
        for (int i : {last - 1, last})
            QCOMPARE(points[i].color, sea ? BLUE : QColor(Qt::white));
        QCOMPARE(points[last - 2].value, 0.0);
    }

    // The index runs 4, 8, ..., 900 and then starts again at 0.
    void rollWrapsAfterTheLastEntry() {
        Demo d;
        for (int i = 0; i < 225; ++i)
            d.demo->updateBoatRollAngle();
        QCOMPARE(d.roll(), double(demo::rollRateLock()[900]));
        d.demo->updateBoatRollAngle();
        QCOMPARE(d.roll(), 0.0);
        d.demo->updateBoatRollAngle();
        QCOMPARE(d.roll(), double(demo::rollRateLock()[4]));
    }

    // Up by 0.75 and turning once above 0.45, down and turning once below -45: from 0 it turns at once
    // and then swings between -45.75 and +0.75.
    void gyroAngleSweep() {
        Demo d;
        QList<float> angles;
        for (int i = 0; i < 200; ++i) {
            d.demo->updateGyroAngle();
            angles << d.angle();
        }
        QCOMPARE(angles.mid(0, 3), (QList<float>{0.75f, 0.0f, -0.75f}));
        QCOMPARE(angles[62], -45.75f); // 0.75 - 63 * 0.75
        QCOMPARE(angles[63], -45.0f);
        QCOMPARE(angles[124], 0.75f);
        QCOMPARE(angles[125], 0.0f);
        QCOMPARE(*std::min_element(angles.begin(), angles.end()), -45.75f);
        QCOMPARE(*std::max_element(angles.begin(), angles.end()), 0.75f);
    }

    // Vacuum: up by 20 to 780 (the first above 765), down to 40 (the first at 49 or below), up again.
    // Drive temperature: up by 25 to 225 (above 210), down to -50 (below -40), up again.
    void ancillaryCycles() {
        Demo d;
        QList<unsigned int> vacuum;
        QList<int> temperature;
        for (int i = 0; i < 90; ++i) {
            d.demo->updateAncillaryValues();
            unsigned int v = 0;
            int t = 0;
            d.db()->getGyroEnclosureVacuum(v);
            d.db()->getGyroDriveTemperature(t);
            vacuum << v;
            temperature << t;
        }
        QCOMPARE(vacuum.mid(0, 2), (QList<unsigned int>{20, 40}));
        QCOMPARE(vacuum.mid(37, 3), (QList<unsigned int>{760, 780, 760}));
        QCOMPARE(vacuum.mid(74, 3), (QList<unsigned int>{60, 40, 60}));
        QCOMPARE(temperature.mid(7, 3), (QList<int>{200, 225, 200}));
        QCOMPARE(temperature.mid(18, 3), (QList<int>{-25, -50, -25}));
    }

    // Run from rest: 5 % and 535 rpm a step; at 90 % (above 85, speeding up) the mode turns to stabilise
    // off while the spin-up goes on to 100 % and 10700 rpm on the 20th step, where it stops.
    void spinUp() {
        Demo d;
        QVERIFY(!d.demo->isFlywheelTurning());
        d.db()->setGyroOperationalMode(Mode::Run);
        QVERIFY(d.demo->isFlywheelTurning());
        for (int step = 1; step <= 17; ++step)
            d.demo->updateFlywheelProgress();
        QCOMPARE(d.percent(), 85u);
        QCOMPARE(d.rpm(), 17u * 535);
        QCOMPARE(d.mode(), Mode::Run);
        QCOMPARE(d.demo->spoolState(), DemoSimulator::Spool::SpeedingUp);
        d.demo->updateFlywheelProgress();
        QCOMPARE(d.percent(), 90u);
        QCOMPARE(d.mode(), Mode::StabiliseOff);
        QVERIFY(d.demo->isFlywheelTurning());
        d.demo->updateFlywheelProgress();
        d.demo->updateFlywheelProgress();
        QCOMPARE(d.percent(), 100u);
        QCOMPARE(d.rpm(), 10700u);
        QCOMPARE(d.demo->spoolState(), DemoSimulator::Spool::FullSpeed);
        QVERIFY(!d.demo->isFlywheelTurning());
    }

    // Stop with a spinning flywheel: down by 5 % a step to 0, where the timer stops; a speed that is not
    // a multiple of 5 stops at 0 too, rather than wrapping round to a full flywheel.
    void spinDown_data() {
        QTest::addColumn<unsigned int>("from");
        QTest::addColumn<int>("steps");
        QTest::newRow("from 100 % in 20 steps") << 100u << 20;
        QTest::newRow("from 87 % in 18 steps") << 87u << 18;
        QTest::newRow("from 3 % in 1 step") << 3u << 1;
    }
    void spinDown() {
        QFETCH(unsigned int, from);
        QFETCH(int, steps);
        Demo d;
        d.db()->setGyroMotorSpeedPercent(from);
        d.db()->setGyroMotorSpeed(from * 107);
        d.db()->setGyroOperationalMode(Mode::StabiliseOff);
        d.db()->setGyroOperationalMode(Mode::Stop);
        QVERIFY(d.demo->isFlywheelTurning());
        for (int step = 1; step < steps; ++step) {
            d.demo->updateFlywheelProgress();
            QCOMPARE(d.percent(), from - 5u * unsigned(step));
            QCOMPARE(d.demo->spoolState(), DemoSimulator::Spool::SlowingDown);
        }
        d.demo->updateFlywheelProgress();
        QCOMPARE(d.percent(), 0u);
        QCOMPARE(d.rpm(), 0u);
        QCOMPARE(d.demo->spoolState(), DemoSimulator::Spool::Idle);
        QVERIFY(!d.demo->isFlywheelTurning());
    }

    // Beside the CAN gyro link the simulator would be overwritten (and its values reset by the link's
    // watchdog): it does not start and writes nothing, not even when the gyro's own reports show a
    // spin-up (run at 0 %) or a spin-down (stop above 0 %).
    void refusesBesideTheCanGyroLink() {
        testsupport::TempCanBus bus;
        ControllerFixture f;
        AppController::Dependencies deps = f.dependencies();
        deps.gyroLink = [](GyroLinkHost* host) { return std::make_unique<CANProcessor>(host, nullptr); };
        f.start(std::move(deps));
        RollGraphHistory history;
        auto* demo = new DemoSimulator(f.controller.get(), history);
        QVERIFY(!demo->start());
        QString serial;
        f.db()->getGyroSerial(serial);
        QVERIFY(serial != QStringLiteral("208-12345"));

        f.db()->setGyroMotorSpeedPercent(0);
        f.db()->setGyroOperationalMode(Mode::Run);
        QVERIFY(!demo->isFlywheelTurning());
        f.db()->setGyroMotorSpeedPercent(40);
        f.db()->setGyroMotorSpeed(4280);
        f.db()->setGyroOperationalMode(Mode::Stop);
        QVERIFY(!demo->isFlywheelTurning());
        QCoreApplication::processEvents();
        unsigned int percent = 0;
        unsigned int rpm = 0;
        Mode mode = Mode::Run;
        f.db()->getGyroMotorSpeedPercent(percent);
        f.db()->getGyroMotorSpeed(rpm);
        f.db()->getGyroOperationalMode(mode);
        QCOMPARE(percent, 40u);
        QCOMPARE(rpm, 4280u);
        QCOMPARE(mode, Mode::Stop);
        QCOMPARE(demo->spoolState(), DemoSimulator::Spool::Idle);
    }
};

QTEST_MAIN(tst_DemoSimulator)
#include "tst_DemoSimulator.moc"
