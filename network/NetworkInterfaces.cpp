#include "NetworkInterfaces.h"

#include "MQTTInterface.h"

#include <QDebug>
#include <QtGlobal>

namespace {

/// The broker's port: 1883 as on the device, unless HELMPANEL_MQTT_PORT names another (as it does for
/// the sandbox's broker script).
int brokerPort() {
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("HELMPANEL_MQTT_PORT", &ok);
    return ok && port > 0 && port <= 65535 ? port : MQTTInterface::Options{}.port;
}

class DisplayNetworkInterfaces : public NetworkInterfaces {
public:
    explicit DisplayNetworkInterfaces(NetworkHost* host) {
        MQTTInterface::Options mqtt;
        mqtt.port = brokerPort();
        m_mqtt = std::make_unique<MQTTInterface>(host, nullptr, mqtt);
        m_mqtt->start();
    }
    ~DisplayNetworkInterfaces() override { m_mqtt->stop(); }

    AlarmMulticast* alarmMulticast() override { return nullptr; }
    void startAvahiAdverts() override {
        qDebug() << "No DNS-SD interface in this build: no adverts to start";
    }
    void stopAvahiAdverts() override { qDebug() << "No DNS-SD interface in this build: no adverts to stop"; }

private:
    std::unique_ptr<MQTTInterface> m_mqtt;
};

} // namespace

std::unique_ptr<NetworkInterfaces> NetworkInterfaces::create(NetworkHost* host) {
    return std::make_unique<DisplayNetworkInterfaces>(host);
}
