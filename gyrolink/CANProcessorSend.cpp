// The display's frames on CAN port 0 and the request operations that produce them.
#include "CANProcessor.h"

#include "CanDriver.h"
#include "GyroLinkHost.h"
#include "LimitedLog.h"

#include <QDebug>

using gyro::Pgn;
using gyro::Sd2Command;

namespace {
// Builds and sends the display's frames on CAN port 0. Request methods fill in a command or pick a
// PGN, the send methods check that the gyro is compatible where the message needs it, and
// transmitFrom() builds the frame for the driver. A refused request returns -1 without sending;
// otherwise the driver's result is passed back, where 0 means success. Answers do not come back
// through these calls but arrive later as frames on the receive side.
quint8 overrideField(unsigned state) { return state != 0 ? 1 : 0; }
} // namespace

// Takes the source address as a parameter because inverter requests go out under a different one.
// The payload sets the frame length and is copied whole, so it must fit the frame's data array.
int CANProcessor::transmitFrom(quint8 source, Pgn pgn, const gyro::Payload& data)
{
    VUZO::CANMSG_T frame;
    frame.identifier = gyro::frameIdentifier(pgn, source);
    frame.extended = 1;
    frame.remote = 0;
    frame.length = static_cast<uint8_t>(data.size());
    std::copy(data.cbegin(), data.cend(), frame.data);
    return m_port0->transmitMessage(&frame);
}

int CANProcessor::transmit(Pgn pgn, const gyro::Payload& data) { return transmitFrom(m_sourceAddress, pgn, data); }

// The log entry is rate limited, since callers may repeat a refused request many times. The tag
// names the message that was skipped.
bool CANProcessor::gateOrLog(const char* tag) const
{
    if (isCompatible())
        return true;
    infoLimited(m_skippedLog, QString::fromLatin1(tag) + QStringLiteral(" : not compatible, skipping\n"));
    return false;
}

// ---- Generic encoders ------------------------------------------------------------------------------

int CANProcessor::sendGyroSD1() { return transmit(Pgn::Sd1, gyro::encodeSd1()); }

int CANProcessor::sendGyroSD2(const Sd2Command& command)
{
    if (!isCompatible())
        return -1;
    return transmit(Pgn::Sd2, command.encode());
}

int CANProcessor::sendGyroSD3(quint8 target, quint16 pgn, quint8 record, quint8 flag)
{
    if (!gateOrLog("SD3"))
        return -1;
    return transmit(Pgn::Sd3, gyro::Sd3Request{target, pgn, record, flag}.encode());
}

// Same request as sendGyroSD3(), but sent from kInverterRequestSource instead of the display's own
// address, and refused without a log entry.
int CANProcessor::sendGyroSD3_SA0(quint8 target, quint16 pgn, quint8 record, quint8 flag)
{
    if (!isCompatible())
        return -1;
    return transmitFrom(gyro::kInverterRequestSource, Pgn::Sd3, gyro::Sd3Request{target, pgn, record, flag}.encode());
}

// Needs LEDs on the gyro as well as compatibility; either one missing gives the same log text and
// -1.
int CANProcessor::sendGyroSD4(quint8 level, quint8 sync, quint8 night)
{
    if (!isCompatible() || !m_host->doesGyroHaveLEDs()) {
        infoLimited(m_skippedLog, QStringLiteral("SD4: not compatible, skipping\n"));
        return -1;
    }
    return transmit(Pgn::Sd4, gyro::Sd4Led{level, sync, night}.encode());
}

int CANProcessor::sendGyroSD5(quint8 value)
{
    infoLimited(m_sentLog, QStringLiteral("Sending SD5 Engage Latch status"));
    if (!gateOrLog("SD5"))
        return -1;
    return transmit(Pgn::Sd5, gyro::encodeSd5(value));
}

// ---- Requests ----------------------------------------------------------------------------------------

int CANProcessor::requestGyroOperationalMode(AppDatabase::GYROOPMODE_T mode)
{
    const int m = static_cast<int>(mode);
    // Modes 0 and 2 clear the remote start status before the command is sent, so it is cleared
    // even when the send is then refused.
    if (m == 0 || m == 2)
        m_db->setRemoteStartStatus(0);
    return sendGyroSD2(gyro::operationalModeCommand(m));
}

int CANProcessor::requestGyroSpeedUpdate(int value)
{
    Sd2Command c;
    // The speed travels with an offset of 100 to fit an unsigned byte: -5 is sent as 95, 0 as 100
    // and 20 as 120. Values must lie between -100 and 155, or the cast wraps.
    c.flywheelSpeed = static_cast<quint8>(value + 100);
    return sendGyroSD2(c);
}

// Like the service requests below, this starts from a fresh command and sets one field, leaving
// the others at their defaults. Any nonzero state is sent as 1.
int CANProcessor::requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T state)
{
    Sd2Command c;
    c.brake = overrideField(static_cast<unsigned>(state));
    return sendGyroSD2(c);
}

int CANProcessor::requestGyroGlycolPumpService(AppDatabase::GYROGLYCOLPUMPSERVICE_T state)
{
    Sd2Command c;
    c.glycolPump = overrideField(static_cast<unsigned>(state));
    return sendGyroSD2(c);
}

int CANProcessor::requestGyroSeawaterPumpService(AppDatabase::GYROSEAWATERPUMPSERVICE_T state)
{
    Sd2Command c;
    c.seawaterPump = overrideField(static_cast<unsigned>(state));
    return sendGyroSD2(c);
}

int CANProcessor::requestMotorDirectionService(AppDatabase::MOTORDIRECTION_T dir)
{
    Sd2Command c;
    c.motorDirection = overrideField(static_cast<unsigned>(dir));
    return sendGyroSD2(c);
}

int CANProcessor::requestGyroHeaterRelayService(AppDatabase::GYROHEATER_T state)
{
    Sd2Command c;
    c.heaterRelay = overrideField(static_cast<unsigned>(state));
    return sendGyroSD2(c);
}

int CANProcessor::requestClearLatchWarning()
{
    Sd2Command c;
    c.heaterRelay = 1;
    return sendGyroSD2(c);
}

int CANProcessor::requestResetIncursionCounts()
{
    Sd2Command c;
    c.incursionReset = 1;
    return sendGyroSD2(c);
}

int CANProcessor::requestSuperUser(quint8 level)
{
    Sd2Command c;
    // Keeps the low two bits, so levels 0 to 3 pass unchanged and 5 would become 1.
    c.superUser = level & 3;
    return sendGyroSD2(c);
}

int CANProcessor::requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T mode)
{
    const unsigned m = static_cast<unsigned>(mode);
    Sd2Command c;
    // A mode above 2 is sent as "no change", so an unexpected enum value cannot switch the gyro's
    // speed mode.
    c.speedMode = m <= 2 ? static_cast<quint8>(m) : gyro::kNoChange2Bit;
    return sendGyroSD2(c);
}

int CANProcessor::requestGyroModelString()
{
    return sendGyroSD3(gyro::kGyroTarget, static_cast<quint16>(Pgn::Sg1), 0xFF, 3);
}

int CANProcessor::requestGyroFaultHistory(quint8 index)
{
    return sendGyroSD3(gyro::kGyroTarget, static_cast<quint16>(Pgn::Sg10), index, 0);
}

int CANProcessor::requestGyroFaultHistoryClear()
{
    // The flag goes up before the request so that history frames arriving in between are already
    // ignored. The timer is tied to this object, so call this from the object's own thread.
    m_historyClearActive = true;
    m_historyClearTimer.start(gyro::kHistoryClearWindowMs, this);
    const int result = sendGyroSD3(gyro::kGyroTarget, static_cast<quint16>(Pgn::Sg10), 0xFF, 1);
    // The local list is emptied whether or not the request went out; the caller learns of a
    // failure only from the result.
    m_db->clearHistoryAlarms();
    return result;
}

// Sends three separate requests and returns the result of the last one, the inverter request.
int CANProcessor::requestGyroInfo()
{
    sendGyroSD3(gyro::kGyroTarget, static_cast<quint16>(Pgn::Sg1), 0xFF, 3);
    sendGyroSD3(gyro::kGyroTarget, static_cast<quint16>(Pgn::Sg2), 0xFF, 3);
    return sendGyroSD3_SA0(0, static_cast<quint16>(Pgn::PfcInverter3), 0xFF, 3);
}

// Asks for one entry per call and moves the stored index on, so repeated calls walk the whole
// history. With a count of 3 the indexes run 0, 1, 2, 0. The index advances even if the send
// fails, so a missed entry is asked for again on the next round.
int CANProcessor::requestAllHistoryAlarms()
{
    bool connected = false;
    m_db->getAppIsGyroConnected(connected);
    if (!connected)
        return -1;
    unsigned int count = 0;
    unsigned int index = 0;
    m_db->getGyroHistoryFaultCount(count);
    m_db->getGyroHistoryFaultIndex(index);
    const int result = requestGyroFaultHistory(static_cast<quint8>(index));
    m_db->setGyroHistoryFaultIndex(index + 1 < count ? index + 1 : 0);
    return result;
}

int CANProcessor::requestGyroLedUpdate(quint8 level)
{
    return sendGyroSD4(level, gyro::kNoChange2Bit, gyro::kNoChange2Bit);
}

int CANProcessor::requestSynchronizeNightMode(bool on)
{
    return sendGyroSD4(gyro::kNoChangeByte, gyro::kNoChange2Bit, on ? 1 : 0);
}

int CANProcessor::requestSynchronizeBrightnessChange(bool on)
{
    // Night mode is read for the log line only; the frame itself leaves it unchanged.
    bool night = false;
    m_db->getAppIsNightMode(night);
    infoLimited(m_sentLog, QStringLiteral("Sending SD4 Level FF, Synch Enabled %1 isNightMode %2")
                               .arg(on ? "true" : "false", night ? "true" : "false"));
    return sendGyroSD4(gyro::kNoChangeByte, on ? 1 : 0, gyro::kNoChange2Bit);
}

int CANProcessor::requestGyroEngageLatch(bool on) { return sendGyroSD5(on ? 1 : 0); }

// Uses the same PGN as the latch request, with a payload from a different encoder.
int CANProcessor::confirmAngleSensorCalibrated(bool calibrated)
{
    infoLimited(m_sentLog, QStringLiteral("Sending SD5 Engage Latch status"));
    if (!gateOrLog("SD5"))
        return -1;
    return transmit(Pgn::Sd5, gyro::encodeAngleSensorConfirmation(calibrated));
}

int CANProcessor::sendConfirmAngleSensorCalibrated(bool calibrated) { return confirmAngleSensorCalibrated(calibrated); }

int CANProcessor::resetMaintenanceHours()
{
    if (!gateOrLog("NGTest5"))
        return -1;
    return transmit(Pgn::NgTest5, gyro::encodeNgTest5(gyro::ServiceCommand::ResetMaintenanceHours));
}

int CANProcessor::resetIntegratorTerminals()
{
    if (!gateOrLog("NGTest5"))
        return -1;
    return transmit(Pgn::NgTest5, gyro::encodeNgTest5(gyro::ServiceCommand::ResetIntegratorTerminals));
}

int CANProcessor::triggerFerroboxLogging(quint8 mode) { return transmit(Pgn::NgTest5, gyro::encodeFerroboxLogging(mode)); }

int CANProcessor::sendDisplayVersionPGN()
{
    std::array<quint8, 16> digest;
    {
        // The digest is copied under the lock because this can run on the receive thread, in
        // answer to a PGN request. The lock is released before logging and sending.
        QMutexLocker lock(&m_digestMutex);
        digest = m_firmwareDigest;
    }
    const QByteArray raw(reinterpret_cast<const char*>(digest.data()), static_cast<int>(digest.size()));
    qInfo().noquote() << "md5sum: " + QString::fromLatin1(raw.toHex());
    return transmit(Pgn::DisplayVersion, gyro::encodeDisplayVersion(digest));
}

int CANProcessor::SendGyroDC1()
{
    gyro::Dc1Battery dc1;
    unsigned char source = AppDatabase::BATTERY_NONE_CHOSEN;
    m_db->getBatterySourceAddress(source);
    // Without a valid battery address both fields keep their defaults, and the frame is still
    // sent.
    if (source <= AppDatabase::BATTERY_LAST_ADDRESS) {
        AppDatabase::NMEA_BATTERY_SOC cache;
        unsigned char soc = gyro::kNoChangeByte;
        // The charge level is used only when the cached battery report is valid; otherwise the "no
        // change" byte goes out instead of an old reading.
        if (m_db->getNMEABatterySoc(cache) && cache.valid)
            m_db->getBatterySoc(soc);
        dc1.soc = soc;
        unsigned char cutOff = gyro::kNoChangeByte;
        m_db->getBatteryCutOff(cutOff);
        dc1.cutOff = cutOff;
    }
    const int result = transmit(Pgn::Dc1, dc1.encode());
    if (result != 0)
        warnLimited(m_dc1FailedLog, QStringLiteral("SDDC1: Failed to send CAN frame"));
    return result;
}
