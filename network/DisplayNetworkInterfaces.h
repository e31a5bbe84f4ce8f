#pragma once
// The display's network interfaces as the program builds them for the controller (NetworkInterfaces):
// the MQTT interface and the web server, started at once. The alarm exchange, the MFD announcer and
// DNS-SD join here.

#include "MQTTInterface.h"
#include "NetworkInterfaces.h"
#include "WebServer.h"

class NetworkHost;

class DisplayNetworkInterfaces : public NetworkInterfaces {
public:
    explicit DisplayNetworkInterfaces(NetworkHost* host);

    AlarmMulticast* alarmMulticast() override { return nullptr; }
    void startAvahiAdverts() override {}
    void stopAvahiAdverts() override {}

private:
    MQTTInterface m_mqtt;
    WebServer m_webServer;
};
