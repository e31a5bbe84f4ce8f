#pragma once
// What the MQTT interface publishes of the other displays and devices on the boat network, as the alarm
// multicast hears them: peers with their active alarms, devices that speak another interface version,
// and the web app's address when a peer unit of the other product type offers one. Each call returns a
// copy taken under the source's own lock, so the GUI thread may call it while the source is written.

#include <QList>
#include <QString>
#include <QtGlobal>

class MQTTPeerView {
public:
    /// One peer display heard lately.
    struct AlarmingPeer {
        quint8 id = 0;     ///< the peer's instance number (its gyro id + 1)
        QString alarmList; ///< its alarm codes as comma-separated decimal text
        quint8 count = 0;  ///< its alarm count; 0 for a peer without alarms
    };
    /// One device whose interface version differs from the display's own.
    struct IncompatibleDevice {
        QString ip;
        int specVersion = 0;
        QString device;
        QString type;
    };

    virtual ~MQTTPeerView() = default;
    virtual QList<AlarmingPeer> alarmingPeers() const = 0;
    virtual QList<IncompatibleDevice> incompatibleDevices() const = 0;
    /// Empty when no peer offers one.
    virtual QString webAppUrl() const = 0;
};
