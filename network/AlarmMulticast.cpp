#include "AlarmMulticast.h"

#include "AppDatabase.h"
#include "HostAddresses.h"
#include "LimitedLog.h"
#include "NetworkHost.h"

#include <QDebug>
#include <QNetworkDatagram>

#include <algorithm>

AlarmMulticast::AlarmMulticast(NetworkHost* host, QObject* parent, Clock clock)
    : QObject(parent), m_database(host->getDatabase()), m_clock(std::move(clock)), m_sendTimer(this),
      m_checkTimer(this), m_joinTimer(this), m_tavoUrlTimer(this), m_socket(this),
      m_groupAddress(QString::fromLatin1(AlarmDatagram::GROUP_ADDRESS)) {
    m_elapsed.start();
    connect(&m_checkTimer, &QTimer::timeout, this, &AlarmMulticast::onCheckTimer);
    connect(&m_sendTimer, &QTimer::timeout, this, &AlarmMulticast::onSendingTimer);
    connect(&m_tavoUrlTimer, &QTimer::timeout, this, &AlarmMulticast::tavoUrlTimerExpired);
    if (!m_socket.bind(QHostAddress::AnyIPv4, m_port,
                       QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        qWarning().noquote() << "Alarm multicast: port" << m_port << "not bound:" << m_socket.errorString();
    connect(&m_joinTimer, &QTimer::timeout, this, &AlarmMulticast::attemptJoinMulticastGroup);
    m_joinTimer.start(JOIN_RETRY_MS);
    attemptJoinMulticastGroup();
    m_sendTimer.start(SEND_INTERVAL_MS);
    m_readingThread.setObjectName(QStringLiteral("AlarmDatagrams"));
    m_reader.moveToThread(&m_readingThread);
    m_readingThread.start(QThread::LowPriority);
}

AlarmMulticast::~AlarmMulticast() {
    // Readings still queued for this object go with it.
    m_readingThread.quit();
    m_readingThread.wait();
}

qint64 AlarmMulticast::now() const {
    return m_clock ? m_clock() : m_elapsed.elapsed();
}

// ---- Own address, joining and sending ---------------------------------------------------------------

bool AlarmMulticast::gotAnIP() {
    const QList<QHostAddress> addresses = HostAddresses::hostAddresses();
    const QString address = HostAddresses::lastIpv4Address(addresses);
    m_ownAddresses = addresses;
    if (address.isEmpty())
        return false;
    if (address != m_ownAddress) {
        // Peers know a display by the source of its datagrams, which must be the address it names.
        if (!HostAddresses::setMulticastSource(m_socket, QHostAddress(address)))
            qWarning().noquote() << "Alarm multicast: cannot send from" << address << ":"
                                 << qt_error_string();
        m_ownAddress = address;
    }
    return true;
}

void AlarmMulticast::attemptJoinMulticastGroup() {
    if (!gotAnIP())
        return;
    qDebug().noquote() << "Attempting to join multicast group address " + m_groupAddress.toString();
    if (!m_socket.joinMulticastGroup(m_groupAddress)) {
        qDebug() << "Failed to join multicast group";
        return;
    }
    qDebug() << "Successfully joined the multicast group";
    m_joined = true;
    connect(&m_socket, &QUdpSocket::readyRead, this, &AlarmMulticast::processPendingDatagrams,
            Qt::UniqueConnection);
    m_checkTimer.start(CHECK_INTERVAL_MS);
    m_joinTimer.stop();
}

void AlarmMulticast::onSendingTimer() {
    if (gotAnIP())
        sendMulticastAlarm();
}

void AlarmMulticast::sendMulticastAlarm() {
    AlarmDatagram::Outgoing message;
    unsigned char specVersion = 0;
    unsigned char gyroId = 0;
    m_database->getSpecVersion(specVersion);
    m_database->getGyroscopeId(gyroId);
    message.specVersion = specVersion;
    message.gyroId = gyroId;
    QList<AppDatabase::ACTIVE_ALARMS_T> alarms;
    m_database->getActiveAlarms(alarms);
    for (const auto& alarm : alarms)
        message.alarms << alarm.code;
    message.ownAddress = m_ownAddress;
    m_socket.writeDatagram(AlarmDatagram::encode(message), m_groupAddress, m_port);
}

// ---- Receiving ----------------------------------------------------------------------------------------

void AlarmMulticast::processPendingDatagrams() {
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_socket.receiveDatagram();
        const QHostAddress source = datagram.senderAddress();
        if (isOwnAddress(source))
            continue;
        if (m_inReading >= MAX_DATAGRAMS_IN_READING) {
            warnLimited(m_droppedLog,
                        QStringLiteral("Alarm multicast: dropped a datagram from %1: %2 are still "
                                       "being read")
                            .arg(source.toString())
                            .arg(m_inReading));
            continue;
        }
        ++m_inReading;
        QMetaObject::invokeMethod(&m_reader, [this, bytes = datagram.data(), source] {
            AlarmDatagram::Decoded decoded = AlarmDatagram::decode(bytes, source);
            QMetaObject::invokeMethod(
                this,
                [this, decoded = std::move(decoded), source] {
                    --m_inReading;
                    take(decoded, source);
                },
                Qt::QueuedConnection);
        });
    }
}

bool AlarmMulticast::isOwnAddress(const QHostAddress& source) const {
    // The display's own datagrams come back through the group.
    return std::any_of(m_ownAddresses.begin(), m_ownAddresses.end(), [&source](const QHostAddress& own) {
        return own.isEqual(source, QHostAddress::TolerantConversion);
    });
}

void AlarmMulticast::receive(const QByteArray& bytes, const QHostAddress& source) {
    if (!isOwnAddress(source))
        take(AlarmDatagram::decode(bytes, source), source);
}

void AlarmMulticast::take(const AlarmDatagram::Decoded& decoded, const QHostAddress& source) {
    if (!decoded.message) {
        warnLimited(m_droppedLog, QStringLiteral("Alarm multicast: dropped a datagram from %1: %2")
                                      .arg(source.toString(), decoded.problem));
        return;
    }
    if (!decoded.problem.isEmpty())
        warnLimited(m_refusedLog,
                    QStringLiteral("Alarm multicast: from %1, %2").arg(source.toString(), decoded.problem));
    const AlarmDatagram::Received& message = *decoded.message;
    if (message.hasAlarms)
        updatePeer(message);
    takeTavoUrl(message);
    updateDevice(message);
}

void AlarmMulticast::updatePeer(const AlarmDatagram::Received& message) {
    ALARMING_QUELLMARK_T entry;
    entry.id = message.id;
    entry.ip = message.ip;
    entry.alarmList = message.alarmList;
    entry.count = message.count;
    entry.lastSeen = now();
    QMutexLocker lock(&m_mutex);
    auto found = std::find_if(m_peers.begin(), m_peers.end(), [&entry](const ALARMING_QUELLMARK_T& peer) {
        return peer.id == entry.id && peer.ip == entry.ip;
    });
    if (found != m_peers.end()) {
        *found = entry;
    } else if (m_peers.size() < MAX_PEERS) {
        m_peers.append(entry);
    } else {
        lock.unlock();
        warnLimited(m_refusedLog,
                    QStringLiteral("Alarm multicast: peer %1 at %2 not listed: already %3 peers")
                        .arg(entry.id)
                        .arg(entry.ip)
                        .arg(MAX_PEERS));
    }
}

void AlarmMulticast::takeTavoUrl(const AlarmDatagram::Received& message) {
    if (!message.tavoUrl)
        return;
    m_tavoUrlTimer.start(TAVO_URL_LIFETIME_MS);
    m_tavoUrl = *message.tavoUrl;
    m_tavoUrlValid = true;
}

void AlarmMulticast::updateDevice(const AlarmDatagram::Received& message) {
    unsigned char own = 0;
    m_database->getSpecVersion(own);
    const bool differs = message.specVersion != own;
    const std::string ip = message.ip.toStdString();
    QMutexLocker lock(&m_mutex);
    auto found = std::find_if(m_devices.begin(), m_devices.end(),
                              [&ip](const DeviceInstance& device) { return device.ip == ip; });
    if (found == m_devices.end()) {
        if (!differs)
            return;
        if (static_cast<int>(m_devices.size()) >= MAX_DEVICES) {
            lock.unlock();
            warnLimited(m_refusedLog,
                        QStringLiteral("Alarm multicast: device at %1 not listed: already %2 devices")
                            .arg(message.ip)
                            .arg(MAX_DEVICES));
            return;
        }
        m_devices.push_back({message.specVersion, message.device, message.type, ip, now()});
        return;
    }
    found->lastHeard = now();
    if (!differs)
        m_devices.erase(found);
}

// ---- Expiry -------------------------------------------------------------------------------------------

void AlarmMulticast::onCheckTimer() {
    const qint64 time = now();
    QMutexLocker lock(&m_mutex);
    m_peers.erase(std::remove_if(m_peers.begin(), m_peers.end(),
                                 [time](const ALARMING_QUELLMARK_T& peer) {
                                     return time - peer.lastSeen > PEER_LIFETIME_MS;
                                 }),
                  m_peers.end());
    m_devices.erase(std::remove_if(m_devices.begin(), m_devices.end(),
                                   [time](const DeviceInstance& device) {
                                       return time - device.lastHeard >= DEVICE_LIFETIME_MS;
                                   }),
                    m_devices.end());
}

void AlarmMulticast::tavoUrlTimerExpired() {
    qDebug() << "The tavo URL timer expired";
    qDebug() << "Tavo URL considered obsolete";
    m_tavoUrlValid = false;
    m_tavoUrl.clear();
    m_tavoUrlTimer.stop();
}

// ---- Getters ------------------------------------------------------------------------------------------

bool AlarmMulticast::getTavoUrl(QString& url) const {
    url = m_tavoUrlValid ? m_tavoUrl : QString();
    return m_tavoUrlValid;
}

quint8 AlarmMulticast::getTotalQuellmarkAlarms() const {
    int total = 0;
    QMutexLocker lock(&m_mutex);
    for (const ALARMING_QUELLMARK_T& peer : m_peers) {
        if (peer.count != 0)
            total += peer.alarmList.count(QLatin1Char(',')) + 1;
    }
    // Saturated rather than wrapped: 256 alarms must not read as none.
    return static_cast<quint8>(std::min(total, 255));
}

void AlarmMulticast::getAlarmingQuellmarks(QList<ALARMING_QUELLMARK_T>& list) const {
    QMutexLocker lock(&m_mutex);
    list.append(m_peers);
}

void AlarmMulticast::getIncompatibleDevices(std::vector<DeviceInstance>& devices) const {
    QMutexLocker lock(&m_mutex);
    devices.insert(devices.end(), m_devices.begin(), m_devices.end());
}
