// Decoding of the frames received on CAN port 0 (runs on the CAN driver's receive thread).
#include "CANProcessor.h"

#include "GyroLinkHost.h"
#include "GyroMessages.h"

#include <QColor>
#include <QDebug>
#include <QMetaObject>

using namespace gyro;

namespace {

// Turns each raw frame from CAN port 0 into database values and Qt signals. The driver callback
// hands the frame to dispatch, which filters it, finds its PGN in one table, checks length and
// compatibility, and runs a single decoder. Decoders parse the bytes into an optional message and
// store nothing when parsing fails. Some depend on values that earlier frames left in the
// database, such as gyro version, model and maintenance support, so arrival order affects the
// result. Control box presence, sync state and the history-clear flag are members shared between
// frames.
FrameBytes bytesOf(const VUZO::CANMSG_T& frame) { return FrameBytes{frame.data, frame.length}; }

// None does not always mean unconditional: decodeGyroSG3 makes its own isCompatible() check, and
// the two SG13 decoders choose by gyro version instead.
enum class Gate { None, Compatible };

// One row of the dispatch table. The decoder is a member function pointer, so dispatch calls it on
// this object and new messages need only a row and a method.
struct Route {
    Pgn pgn;
    int minLength;  ///< shorter frames are dropped: their missing bytes are not this frame's
    Gate gate;
    void (CANProcessor::*decode)(const VUZO::CANMSG_T&);
};

const QColor kStabilisingColour(6, 167, 226);
const QColor kRollColour(Qt::white);

/// Counts dropped short frames so a babbling node cannot flood the log: the first and every 1000th.
std::atomic<unsigned> g_shortFrames{0};

} // namespace


// Plain function callback for the driver, so the object travels through the user pointer. That
// pointer must be the CANProcessor itself and must stay alive while frames can arrive. The frame
// is only read during the call.
void CANProcessor::onReceiveFrameGyroPort(VUZO::CANMSG_T* frame, void* user)
{
    if (frame == nullptr || user == nullptr)
        return;
    static_cast<CANProcessor*>(user)->dispatch(*frame);
}

void CANProcessor::dispatch(const VUZO::CANMSG_T& frame)
{
    // Remote frames carry no data; standard frames are not part of this protocol.
    if (frame.remote || !frame.extended)
        return;
    // The dispatch table: PGN, shortest usable frame, compatibility gate, decoder.
#define ROUTE(pgn, type, gate, fn) Route{Pgn::pgn, type::kLength, Gate::gate, &CANProcessor::fn}
    // Built once, on the first frame that gets this far. The search stops at the first matching
    // PGN, so a second row for the same PGN would never run. Minimum lengths come from the message
    // types, except for FxNmeaLog1, which accepts an empty frame because its decoder reads nothing
    // but the sender address.
    static const Route kRoutes[] = {
        ROUTE(Imu2, Imu2, Compatible, decodeIMU2),
        ROUTE(Sd1, FxDisplay1, None, decodeQuellmarkDisplay1),
        ROUTE(Sd3, FxLoggerStatus, None, decodeSD3),
        ROUTE(Sg1, Sg1ModelString, None, decodeGyroSG1),
        ROUTE(Sg2, Sg2Identity, None, decodeGyroSG2),
        ROUTE(Sg3, Sg3Status, None, decodeGyroSG3),
        ROUTE(Sg4, Sg4Roll, Compatible, decodeGyroSG4),
        ROUTE(Sg5, Sg5Hours, Compatible, decodeGyroSG5),
        ROUTE(Sg6, Sg6Motor, Compatible, decodeGyroSG6),
        ROUTE(Sg7, Sg7Temperatures, Compatible, decodeGyroSG7),
        ROUTE(Sg8, Sg8Vacuum, Compatible, decodeGyroSG8),
        ROUTE(Sg9, Sg9Angles, Compatible, decodeGyroSG9),
        ROUTE(Sg10, Sg10History, Compatible, decodeGyroSG10),
        ROUTE(Sg11, Sg11Checksums, Compatible, decodeGyroSG11),
        ROUTE(Sg13, Sg13Incursions, None, decodeGyroSG13),
        ROUTE(Sg19, Sg19Valve, Compatible, decodeGyroSG19),
        ROUTE(Sg20, Sg20Histogram, Compatible, decodeGyroSG20),
        ROUTE(Sg21, Sg21Maintenance, Compatible, decodeGyroSG21),
        ROUTE(Sd5, PgnRequest, None, decodePgnRequest),
        ROUTE(PfcInverter3, PfcInverter3, Compatible, decodePFCInverter3),
        ROUTE(PfcInverter4, PfcInverter4, Compatible, decodePFCInverter4),
        ROUTE(Inverter8, Inverter8, Compatible, decodeInverter8),
        ROUTE(Sg13New, Sg13Incursions, None, decodeGyroSG13New),
        Route{Pgn::FxNmeaLog1, 0, Gate::None, &CANProcessor::decodePGNQuellmarkDisplayNMEALog1},
        ROUTE(Sg28, Sg28ServiceTool, Compatible, decodeGyroSG28),
    };
#undef ROUTE

    const quint32 pgn = pgnOf(frame.identifier);
    for (const Route& route : kRoutes) {
        if (static_cast<quint32>(route.pgn) != pgn)
            continue;
        // Eight bytes is the most a classic CAN frame can carry, so a larger length cannot be real
        // and is dropped along with the short ones. Both kinds share one counter across all PGNs,
        // so the logged frame is a sample and not a record of each bad sender.
        if (frame.length < route.minLength || frame.length > 8) {
            if (g_shortFrames++ % 1000 == 0)
                qWarning("Dropped frame 0x%08X of length %u: PGN 0x%04X needs %d bytes", frame.identifier,
                         frame.length, pgn, route.minLength);
            return;
        }
        // Frames held back here vanish without a log entry. The check follows the PGN match
        // because ungated messages must still get through while the gyro is not compatible.
        if (route.gate == Gate::Compatible && !isCompatible())
            return;
        // Created only once a frame has passed every check, and kept in scope until the decoder
        // has returned, so all database writes of one frame fall within the same batch.
        const AppDatabase::DeliveryBatch batch(*m_db);
        (this->*route.decode)(frame);
        return;
    }
}

void CANProcessor::decodeIMU2(const VUZO::CANMSG_T& frame)
{
    if (auto m = Imu2::decode(bytesOf(frame)))
        m_db->setImuSoftwareVersion(m->softwareVersion);
}

// The address alone is not enough: before any control box has been noted, m_controlBoxAddress says
// nothing about a real sender, so the presence flag is tested first.
bool CANProcessor::fromControlBox(const VUZO::CANMSG_T& frame) const
{
    return m_controlBoxPresent && sourceOf(frame.identifier) == m_controlBoxAddress;
}

void CANProcessor::decodeQuellmarkDisplay1(const VUZO::CANMSG_T& frame)
{
    if (!fromControlBox(frame))
        return;
    if (auto m = FxDisplay1::decode(bytesOf(frame)))
        m_db->setFx1Version(m->version);
}

void CANProcessor::decodeSD3(const VUZO::CANMSG_T& frame)
{
    if (!fromControlBox(frame))
        return;
    if (auto m = FxLoggerStatus::decode(bytesOf(frame)))
        m_db->setCanLoggerStatus(m->status);
}

// The arrival of this frame is the whole message. Its sender becomes the control box whose display
// version and logger status frames are accepted from then on; if another address sends it, that
// one takes over. The time stamp records when the box was last heard.
void CANProcessor::decodePGNQuellmarkDisplayNMEALog1(const VUZO::CANMSG_T& frame)
{
    m_controlBoxAddress = sourceOf(frame.identifier);
    m_controlBoxPresent = true;
    m_controlBoxLastSeen = m_clock->nowNs();
}

void CANProcessor::decodeGyroSG1(const VUZO::CANMSG_T& frame)
{
    if (auto m = Sg1ModelString::decode(bytesOf(frame)))
        m_db->setGyroModelString(m->model);
}

void CANProcessor::decodeGyroSG2(const VUZO::CANMSG_T& frame)
{
    const auto m = Sg2Identity::decode(bytesOf(frame));
    if (!m)
        return;
    m_db->setGyroSerial(m->serialText());
    m_db->setGyroVersion(m->version);
    m_db->setGyroVersionReducedHCML(m->reducedHcml);

    // The model string comes from SG1, so the node start waits for the first SG2 that arrives
    // after a model is known. The empty test must stay ahead of the exchange: the other way round,
    // an SG2 without a model would use up the one-time flag and the node would not start here
    // later.
    QString model;
    m_db->getGyroModelString(model);
    // The exchange lets a single report queue the start, however many follow. The queued call
    // moves the work from the receive thread to the thread this object lives in.
    if (!model.isEmpty() && !m_nodeWanted.exchange(true))
        QMetaObject::invokeMethod(this, &CANProcessor::startNodeFromGyro, Qt::QueuedConnection);

    bool syncAvailable = false;
    m_db->getAppSyncLEDsAvailable(syncAvailable);
    // Every report, also one that repeats the last: a report that came while the crew held the LED
    // slider was set aside, and the one after the release is what brings the linked backlight along.
    if (m->ledBrightness != Sg2Identity::kNoBrightness && syncAvailable)
        emit qxLEDBrightnessConfirmed(qMin<int>(m->ledBrightness, 100));
}

// Routed without a gate because even an incompatible gyro has to count as present. Its status
// fields are stored only when compatible, yet markGyroSeen() runs for every frame that decodes.
void CANProcessor::decodeGyroSG3(const VUZO::CANMSG_T& frame)
{
    const auto m = Sg3Status::decode(bytesOf(frame));
    if (!m)
        return;
    if (isCompatible()) {
        m_db->setGyroOperationalMode(static_cast<AppDatabase::GYROOPMODE_T>(m->operationalMode));
        m_db->setGyroBrakeServiceStatus(static_cast<AppDatabase::GYROBRAKESERVICE_T>(m->brake));
        m_db->setGyroGlycolPumpServiceStatus(static_cast<AppDatabase::GYROGLYCOLPUMPSERVICE_T>(m->glycolPump));
        m_db->setGyroSeawaterPumpServiceStatus(static_cast<AppDatabase::GYROSEAWATERPUMPSERVICE_T>(m->seawaterPump));
        m_db->setGyroIsOverrideAvailable(m->overrideAvailable);
        m_db->setActiveAlarms(m->alarmCount, m->alarms[0], m->alarms[1], m->alarms[2], m->alarms[3], m->alarms[4]);
        m_db->setGyroAngleCalibrationComplete(m->angleCalibrationComplete);
        m_db->setBatteryDisplayed(m->batteryVoltageDisplayed);
        m_db->setGyroMotorDirectionStatus(static_cast<AppDatabase::MOTORDIRECTION_T>(m->motorDirection));
        m_db->setGyroIsDirectionOverrideAvailable(m->directionOverrideAvailable);
        m_db->setGyroHeaterRelayServiceStatus(static_cast<AppDatabase::GYROHEATER_T>(m->heaterRelay));
    }
    // A false result means the gyro had not been marked as seen before this frame. The signal
    // comes after the status writes, so receivers find this frame's values in the database.
    if (!markGyroSeen()) {
        qInfo() << "Gyro has reconnected so tell the AppController";
        emit DeferEnclosureVacuum();
    }
}

void CANProcessor::decodeGyroSG4(const VUZO::CANMSG_T& frame)
{
    const auto m = Sg4Roll::decode(bytesOf(frame));
    if (!m)
        return;
    m_db->setGyroTargetSpeed(m->targetSpeed);
    // The roll is optional, so a frame without a usable angle still updates the three speeds but
    // leaves the stored angle and the graph alone.
    if (const auto roll = m->roll()) {
        bool dialLeft = true;
        m_db->getIsDialLeft(dialLeft);
        // The sign follows the side the dial is mounted on: a roll of 5 is stored as 5 with the
        // dial on the left and as -5 otherwise. The graph gets the same signed value, so the two
        // agree.
        const double a = dialLeft ? *roll : -*roll;
        m_db->setBoatRollAngle(a);
        AppDatabase::GYROOPMODE_T mode = AppDatabase::GYROOPMODE_T::Stop;
        m_db->getGyroOperationalMode(mode);
        const unsigned modeNumber = static_cast<unsigned>(mode);
        // Modes 0 to 3 add a point to the graph, and mode 2 draws it in the stabilising colour.
        // With a higher mode number the angle is still stored but no point is added.
        if (modeNumber <= 3)
            m_rollHistory.UpdateGraphData(a, modeNumber == 2 ? kStabilisingColour : kRollColour);
    }
    m_db->setGyroMaximumSpeed(m->maximumSpeed);
    m_db->setGyroTransitSpeed(m->transitSpeed);
}

void CANProcessor::decodeGyroSG5(const VUZO::CANMSG_T& frame)
{
    if (auto m = Sg5Hours::decode(bytesOf(frame))) {
        m_db->setGyroRunHours(m->runHours);
        m_db->setGyroSeaHours(m->seaHours);
        m_db->setGyroTCML(m->tcml);
        m_db->setGyroHCML(m->hcml);
    }
}

void CANProcessor::decodeGyroSG6(const VUZO::CANMSG_T& frame)
{
    const auto m = Sg6Motor::decode(bytesOf(frame));
    if (!m)
        return;
    bool maintenanceSupported = false;
    m_db->getMaintenanceSupported(maintenanceSupported);
    // Maintenance support is learned from SG21. Until that reports it, the latch bits of this
    // frame are ignored and a fixed 3 is stored in their place.
    m_db->setGyroLatchServiceStatus(maintenanceSupported ? m->latchBits : 3);
    m_db->setGyroMotorSpeed(m->motorSpeed);
    m_db->setGyroMotorCurrent(m->motorCurrent);
    m_db->setGyroMotorSpeedPercent(m->motorSpeedPercent);
    m_db->setGyroBatteryIconSegments(m->batteryIconSegments);
    m_db->setGyroECUP(m->ecup);
}

void CANProcessor::decodeGyroSG7(const VUZO::CANMSG_T& frame)
{
    const auto m = Sg7Temperatures::decode(bytesOf(frame));
    if (!m)
        return;
    m_db->setGyroBearing1Temperature(m->bearing1);
    m_db->setGyroBearing2Temperature(m->bearing2);
    unsigned short version = 0;
    m_db->getGyroVersion(version);
    AppDatabase::GYROMODEL_T model{};
    m_db->getGyroModel(model);
    // The frame carries either a PVMO value or bearings 3 and 4, and the gyro's version and model
    // decide which. Both are read from the database, where SG2 and SG9 put them. In the PVMO case,
    // bearings 3 and 4 keep whatever was stored before.
    if (Sg7Temperatures::reportsPvmo(version, static_cast<unsigned>(model))) {
        m_db->setGyroPVMO(m->pvmo);
    } else {
        m_db->setGyroPVMO(AppDatabase::PVMO_NOT_AVAILABLE);
        m_db->setGyroBearing3Temperature(m->bearing3);
        m_db->setGyroBearing4Temperature(m->bearing4);
    }
    m_db->setGlycolTemperature(m->glycol);
    m_db->setGyroDriveTemperature(m->drive);
    m_db->setGyroQuietSpeed(m->quietSpeed);
}

void CANProcessor::decodeGyroSG8(const VUZO::CANMSG_T& frame)
{
    const auto m = Sg8Vacuum::decode(bytesOf(frame));
    if (!m)
        return;
    m_db->setGyroResonantPeriod(m->resonantPeriod);
    m_db->setGyroResonantDetectionLength(m->resonantDetectionLength);
    m_db->setMinimumRollDeviation(m->minimumRollDeviation);
    // The old value must be fetched before the new one overwrites it below, since the signal marks
    // the change from unavailable to available. A first reading of 120 emits it; a later move from
    // 120 to 130 does not.
    unsigned int stored = AppDatabase::VACUUM_NOT_AVAILABLE;
    m_db->getGyroEnclosureVacuum(stored);
    if (stored == AppDatabase::VACUUM_NOT_AVAILABLE &&
        m->enclosureVacuum != AppDatabase::VACUUM_NOT_AVAILABLE) {
        qInfo() << "Enclosure pressure has change from 0xFFFF to " << m->enclosureVacuum;
        emit DeferEnclosureVacuum();
    }
    m_db->setGyroEnclosureVacuum(m->enclosureVacuum);
    m_db->setGyroShowEnclosureVacuum(m->enclosureVacuum != AppDatabase::VACUUM_NOT_AVAILABLE);
}

void CANProcessor::decodeGyroSG9(const VUZO::CANMSG_T& frame)
{
    const auto m = Sg9Angles::decode(bytesOf(frame));
    if (!m)
        return;
    m_db->setGyroAngle(m->angle);
    m_db->setGyroAngularRate(m->angularRate);
    m_db->setGyroBoatRollRate(m->rollRate);
    m_db->setGyroBoatPitchRate(m->pitchRate);
    m_db->setGyroBoatYawRate(m->yawRate);
    m_db->setGyroSpeedMode(static_cast<AppDatabase::GYROSPEEDMODE_T>(m->speedMode));
    m_db->setGyroModel(static_cast<AppDatabase::GYROMODEL_T>(m->model));
    if (m_host->doesGyroHaveLEDs()) {
        m_db->setAppSyncLEDsAvailable(true);
        // Only 0 and 1 are real states. Any other value leaves both the confirmed state and the
        // stored setting as they were.
        if (m->ledSync <= 1) {
            confirmSyncState(m->ledSync == 1);
            m_db->setAppSyncLEDsEnabled(m->ledSync == 1);
        }
        // Read back rather than taken from the frame, because the frame may have carried no sync
        // state. Night mode follows the gyro only while sync is on: with sync stored as off, a
        // nightMode of 1 changes nothing.
        bool syncEnabled = false;
        m_db->getAppSyncLEDsEnabled(syncEnabled);
        if (m->nightMode <= 1 && syncEnabled)
            m_db->setAppIsNightMode(m->nightMode == 1);
    } else {
        m_db->setAppSyncLEDsEnabled(false);
        m_db->setAppSyncLEDsAvailable(false);
        // The controller drops to unsynchronised sliders itself; a later LED gyro reports afresh.
        m_lastSyncState = -1;
    }
}

// Entries that arrive while a history clear is running are dropped, or replies already on their
// way would refill the list that requestGyroFaultHistoryClear() has just emptied.
void CANProcessor::decodeGyroSG10(const VUZO::CANMSG_T& frame)
{
    if (m_historyClearActive)
        return;
    if (auto m = Sg10History::decode(bytesOf(frame)))
        m_db->addAlarmToHistory(m->count, m->code, m->index, m->runHours);
}

void CANProcessor::decodeGyroSG11(const VUZO::CANMSG_T& frame)
{
    if (auto m = Sg11Checksums::decode(bytesOf(frame))) {
        m_db->setAppSpaceCRC(m->appSpace);
        m_db->setCalibSpaceCRC(m->calibSpace);
    }
}

// Shared by both SG13 decoders, whose PGNs differ but whose payload layout is the same.
void CANProcessor::applyLatchIncursions(const VUZO::CANMSG_T& frame)
{
    if (auto m = Sg13Incursions::decode(bytesOf(frame))) {
        m_db->setGyroPositiveLatchIncursions(m->positive);
        m_db->setGyroNegativeLatchIncursions(m->negative);
        m_db->setGyroLatchIncursionCountResets(m->resets);
    }
}

// The gyro version picks which of the two incursion PGNs counts, so one gyro's counters are never
// taken from both. The version is the one SG2 stored, and 0 is passed on if none could be read.
void CANProcessor::decodeGyroSG13(const VUZO::CANMSG_T& frame)
{
    unsigned short version = 0;
    m_db->getGyroVersion(version);
    if (Sg13Incursions::variantFor(version) == Sg13Incursions::Variant::Old)
        applyLatchIncursions(frame);
}

void CANProcessor::decodeGyroSG13New(const VUZO::CANMSG_T& frame)
{
    unsigned short version = 0;
    m_db->getGyroVersion(version);
    if (Sg13Incursions::variantFor(version) == Sg13Incursions::Variant::New)
        applyLatchIncursions(frame);
}

void CANProcessor::decodeGyroSG19(const VUZO::CANMSG_T& frame)
{
    if (auto m = Sg19Valve::decode(bytesOf(frame))) {
        m_db->setPropValveNegIntFeedback(m->negIntFeedback);
        m_db->setPropValvePosIntFeedback(m->posIntFeedback);
    }
}

void CANProcessor::decodeGyroSG20(const VUZO::CANMSG_T& frame)
{
    if (auto m = Sg20Histogram::decode(bytesOf(frame))) {
        m_db->setLess1G(m->less1G);
        m_db->set_3to4G(m->g3to4);
        m_db->set_4to5G(m->g4to5);
        m_db->set_5to6G(m->g5to6);
    }
}

void CANProcessor::decodeGyroSG21(const VUZO::CANMSG_T& frame)
{
    const auto m = Sg21Maintenance::decode(bytesOf(frame));
    if (!m)
        return;
    m_db->set_6to7G(m->g6to7);
    m_db->setmore7G(m->more7G);
    QList<AppDatabase::ACTIVE_ALARMS_T> reminders;
    // The reminder block is optional. Without it the flags are reset to zero, so reminders from an
    // earlier report do not linger.
    if (const auto& r = m->reminders) {
        m_db->setMaintenanceSupported(r->maintenanceSupported);
        m_db->setGyroRinseReminder(r->rinse);
        m_db->setGyroMaintenanceReminder(r->maintenance);
        m_db->setGyroRegisterReminder(r->registration);
        m_db->setGyroMaintenanceHours(r->maintenanceHours);
        m_db->setLastSpoolTime(r->lastSpoolTime);
        // A reminder is listed only if the gyro raises it and the user has not dismissed it. With
        // rinse raised, and maintenance raised but dismissed, the list holds just code 200.
        auto add = [&](bool set, bool dismissed, quint16 code) {
            if (set && !dismissed)
                reminders.append(AppDatabase::ACTIVE_ALARMS_T{code});
        };
        add(r->rinse, m_db->getRinseDismissed(), 200);
        add(r->maintenance, m_db->getMaintenanceDismissed(), 201);
        add(r->registration, m_db->getRegistrationDismissed(), 202);
    } else {
        m_db->setMaintenanceSupported(false);
        m_db->setGyroRinseReminder(0);
        m_db->setGyroMaintenanceReminder(0);
        m_db->setGyroRegisterReminder(0);
        m_db->setGyroMaintenanceHours(0);
        m_db->setGyroAngleSensorCalibrateReminder(0);
    }
    // The list is replaced as a whole on each frame, also by an empty one. That is how a reminder
    // disappears after it is dismissed or no longer raised.
    m_db->setActiveReminders(reminders);
}

void CANProcessor::decodePgnRequest(const VUZO::CANMSG_T& frame)
{
    const auto m = PgnRequest::decode(bytesOf(frame));
    // Answers requests sent to kGyroTarget or to this display's own address; those for other nodes
    // are ignored. The reply is sent straight from the receive thread.
    if (!m || (m->target != kGyroTarget && m->target != m_sourceAddress))
        return;
    if (m->pgn == static_cast<quint16>(Pgn::DisplayVersion)) {
        qInfo() << "PGNDisplayVersion requested";
        sendDisplayVersionPGN();
    } else {
        qInfo().nospace() << "Unrecognised PGN " << m->pgn << " requested";
        qInfo() << "Ignoring";
    }
}

void CANProcessor::decodePFCInverter3(const VUZO::CANMSG_T& frame)
{
    if (auto m = PfcInverter3::decode(bytesOf(frame)))
        m_db->setInverterSoftwareString(m->software);
}

void CANProcessor::decodePFCInverter4(const VUZO::CANMSG_T& frame)
{
    if (auto m = PfcInverter4::decode(bytesOf(frame))) {
        m_db->setInverterModel(m->model);
        m_db->setInverterMajorVersion(m->major);
        m_db->setInverterMinorVersion(m->minor);
    }
}

void CANProcessor::decodeInverter8(const VUZO::CANMSG_T& frame)
{
    if (auto m = Inverter8::decode(bytesOf(frame)))
        m_db->setEncoderTemp(m->encoderTemp);
}

void CANProcessor::decodeGyroSG28(const VUZO::CANMSG_T& frame)
{
    const auto m = Sg28ServiceTool::decode(bytesOf(frame));
    if (!m)
        return;
    // Records when the service tool data last arrived, on the same clock as the control box time
    // stamp.
    m_serviceToolLastSeen = m_clock->nowNs();
    m_db->setServiceToolSupported(true);
    m_db->setDriveCurrent(m->driveCurrent);
    m_db->setDriveVoltage(m->driveVoltage);
    m_db->setDriveInputPower(m->driveInputPower);
    m_db->setCoastPower(m->coastPower);
    m_db->setLastSSPower(m->lastSsPower);
    m_db->setDriveType(m->driveType);
    m_db->setGlycolTempPresent(m->glycolTempPresent);
    m_db->setServiceToolPresent(m->serviceToolPresent);
}

// Emits only on a change, although SG9 repeats the state. Starting from -1, a report of 1 emits
// true, another 1 emits nothing, and a 0 emits false. The -1 set for gyros without LEDs makes the
// next report count as new.
void CANProcessor::confirmSyncState(bool on)
{
    const int state = on ? 1 : 0;
    if (m_lastSyncState.exchange(state) != state)
        emit synchronizeBrightnessStateConfirmed(on);
}
