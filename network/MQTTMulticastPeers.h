#pragma once
// The MQTT interface's view of the other displays (MQTTPeerView) as the alarm multicast hears them.

#include "MQTTPeerView.h"

class AlarmMulticast;

class MQTTMulticastPeers : public MQTTPeerView {
public:
    /// `multicast` must outlive this object.
    explicit MQTTMulticastPeers(const AlarmMulticast& multicast) : m_multicast(multicast) {}

    QList<AlarmingPeer> alarmingPeers() const override;
    QList<IncompatibleDevice> incompatibleDevices() const override;
    QString webAppUrl() const override;

private:
    const AlarmMulticast& m_multicast;
};
