#pragma once
// The display's network interfaces as the program builds them for the controller (NetworkInterfaces), in
// this order and each started: the alarm multicast between displays, MQTT (publishing the peers the
// multicast hears), the web server, the MFD announcer and the DNS-SD thread (low priority). They go in
// the reverse order; the DNS-SD thread is joined and its adverts withdrawn first.

#include "AlarmMulticast.h"
#include "AvahiInterface.h"
#include "MQTTInterface.h"
#include "MQTTMulticastPeers.h"
#include "NavicoInterface.h"
#include "NetworkInterfaces.h"
#include "WebServer.h"

class NetworkHost;

class DisplayNetworkInterfaces : public NetworkInterfaces {
public:
    explicit DisplayNetworkInterfaces(NetworkHost* host);

    AlarmMulticast* alarmMulticast() override { return &m_alarmMulticast; }
    void startAvahiAdverts() override { m_avahi.startQuellmarkAdvert(); }
    void stopAvahiAdverts() override { m_avahi.stopQuellmarkAdvert(); }

private:
    AlarmMulticast m_alarmMulticast;
    MQTTMulticastPeers m_peers;
    MQTTInterface m_mqtt;
    WebServer m_webServer;
    NavicoInterface m_navico;
    AvahiInterface m_avahi;
};
