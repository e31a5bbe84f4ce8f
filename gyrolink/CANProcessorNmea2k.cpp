// The display's NMEA 2000 node on CAN port 1: set-up, start and stop with the gyro, status PGNs,
// heartbeat, requests, gyro commands and battery reports.
#include "CANProcessor.h"

#include "ErrorText.h"
#include "GyroLinkHost.h"
#include "LimitedLog.h"

#include <QDebug>
#include <QThread>

using gyro::n2k::Pgn;

namespace {
constexpr quint8 kBroadcast = 255;
constexpr int kHeartbeatMs = 2000;
constexpr quint8 kNmea2kInterfaceVersion = 1;

enum PowerValue : quint8 { PowerOff = 0, PowerOn = 1, RemoteStart = 2 };
/// Ids of NMEA2K_gyro_command for the remote-start test.
enum CommandId : int { IdPowerOn = 0, IdPowerOff = 1, IdRemoteStart = 2 };

/// A store value, or nothing when the item cannot be read.
template <typename T>
std::optional<T> read(const AppDatabase& db, bool (AppDatabase::*getter)(T&) const)
{
    T value{};
    if ((db.*getter)(value))
        return value;
    return std::nullopt;
}
} // namespace

void CANProcessor::initNMEA2KCanPort()
{
    m_heartbeatInterval = kHeartbeatMs;
    m_heartbeatSequence = 0;
    m_heartbeatTimer.start(kHeartbeatMs, this);

    unsigned char instance = 0;
    m_db->getGyroscopeId(instance);
    m_stack->setUp(m_identity, gyro::n2k::deviceName(m_identity, m_productSerial, instance), this);

    m_db->setRemoteStartAvailable(1);
    m_remoteStartTimer.start(m_remoteStartCheckMs, this);
}

bool CANProcessor::startNode(const QString& modelId)
{
    Q_ASSERT(QThread::currentThread() == thread());
    QString model;
    m_db->getGyroModelString(model);
    model.remove(QChar(0));
    GyroProductInfo info;
    info.modelId = modelId;
    info.softwareVersion = gyro::n2k::displayVersionText();
    info.modelVersion = model;
    info.modelSerialCode = QString::number(m_productSerial);
    const bool started = m_stack->start(info);
    m_nmea2kStarted = started;
    m_nodeWanted = !started;
    if (!started)
        qWarning() << "NMEA 2000 start failed, retrying in a second";
    return started;
}

void CANProcessor::startNodeFromGyro()
{
    if (m_nmea2kStarted)
        return;
    QString model;
    QString serial;
    m_db->getGyroModelString(model);
    m_db->getGyroSerial(serial);
    if (model.isEmpty()) {
        m_nodeWanted = false;
        return;
    }
    startNode(QStringLiteral("QX") + QString(model).remove(QChar(0)) + QLatin1Char('-') + serial);
}

bool CANProcessor::configureAndStartNMEA2K()
{
    if (QThread::currentThread() != thread()) {
        qWarning() << "configureAndStartNMEA2K called outside the GUI thread: start queued";
        m_nodeWanted = true;
        QMetaObject::invokeMethod(this, &CANProcessor::startNodeFromGyro, Qt::QueuedConnection);
        return false;
    }
    QString model;
    QString serial;
    m_db->getGyroModelString(model);
    m_db->getGyroSerial(serial);
    if (model.isEmpty())
        return false;
    return startNode(QStringLiteral("QX") + QString(model).remove(QChar(0)) + QStringLiteral("-0") + serial);
}

void CANProcessor::sendN2k(Pgn pgn, const QByteArray& payload) { m_stack->send(pgn, kBroadcast, payload); }

quint16 CANProcessor::proprietaryHeader() const { return gyro::n2k::proprietaryHeader(m_identity.manufacturerCode); }

// ---- Status PGNs -------------------------------------------------------------------------------------

void CANProcessor::NMEA2K_send_GyroStatus1()
{
    gyro::n2k::GyroStatus1 s;
    m_db->getPowerAvailable(s.powerAvailable);
    AppDatabase::GYROOPMODE_T mode = AppDatabase::GYROOPMODE_T::Stop;
    m_db->getGyroOperationalMode(mode);
    s.operationalMode = static_cast<unsigned>(mode);
    m_db->getStabilizationAvailable(s.stabilizationAvailable);
    m_db->getProgressBarAvailable(s.progressBarAvailable);
    m_db->getRemoteStartAvailable(s.remoteStartAvailable);
    m_db->getRemoteStartStatus(s.remoteStartStatus);
    unsigned int alarms = 0;
    m_db->getActiveAlarmCount(alarms);
    s.anyActiveAlarm = alarms != 0;
    s.rollDegrees = read<double>(*m_db, &AppDatabase::getBoatRollAngle);
    s.angleDegrees = read<float>(*m_db, &AppDatabase::getGyroAngle);
    m_db->setStabilizationAvailable(s.stabilisationBit());
    sendN2k(Pgn::GyroStatus1, s.encode(proprietaryHeader()));
}

void CANProcessor::NMEA2K_send_GyroStatus2()
{
    gyro::n2k::GyroStatus2 s;
    AppDatabase::GYROSPEEDMODE_T speedMode = AppDatabase::GYROSPEEDMODE_T::MaximumSpeed;
    m_db->getGyroSpeedMode(speedMode);
    s.speedMode = static_cast<unsigned>(speedMode);
    s.driveTemperature = read<int>(*m_db, &AppDatabase::getGyroDriveTemperature);
    s.motorCurrent = read<float>(*m_db, &AppDatabase::getGyroMotorCurrent);
    s.motorSpeedPercent = read<unsigned int>(*m_db, &AppDatabase::getGyroMotorSpeedPercent);
    s.motorSpeed = read<unsigned int>(*m_db, &AppDatabase::getGyroMotorSpeed);
    sendN2k(Pgn::GyroStatus2, s.encode(proprietaryHeader()));
}

void CANProcessor::NMEA2K_send_GyroStatus3()
{
    gyro::n2k::GyroStatus3 s;
    m_db->getBatteryDisplayed(s.batteryVoltageDisplayed);
    m_db->getIsDialLeft(s.dialLeft);
    s.batteryIconSegments = read<unsigned int>(*m_db, &AppDatabase::getGyroBatteryIconSegments);
    s.supplyVoltage = read<float>(*m_db, &AppDatabase::getGyroECUP);
    sendN2k(Pgn::GyroStatus3, s.encode(proprietaryHeader()));
}

void CANProcessor::NMEA2K_send_GyroStatus4()
{
    gyro::n2k::GyroStatus4 s;
    s.runHours = read<unsigned int>(*m_db, &AppDatabase::getGyroRunHours);
    s.seaHours = read<unsigned int>(*m_db, &AppDatabase::getGyroSeaHours);
    s.enclosureVacuum = read<unsigned int>(*m_db, &AppDatabase::getGyroEnclosureVacuum);
    sendN2k(Pgn::GyroStatus4, s.encode(proprietaryHeader()));
}

void CANProcessor::NMEA2K_send_GyroStatus13()
{
    gyro::n2k::GyroStatus13 s;
    s.maximumSpeed = read<unsigned int>(*m_db, &AppDatabase::getGyroMaximumSpeed);
    s.quietSpeed = read<unsigned int>(*m_db, &AppDatabase::getGyroQuietSpeed);
    s.transitSpeed = read<unsigned int>(*m_db, &AppDatabase::getGyroTransitSpeed);
    sendN2k(Pgn::GyroStatus13, s.encode(proprietaryHeader()));
}

void CANProcessor::NMEA2K_send_GyroStatus14()
{
    gyro::n2k::GyroStatus14 s;
    s.tcml = read<unsigned int>(*m_db, &AppDatabase::getGyroTCML);
    m_db->getGyroVersion(s.gyroVersion);
    m_db->getGyroVersionReducedHCML(s.reducedHcml);
    m_db->getInverterSoftwareString(s.inverterSoftware);
    unsigned short v = 0;
    m_db->getInverterMajorVersion(v);
    s.inverterMajor = v;
    m_db->getInverterMinorVersion(v);
    s.inverterMinor = v;
    m_db->getInverterModel(v);
    s.inverterModel = v;
    m_db->getImuSoftwareVersion(s.imuVersion);
    sendN2k(Pgn::GyroStatus14, s.encode(proprietaryHeader()));
}

void CANProcessor::NMEA2K_send_Status10_ActiveFaults()
{
    gyro::n2k::Status10ActiveFaults s;
    QList<AppDatabase::ACTIVE_ALARMS_T> alarms;
    m_db->getActiveAlarms(alarms);
    if (!alarms.isEmpty()) {
        const quint16 code = alarms.last().code;
        QString translated;
        QString english;
        ErrorText::getErrorDescription(code, translated);
        ErrorText::getErrorDescriptionEnglish(code, english);
        gyro::n2k::Status10ActiveFaults::Fault fault;
        fault.code = code;
        fault.alarmClass = gyro::n2k::alarmClass(static_cast<int>(ErrorText::getAlarmType(code)));
        fault.description = gyro::n2k::status10Description(translated, english);
        s.fault = fault;
    }
    sendN2k(Pgn::Status10ActiveFaults, s.encode(proprietaryHeader()));
}

// Runs in the GUI thread (the timer) and on the stack's input thread (a heartbeat request): each beat
// takes its own sequence number.
void CANProcessor::NMEA2K_SendHeartbeat()
{
    quint8 sequence = m_heartbeatSequence.load();
    while (!m_heartbeatSequence.compare_exchange_weak(
        sequence, static_cast<quint8>((sequence + 1) % gyro::n2k::Heartbeat::kSequenceCount))) {
    }
    sendN2k(Pgn::Heartbeat, gyro::n2k::Heartbeat{m_heartbeatInterval, sequence}.encode());
}

void CANProcessor::onStatusRequested(Pgn pgn)
{
    switch (pgn) {
    case Pgn::GyroStatus3:
        NMEA2K_send_GyroStatus3();
        break;
    case Pgn::GyroStatus4:
        NMEA2K_send_GyroStatus4();
        break;
    case Pgn::GyroStatus13:
        NMEA2K_send_GyroStatus13();
        break;
    case Pgn::GyroStatus14:
        NMEA2K_send_GyroStatus14();
        break;
    case Pgn::Status10ActiveFaults:
        NMEA2K_send_Status10_ActiveFaults();
        break;
    case Pgn::Heartbeat:
        NMEA2K_SendHeartbeat();
        break;
    default:
        break;
    }
}

// ---- Received PGNs -----------------------------------------------------------------------------------

void CANProcessor::logCommand(const QString& line)
{
    if (!m_commandLogged)
        return;
    qInfo().noquote() << line + QString::fromStdString(VUZO::host::heldBackNote(m_commandsHeldBack));
    m_commandsHeldBack = 0; // said once
}

void CANProcessor::onNMEA2KCommand(int id)
{
    logCommand(QStringLiteral("Emitting Command :  %1").arg(id));
    emit NMEA2K_gyro_command(id);
}

void CANProcessor::executePowerCommand(quint8 value)
{
    unsigned char remoteStartAvailable = 0;
    m_db->getRemoteStartAvailable(remoteStartAvailable);
    if (value == PowerOff || value == PowerOn) {
        gyro::Sd2Command c;
        c.power = value;
        c.remoteStart = 0;
        sendGyroSD2(c);
        logCommand(QStringLiteral("Normal Power Request"));
        isRemoteStart(false);
        m_db->setRemoteStartStatus(0);
        onNMEA2KCommand(value == PowerOn ? IdPowerOn : IdPowerOff);
    } else if (value == RemoteStart && remoteStartAvailable == 1) {
        isRemoteStart(true);
        logCommand(QStringLiteral("Remote Start Request"));
        gyro::Sd2Command c;
        c.power = 1;
        c.remoteStart = 1;
        sendGyroSD2(c);
        m_db->setRemoteStartStatus(1);
        onNMEA2KCommand(IdRemoteStart);
    }
}

void CANProcessor::onGyroCommand(quint8 source, const quint8* data, int length)
{
    Q_UNUSED(source);
    const auto command = gyro::n2k::GyroCommand1::decode(data, length);
    if (!command) {
        warnLimited(m_n2kDroppedLog, QStringLiteral("GyroCommand_1 of %1 bytes dropped").arg(length));
        return;
    }
    if (command->header != proprietaryHeader())
        return;
    m_db->setComInterfaceMajorVer(command->interfaceVersion);
    if (command->interfaceVersion != kNmea2kInterfaceVersion)
        return;
    const quint8 v = command->value & 3;
    // Held back lines are counted by frame.
    uint64_t heldBack = 0;
    m_commandLogged = m_n2kCommandLog.allow(heldBack);
    m_commandsHeldBack += heldBack;
    using Command = gyro::n2k::GyroCommand1::Command;
    switch (static_cast<Command>(command->command)) {
    case Command::Power:
        logCommand(QStringLiteral("Power Request"));
        logCommand(QStringLiteral("Request value  %1").arg(v));
        executePowerCommand(v);
        break;
    case Command::Stabilise: {
        logCommand(QStringLiteral("Stabilize Request"));
        AppDatabase::GYROOPMODE_T mode = AppDatabase::GYROOPMODE_T::Stop;
        m_db->getGyroOperationalMode(mode);
        if (mode == AppDatabase::GYROOPMODE_T::StabiliseOn && v == 0)
            requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOff);
        else if (mode == AppDatabase::GYROOPMODE_T::StabiliseOff && v == 1)
            requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOn);
        break;
    }
    case Command::FlywheelSpeed:
        logCommand(QStringLiteral("Flywheel Speed request"));
        if (v <= 1)
            requestSpeedModeService(static_cast<AppDatabase::GYROSPEEDMODE_T>(v));
        break;
    case Command::ClearActiveFault:
        logCommand(QStringLiteral("Clear Active Fault"));
        if (v == 0)
            requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Run);
        break;
    case Command::DialSide:
        if (v == 0) {
            bool dialLeft = true;
            m_db->getIsDialLeft(dialLeft);
            m_db->setIsDialLeft(!dialLeft);
        }
        break;
    }
}

void CANProcessor::onDcDetailedStatus(quint8 source, const quint8* data, int length)
{
    const auto status = gyro::n2k::DcDetailedStatus::decode(data, length);
    if (!status) {
        warnLimited(m_n2kDroppedLog, QStringLiteral("DC Detailed Status of %1 bytes dropped").arg(length));
        return;
    }
    m_batteries.onDcStatus(source, status->dcType, status->stateOfCharge);
}
