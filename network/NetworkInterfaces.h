#pragma once
// What the controller holds of the network interfaces: one object that builds them for their host in
// its constructor (alarm multicast first, then MQTT, web server, MFD announcer and the DNS-SD thread,
// each started), owns them, and in its destructor stops them and joins their threads. The controller
// makes it through Dependencies::network after the device's network and broker services have started,
// and destroys it before the data model. The Modbus server is built apart (ModbusWorker), as it runs in
// the controller's Modbus thread.

class AlarmMulticast;

class NetworkInterfaces {
public:
    virtual ~NetworkInterfaces() = default;

    /// The alarm multicast that the MQTT interface, the MFD announcer and the Modbus server share.
    virtual AlarmMulticast* alarmMulticast() = 0;
    /// The display's own DNS-SD adverts.
    virtual void startAvahiAdverts() = 0;
    virtual void stopAvahiAdverts() = 0;
};
