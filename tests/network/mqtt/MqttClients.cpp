#include "MqttClients.h"
#include "Waits.h"

#include <QJsonDocument>
#include <QProcess>

namespace mqtttest {

namespace {

constexpr char kProbeTopic[] = "quellmark/test-probe";

std::optional<Message> parse(const QString& line) {
    // "%U %t %p": seconds.nanoseconds, topic, payload.
    const int first = line.indexOf(QLatin1Char(' '));
    const int second = line.indexOf(QLatin1Char(' '), first + 1);
    if (first < 0)
        return std::nullopt;
    Message message;
    message.receivedAt = line.left(first).toDouble();
    message.topic = second < 0 ? line.mid(first + 1) : line.mid(first + 1, second - first - 1);
    message.payload = second < 0 ? QByteArray() : line.mid(second + 1).toUtf8();
    message.json = QJsonDocument::fromJson(message.payload).object();
    return message;
}

} // namespace

bool publish(const testsupport::MosquittoBroker& broker, const QString& topic, const QByteArray& payload) {
    QProcess pub;
    // An empty payload goes as a null message: "-s" would send nothing.
    pub.start(QStringLiteral("mosquitto_pub"),
              broker.clientArgs() + QStringList{"-t", topic, payload.isEmpty() ? "-n" : "-s"});
    if (!pub.waitForStarted(testsupport::ANSWER_WAIT_MS))
        return false;
    pub.write(payload);
    pub.closeWriteChannel();
    return pub.waitForFinished(testsupport::ANSWER_WAIT_MS) && pub.exitStatus() == QProcess::NormalExit &&
           pub.exitCode() == 0;
}

TopicWatcher::TopicWatcher(const testsupport::MosquittoBroker& broker, const QString& filter)
    : m_broker(broker),
      m_sub(QStringLiteral("mosquitto_sub"),
            broker.clientArgs() + QStringList{"-t", filter, "-t", kProbeTopic, "-F", "%U %t %p"}, {}) {}

bool TopicWatcher::waitSubscribed(int ms) {
    for (int waited = 0; waited < ms; waited += 200) {
        publish(m_broker, kProbeTopic, "probe");
        if (next(kProbeTopic, 200))
            return true;
    }
    return false;
}

std::optional<Message> TopicWatcher::next(const QString& topic, int ms,
                                          const std::function<bool(const Message&)>& match) {
    std::optional<Message> found;
    m_sub.skipTo(
        [&](const QString& line) {
            const auto message = parse(line);
            if (!message || message->topic != topic || (match && !match(*message)))
                return false;
            found = message;
            return true;
        },
        ms);
    return found;
}

QList<Message> TopicWatcher::collect(const std::function<bool(const QList<Message>&)>& enough, int ms) {
    QList<Message> messages;
    m_sub.skipTo(
        [&](const QString& line) {
            if (const auto message = parse(line); message && message->topic != QLatin1String(kProbeTopic))
                messages << *message;
            return enough(messages);
        },
        ms);
    return messages;
}

} // namespace mqtttest
