#include "DisplayNetworkInterfaces.h"

DisplayNetworkInterfaces::DisplayNetworkInterfaces(NetworkHost* host)
    : m_alarmMulticast(host), m_navico(host, &m_alarmMulticast), m_avahi(host) {
    m_webServer.start();
    m_navico.start();
    m_avahi.start(QThread::LowPriority);
}
