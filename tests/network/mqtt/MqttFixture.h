#pragma once
// The MQTT interface on a private data model with a recording host, against a real broker, and the
// peers the alarm multicast would report as plain lists.

#include "AppDatabase.h"
#include "DatabaseService.h"
#include "MQTTInterface.h"
#include "MQTTPeerView.h"
#include "MosquittoBroker.h"
#include "MqttClients.h"
#include "TestNetworkHost.h"
#include "Waits.h"

#include <chrono>
#include <memory>

namespace mqtttest {

class ListedPeers : public MQTTPeerView {
public:
    QList<AlarmingPeer> alarming;
    QList<IncompatibleDevice> incompatible;
    QString url;
    QList<AlarmingPeer> alarmingPeers() const override { return alarming; }
    QList<IncompatibleDevice> incompatibleDevices() const override { return incompatible; }
    QString webAppUrl() const override { return url; }
};

struct InterfaceFixture {
    testsupport::MosquittoBroker broker;
    VUZO::DatabaseService store;
    AppDatabase db{nullptr, &store};
    testsupport::TestNetworkHost host{&db};
    ListedPeers peers;
    MQTTInterface::Periods periods; ///< the device's unless a test sets its own
    std::unique_ptr<MQTTInterface> mqtt;

    explicit InterfaceFixture(quint16 port = 0)
        : broker(testsupport::MosquittoBroker::Options{port, true, {}}) {}

    /// A started interface (the broker started first unless told not to), reconnecting quickly.
    MQTTInterface& startInterface(bool startBroker = true,
                                  std::chrono::milliseconds reconnectDelay = std::chrono::milliseconds(200)) {
        if (startBroker)
            broker.start();
        MQTTInterface::Options options;
        options.port = broker.port();
        options.reconnectDelay = reconnectDelay;
        options.periods = periods;
        mqtt = std::make_unique<MQTTInterface>(&host, &peers, options);
        mqtt->start();
        return *mqtt;
    }

    /// Waits for the first status message, after which the request topics are subscribed (the
    /// subscriptions go out on the connection before any publication).
    static bool waitUntilServing(TopicWatcher& watcher, int ms = testsupport::ANSWER_WAIT_MS) {
        return watcher.waitSubscribed() && watcher.next(QStringLiteral("quellmark/status/1"), ms).has_value();
    }
};

} // namespace mqtttest
