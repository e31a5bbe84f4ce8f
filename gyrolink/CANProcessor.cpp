#include "CANProcessor.h"

#include "CanDriver.h"
#include "GyroLinkHost.h"

#include <QDebug>
#include <QTimerEvent>

namespace {
constexpr int kWatchdogMs = 1000;
constexpr int k100Ms = 100;
constexpr int k1000Ms = 1000;
constexpr unsigned int kGyroBitrate = 250000;
} // namespace

CANProcessor::CANProcessor(GyroLinkHost* host, Wiring wiring, QObject* parent)
    : GyroLink(parent)
    , m_host(host)
    , m_db(host->getDatabase())
    , m_clock(wiring.clock ? wiring.clock : &m_steadyClock)
    , m_port0(wiring.port0)
    , m_stack(std::move(wiring.stack))
    , m_productSerial(wiring.productSerial & 0x1FFFFF)
    , m_remoteStartCheckMs(wiring.remoteStartCheckMs)
    , m_rollHistory(host->rollGraphHistory())
    , m_batteries(m_db, m_clock)
{
    // The data model calls its own listeners directly in the GUI thread, where this link lives.
    m_db->addListener(this);

    m_port0->setBitrate(kGyroBitrate);
    // Open here rather than in the driver's thread, so the requests below are not lost to a closed port.
    m_port0->openPort();
    m_port0->addReceiveCallback(&CANProcessor::onReceiveFrameGyroPort, this);
    m_port0->start(QThread::InheritPriority);

    initNMEA2KCanPort();
    isGyroConnected(false);

    m_watchdogTimer.start(kWatchdogMs, this);
    m_timer100ms.start(k100Ms, this);
    m_timer1000ms.start(k1000Ms, this);

    requestGyroInfo();
}

CANProcessor::~CANProcessor()
{
    // After these the receive thread and the NMEA 2000 threads no longer call into the link.
    m_port0->removeReceiveCallback(&CANProcessor::onReceiveFrameGyroPort, this);
    m_stack.reset();
    m_db->removeListener(this);
}

void CANProcessor::setSourceAddress(quint8 address) { m_sourceAddress = address; }

void CANProcessor::setFirmwareHash(const QByteArray& md5Digest)
{
    if (md5Digest.size() != static_cast<int>(m_firmwareDigest.size())) {
        qWarning() << "Firmware digest of" << md5Digest.size() << "bytes ignored, 16 expected";
        return;
    }
    QMutexLocker lock(&m_digestMutex);
    std::copy(md5Digest.cbegin(), md5Digest.cend(), m_firmwareDigest.begin());
}

bool CANProcessor::isCompatible() const
{
    bool compatible = false;
    m_db->getAppIsGyroCompatible(compatible);
    return compatible;
}

// ---- Connection ------------------------------------------------------------------------------------

void CANProcessor::publishConnection(bool connected)
{
    m_db->setAppIsGyroConnected(connected);
    m_db->setRemoteStartAvailable(connected ? 1 : 0);
}

void CANProcessor::isGyroConnected(bool connected)
{
    QMutexLocker publish(&m_publishMutex);
    {
        QMutexLocker lock(&m_mutex);
        m_connected = connected;
        m_lastConnectedMs = connected ? m_clock->nowMs32() : 0;
    }
    publishConnection(connected);
}

bool CANProcessor::markGyroSeen()
{
    QMutexLocker publish(&m_publishMutex);
    bool wasConnected = false;
    {
        QMutexLocker lock(&m_mutex);
        wasConnected = m_connected;
        m_connected = true;
        m_lastConnectedMs = m_clock->nowMs32();
    }
    publishConnection(true);
    return wasConnected;
}

void CANProcessor::onWatchdogTick()
{
    // Decide and change the state in one step: an SG3 arriving meanwhile either counts before the
    // decision or reconnects after it, and its store write follows ours.
    QMutexLocker publish(&m_publishMutex);
    bool lost = false;
    {
        QMutexLocker lock(&m_mutex);
        lost = static_cast<quint32>(m_clock->nowMs32() - m_lastConnectedMs) > gyro::kConnectionTimeoutMs;
        if (lost) {
            m_connected = false;
            m_lastConnectedMs = 0;
        }
    }
    if (lost)
        publishConnection(false);
}

void CANProcessor::isRemoteStart(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_remoteStart = on;
    m_remoteStartMs = on ? m_clock->nowMs32() : 0;
}

bool CANProcessor::isRemoteStartActive() const
{
    QMutexLocker lock(&m_mutex);
    return m_remoteStart;
}

void CANProcessor::onRemoteStartTick()
{
    QMutexLocker lock(&m_mutex);
    if (m_remoteStart && static_cast<quint32>(m_clock->nowMs32() - m_remoteStartMs) > gyro::kRemoteStartMaxMs) {
        m_remoteStart = false;
        m_remoteStartMs = 0;
        qInfo() << "Remote start has ended after 2 hours";
    }
}

// ---- Service tool and control box --------------------------------------------------------------------

bool CANProcessor::hasServiceToolTimedout() const
{
    const qint64 seen = m_serviceToolLastSeen;
    return seen != kNeverSeen && m_clock->nowNs() - seen > gyro::kPresenceTimeoutNs;
}

bool CANProcessor::hasFerroboxDisappeared() const
{
    const qint64 seen = m_controlBoxLastSeen;
    return seen != kNeverSeen && m_clock->nowNs() - seen > gyro::kPresenceTimeoutNs;
}

void CANProcessor::resetServiceToolParameters()
{
    m_serviceToolLastSeen = kNeverSeen;
    m_db->setServiceToolSupported(false);
    m_db->setServiceToolPresent(false);
    m_db->setGlycolTempPresent(false);
    m_db->setDriveCurrent(0.0f);
    m_db->setDriveVoltage(0.0f);
    m_db->setDriveInputPower(0);
    m_db->setLastSSPower(0);
    m_db->setCoastPower(0);
}

void CANProcessor::resetFerroboxParameters()
{
    m_controlBoxLastSeen = kNeverSeen;
    m_db->setFx1Version(QString());
    m_controlBoxPresent = false;
    m_controlBoxAddress = 0;
    m_db->setCanLoggerStatus(3);
}

// ---- Timers ----------------------------------------------------------------------------------------

void CANProcessor::on100msTick()
{
    sendGyroSD1();
    NMEA2K_send_GyroStatus1();
    requestAllHistoryAlarms();
}

void CANProcessor::on1000msTick()
{
    NMEA2K_send_GyroStatus2();
    unsigned char batteryDisplayed = 0;
    m_db->getBatteryDisplayed(batteryDisplayed);
    if (batteryDisplayed != 0)
        SendGyroDC1();
    unsigned int alarmCount = 0;
    m_db->getActiveAlarmCount(alarmCount);
    if (alarmCount != 0)
        NMEA2K_send_Status10_ActiveFaults();
    if (hasServiceToolTimedout()) {
        qInfo() << "No more SG28 PGNs. ServiceTool has expired.";
        resetServiceToolParameters();
    }
    if (hasFerroboxDisappeared()) {
        qInfo() << "FX1 has disappeared";
        resetFerroboxParameters();
    }
    if (m_nodeWanted && !m_nmea2kStarted)
        startNodeFromGyro();
}

void CANProcessor::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    if (id == m_timer100ms.timerId()) {
        on100msTick();
    } else if (id == m_timer1000ms.timerId()) {
        on1000msTick();
    } else if (id == m_watchdogTimer.timerId()) {
        onWatchdogTick();
    } else if (id == m_heartbeatTimer.timerId()) {
        NMEA2K_SendHeartbeat();
        m_batteries.purgeExpiredBatteries();
    } else if (id == m_remoteStartTimer.timerId()) {
        onRemoteStartTick();
    } else if (id == m_historyClearTimer.timerId()) {
        m_historyClearTimer.stop();
        m_historyClearActive = false;
    } else {
        QObject::timerEvent(event);
    }
}

void CANProcessor::databaseNotified(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason)
{
    onDatabaseNotify(id, reason);
}

void CANProcessor::onDatabaseNotify(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason)
{
    Q_UNUSED(reason);
    if (id != AppDatabase::appGyroIsConnected)
        return;
    qInfo() << "Gyro connection status changed";
    bool connected = false;
    m_db->getAppIsGyroConnected(connected);
    if (connected)
        return;
    qInfo() << "Gyro is no longer connected stopping VN2KLib";
    m_nmea2kStarted = false;
    m_nodeWanted = false;
    m_stack->stop();
    m_db->setGyroModelString(QString());
    // The gyro that returns reports its synchronisation afresh; pass its first report on.
    m_lastSyncState = -1;
}
