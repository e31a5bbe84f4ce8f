#include "MQTTInterface.h"

#include "AppDatabase.h"
#include "MQTTMessages.h"
#include "MQTTStatusMessage.h"
#include "NetworkHost.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kQos = 0;

// The display's network and battery configuration: a flood of requests must not crowd them out of the
// inbox.
bool isConfigurationTopic(const QString& topic) {
    return topic == QLatin1String(mqtt::TOPIC_NETWORK_CONFIG) ||
           topic == QLatin1String(mqtt::TOPIC_BATTERY_CONFIG);
}

} // namespace

MQTTInterface::MQTTInterface(NetworkHost* host, const MQTTPeerView* peers, const Options& options,
                             QObject* parent)
    : QObject(parent), m_host(host), m_db(host->getDatabase()), m_peers(peers), m_options(options),
      m_service(new VUZO::MQTTService(this, QString(), true)),
      m_inbox([this](const QString& topic, const QByteArray& payload) {
          if (m_decoder)
              m_decoder->decodeMsg(topic, payload);
      }) {
    // The client's thread shows under this name in the process's thread list.
    m_service->setObjectName(QStringLiteral("mqtt"));
    m_service->setReconnectDelay(options.reconnectDelay);
    m_statusTimer.setInterval(options.periods.status);
    m_rollTimer.setInterval(options.periods.roll);
    m_gyrosTimer.setInterval(options.periods.gyros);
    m_alarmTimer.setInterval(options.periods.alarm);
    m_alarmHistoryTimer.setInterval(options.periods.alarmHistory);
}

MQTTInterface::Periods MQTTInterface::periods() const {
    return {m_statusTimer.intervalAsDuration(), m_rollTimer.intervalAsDuration(),
            m_gyrosTimer.intervalAsDuration(), m_alarmTimer.intervalAsDuration(),
            m_alarmHistoryTimer.intervalAsDuration()};
}

MQTTInterface::~MQTTInterface() {
    stop();
}

bool MQTTInterface::start() {
    if (m_started)
        return m_service->isConnected();
    m_started = true;
    // The client emits from its loop thread: these run queued, in the GUI thread; its messages wait in
    // the inbox.
    m_connections = {
        connect(m_service, &VUZO::MQTTService::onConnectStateChanged, this,
                &MQTTInterface::onConnectStateChanged),
        connect(
            m_service, &VUZO::MQTTService::onMessage, this,
            [this](qint32, const QString& topic, const QByteArray& payload, qint32, bool) {
                m_inbox.push(topic, payload,
                             isConfigurationTopic(topic) ? MQTTInbox::Room::Reserve
                                                         : MQTTInbox::Room::Shared);
            },
            Qt::DirectConnection),
        connect(m_db, &AppDatabase::onNotify, this, &MQTTInterface::onDatabaseNotify),
        connect(&m_statusTimer, &QTimer::timeout, this, &MQTTInterface::onStatusTimer),
        connect(&m_rollTimer, &QTimer::timeout, this, &MQTTInterface::publishBoatRoll),
        connect(&m_gyrosTimer, &QTimer::timeout, this, &MQTTInterface::onGyrosTimer),
        connect(&m_alarmTimer, &QTimer::timeout, this, &MQTTInterface::onAlarmTimer),
        connect(&m_alarmHistoryTimer, &QTimer::timeout, this, &MQTTInterface::publishAlarmHistory),
    };

    unsigned char gyroscopeId = 0;
    unsigned int requestIdentifier = 0;
    m_db->getGyroscopeId(gyroscopeId);
    m_db->getGyroIdentifier(requestIdentifier);
    m_topics = mqtt::DisplayTopics::make(gyroscopeId, requestIdentifier);
    m_decoder.emplace(*m_host, m_topics.ownRequest,
                      MQTTRequestDecoder::Publisher{[this](int period) { m_statusTimer.start(period); },
                                                    [this] { publishAlarmHistory(); }});

    m_service->start();
    const bool connected = m_service->connect(m_options.host, m_options.port, m_options.keepAliveSeconds);
    if (!connected)
        qWarning().noquote() << QStringLiteral("MQTT: no broker on %1:%2 yet; retrying")
                                    .arg(m_options.host)
                                    .arg(m_options.port);
    m_statusTimer.start();
    m_rollTimer.start();
    m_gyrosTimer.start();
    m_alarmTimer.start();
    return connected;
}

bool MQTTInterface::stop() {
    for (QTimer* timer : {&m_statusTimer, &m_rollTimer, &m_gyrosTimer, &m_alarmTimer, &m_alarmHistoryTimer})
        timer->stop();
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    if (m_started) {
        m_service->disconnect();
        m_service->stop();
    }
    m_inbox.clear(); // nothing is decoded afterwards
    return true;
}

void MQTTInterface::onConnectStateChanged(bool isConnected) {
    m_connected = isConnected;
    if (!isConnected) {
        qDebug() << "MQTT: broker connection lost; the client reconnects by itself";
        return;
    }
    // Subscriptions do not outlive a connection with a clean session: renew them every time.
    for (const QString& topic :
         {QString::fromLatin1(mqtt::TOPIC_REQUEST_GLOBAL), m_topics.ownRequest,
          QString::fromLatin1(mqtt::TOPIC_NETWORK_CONFIG), QString::fromLatin1(mqtt::TOPIC_BATTERY_CONFIG)}) {
        qDebug() << "Subscribing to topic : " << topic;
        m_service->subscribe(nullptr, topic, kQos);
    }
    // A history that came while the broker was away was not published: look at it once now.
    checkAlarmHistory();
}

void MQTTInterface::onDatabaseNotify(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T) {
    if (!m_connected)
        return;
    if (id == AppDatabase::gyroHistoryFaultCode || id == AppDatabase::gyroHistoryFaultCount)
        checkAlarmHistory();
    else if (id == AppDatabase::gyroActiveFaultCode)
        onAlarmTimer();
}

void MQTTInterface::checkAlarmHistory() {
    if (publishAlarmHistory())
        m_alarmHistoryTimer.start();
}

void MQTTInterface::onStatusTimer() {
    if (m_connected)
        publish(m_topics.status, mqtt::statusMessage(*m_db, *m_host));
}

void MQTTInterface::publishBoatRoll() {
    if (m_connected)
        publish(m_topics.roll, mqtt::rollMessage(*m_db));
}

void MQTTInterface::onGyrosTimer() {
    if (!m_connected)
        return;
    if (const auto gyros = mqtt::gyrosMessage(*m_db))
        publish(QString::fromLatin1(mqtt::TOPIC_GYROS), *gyros);
    publishSettingsTopic();
    publishWebAppTopic();
    unsigned char batteryShown = 0;
    m_db->getBatteryDisplayed(batteryShown);
    if (batteryShown != 0)
        publishBatterySourcesTopic();
}

void MQTTInterface::publishSettingsTopic() {
    publish(QString::fromLatin1(mqtt::TOPIC_NETWORK_SETTINGS), mqtt::networkSettingsMessage(*m_db));
}

void MQTTInterface::publishWebAppTopic() {
    publish(QString::fromLatin1(mqtt::TOPIC_WEBAPP), mqtt::webAppMessage(*m_db, m_peers));
}

void MQTTInterface::publishBatterySourcesTopic() {
    publish(QString::fromLatin1(mqtt::TOPIC_BATTERY_SOURCES), mqtt::batterySourcesMessage(*m_db));
}

void MQTTInterface::onAlarmTimer() {
    if (m_connected)
        publish(QString::fromLatin1(mqtt::TOPIC_ALARM), mqtt::alarmMessage(*m_db, m_peers));
}

bool MQTTInterface::publishAlarmHistory() {
    unsigned int count = 0;
    m_db->getGyroHistoryFaultCount(count);
    if (count == 0) {
        m_alarmHistoryTimer.stop();
        return false;
    }
    QList<AppDatabase::OCCURED_ALARMS_T> history;
    m_host->getHistoryAlarms(history);
    publish(m_topics.alarmHistory, mqtt::alarmHistoryMessage(history, count));
    return true;
}

void MQTTInterface::publish(const QString& topic, const QJsonObject& message) {
    publish(topic, QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void MQTTInterface::publish(const QString& topic, const QByteArray& text) {
    // A message that cannot go out now is dropped: the next tick sends fresh values.
    m_service->publish(nullptr, topic, text, kQos, false);
}
