#include "DisplayNetworkInterfaces.h"

#include <QtGlobal>

namespace {

/// The broker on 127.0.0.1: port 1883 as on the device, unless HELMPANEL_MQTT_PORT names another (as it
/// does for the sandbox's broker script).
MQTTInterface::Options brokerOptions() {
    MQTTInterface::Options options;
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("HELMPANEL_MQTT_PORT", &ok);
    if (ok && port > 0 && port <= 65535)
        options.port = port;
    return options;
}

} // namespace

DisplayNetworkInterfaces::DisplayNetworkInterfaces(NetworkHost* host)
    : m_alarmMulticast(host), m_peers(m_alarmMulticast), m_mqtt(host, &m_peers, brokerOptions()),
      m_navico(host, &m_alarmMulticast), m_avahi(host) {
    m_mqtt.start();
    m_webServer.start();
    m_navico.start();
    m_avahi.start(QThread::LowPriority);
}
