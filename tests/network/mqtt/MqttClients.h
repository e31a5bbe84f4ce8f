#pragma once
// The broker's own command-line clients as the display's peers in tests: mosquitto_sub watches the
// display's topics, mosquitto_pub sends requests. Run the tests in the private network namespace.

#include "MosquittoBroker.h"
#include "PeerProcess.h"
#include "Waits.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace mqtttest {

/// One message as mosquitto_sub printed it.
struct Message {
    double receivedAt = 0; ///< seconds (the subscriber's clock)
    QString topic;
    QByteArray payload;
    QJsonObject json; ///< the payload when it is a JSON object
};

/// Publishes one message with mosquitto_pub (the payload through its standard input, so any size and any
/// bytes go); true when it was sent.
bool publish(const testsupport::MosquittoBroker& broker, const QString& topic, const QByteArray& payload);

/// mosquitto_sub on a topic filter, read message by message.
class TopicWatcher {
public:
    explicit TopicWatcher(const testsupport::MosquittoBroker& broker, const QString& filter = "quellmark/#");

    /// Waits until the subscription stands (a probe message comes back).
    bool waitSubscribed(int ms = testsupport::ANSWER_WAIT_MS);
    /// The next message on `topic` that satisfies `match`; messages before it are dropped.
    std::optional<Message> next(const QString& topic, int ms = testsupport::ANSWER_WAIT_MS,
                                const std::function<bool(const Message&)>& match = {});
    /// Every message that comes until those so far are `enough`, or `ms` have passed.
    QList<Message> collect(const std::function<bool(const QList<Message>&)>& enough,
                           int ms = testsupport::ANSWER_WAIT_MS);

private:
    const testsupport::MosquittoBroker& m_broker;
    testsupport::PeerProcess m_sub;
};

} // namespace mqtttest
