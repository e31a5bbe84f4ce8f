#include "NavicoInterface.h"

#include "AlarmMulticast.h"
#include "AppDatabase.h"
#include "HostAddresses.h"
#include "NavicoDatagrams.h"
#include "NetworkHost.h"

#include <QDebug>

NavicoInterface::NavicoInterface(NetworkHost* host, AlarmMulticast* alarmMulticast, QObject* parent)
    : QObject(parent), m_alarmMulticast(alarmMulticast), m_database(host->getDatabase()), m_timer(this),
      m_socket(this), m_groupAddress(QString::fromLatin1(NavicoDatagrams::GROUP_ADDRESS)) {
    connect(&m_timer, &QTimer::timeout, this, &NavicoInterface::onTimer);
}

bool NavicoInterface::start() {
    m_elapsed.start();
    m_timer.start(ANNOUNCE_INTERVAL_MS);
    return true;
}

void NavicoInterface::onTimer() {
    const QString address = LastIpv4Address();
    if (address.isEmpty())
        return;
    QString mfd;
    m_database->getMFDName(mfd);
    if (mfd != QLatin1String(NavicoDatagrams::MFD_NAME))
        return;
    unsigned char dhcpMode = 0;
    m_database->getDHCPMode(dhcpMode);
    if (dhcpMode != static_cast<unsigned char>(AppDatabase::DHCP_MODE_T::DhcpServer))
        return;
    if (m_socket.state() != QAbstractSocket::BoundState)
        m_socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    if (address != m_ownAddress && !HostAddresses::setMulticastSource(m_socket, QHostAddress(address)))
        qWarning().noquote() << "MFD announcer: cannot send from" << address << ":" << qt_error_string();
    m_ownAddress = address;
    sendNavicoDiscovery();
    sendNavicoAlarms();
}

void NavicoInterface::sendNavicoDiscovery() {
    m_socket.writeDatagram(NavicoDatagrams::discovery(m_ownAddress), m_groupAddress,
                           NavicoDatagrams::DISCOVERY_PORT);
}

void NavicoInterface::sendNavicoAlarms() {
    unsigned int own = 0;
    m_database->getActiveAlarmCount(own);
    const unsigned total = own + m_alarmMulticast->getTotalQuellmarkAlarms();
    m_socket.writeDatagram(NavicoDatagrams::alarms(m_ownAddress, total, m_elapsed.elapsed() / 100),
                           m_groupAddress, NavicoDatagrams::ALARM_PORT);
}
