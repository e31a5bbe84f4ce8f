#include "MQTTMulticastPeers.h"

#include "AlarmMulticast.h"

QList<MQTTPeerView::AlarmingPeer> MQTTMulticastPeers::alarmingPeers() const {
    QList<AlarmMulticast::ALARMING_QUELLMARK_T> heard;
    m_multicast.getAlarmingQuellmarks(heard);
    QList<AlarmingPeer> peers;
    for (const auto& peer : heard)
        peers.append({peer.id, peer.alarmList, peer.count});
    return peers;
}

QList<MQTTPeerView::IncompatibleDevice> MQTTMulticastPeers::incompatibleDevices() const {
    std::vector<DeviceInstance> heard;
    m_multicast.getIncompatibleDevices(heard);
    QList<IncompatibleDevice> devices;
    // The texts came off the wire as UTF-8.
    for (const auto& device : heard)
        devices.append({QString::fromStdString(device.ip), device.specVersion,
                        QString::fromStdString(device.device), QString::fromStdString(device.type)});
    return devices;
}

QString MQTTMulticastPeers::webAppUrl() const {
    QString url;
    return m_multicast.getTavoUrl(url) ? url : QString();
}
