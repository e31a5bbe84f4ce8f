#pragma once
// The display's JSON face on its own MQTT broker. It publishes the gyro's and the display's state for
// the web app: status (every 250 ms, or the period a client asks for), roll (every 100 ms), the peer
// displays with the network settings, the web-app facts and the battery sources (every 2 s), the active
// alarms of this display and its peers (every 5 s and at once on a change) and the alarm history (at
// once and then every 5 s while there is one). It subscribes to the request topics whenever its broker
// connection comes up and hands what arrives to its request decoder.
//
// Publications are compact JSON objects with their keys in ascending order, QoS 0, not retained. While
// the broker connection is down nothing is built and nothing is queued; the client reconnects by itself.
//
// Threads: everything here runs in the GUI thread; the client's signals arrive queued from its loop, and
// its messages through a bounded inbox (MQTTInbox), which drops what a flood brings beyond it.

#include "DatabaseService.h"
#include "MQTTInbox.h"
#include "MQTTRequestDecoder.h"
#include "MQTTService.h"
#include "MQTTTopics.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class AppDatabase;
class MQTTPeerView;
class NetworkHost;
class QJsonObject;

class MQTTInterface : public QObject {
    Q_OBJECT

public:
    /// How often each publication repeats; the defaults are the device's.
    struct Periods {
        std::chrono::milliseconds status{250}; ///< until a client asks for another
        std::chrono::milliseconds roll{100};
        std::chrono::milliseconds gyros{2000}; ///< peer displays, network settings, web app, battery sources
        std::chrono::milliseconds alarm{5000};
        std::chrono::milliseconds alarmHistory{5000};
    };

    /// Where the broker is, and the periods. The device's broker listens on 127.0.0.1:1883.
    struct Options {
        QString host = QStringLiteral("127.0.0.1");
        int port = 1883;
        int keepAliveSeconds = 120;
        std::chrono::milliseconds reconnectDelay = VUZO::MQTTService::DefaultReconnectDelay;
        Periods periods;
    };

    /// `peers` (may be null: no peers heard) must outlive this object.
    MQTTInterface(NetworkHost* host, const MQTTPeerView* peers, const Options& options,
                  QObject* parent = nullptr);
    ~MQTTInterface() override;

    /// Takes the topics from the data model, starts the client and its first connection, then the
    /// timers. False when the first connection attempt failed; the client keeps trying.
    bool start();
    /// Stops the timers and the client (joining its thread); nothing is published afterwards.
    bool stop();

    /// The periods the timers run with now (the status one as a client may have asked for it).
    Periods periods() const;

    void publishBoatRoll();
    void publishSettingsTopic();
    void publishWebAppTopic();
    void publishBatterySourcesTopic();

private:
    void onConnectStateChanged(bool isConnected);
    void onDatabaseNotify(const QString& id, VUZO::DatabaseService::NOTIFYREASON_T reason);
    void onStatusTimer();
    void onGyrosTimer();
    void onAlarmTimer();
    /// Publishes the history when there is one (true), else stops its timer.
    bool publishAlarmHistory();
    /// Publishes the history now and every 5 s while there is one; stops that when there is none.
    void checkAlarmHistory();
    void publish(const QString& topic, const QJsonObject& message);
    void publish(const QString& topic, const QByteArray& text);

    NetworkHost* m_host;
    AppDatabase* m_db;
    const MQTTPeerView* m_peers;
    Options m_options;
    VUZO::MQTTService* m_service;
    mqtt::DisplayTopics m_topics;
    std::optional<MQTTRequestDecoder> m_decoder; ///< from start(), when the own request topic is known
    MQTTInbox m_inbox;                           ///< received messages, for the decoder

    QTimer m_statusTimer;
    QTimer m_rollTimer;
    QTimer m_gyrosTimer;
    QTimer m_alarmTimer;
    QTimer m_alarmHistoryTimer;
    QList<QMetaObject::Connection> m_connections; ///< made by start(), undone by stop()
    bool m_started = false;
    /// The connection as this thread has seen it come up: nothing goes out before the subscriptions and
    /// the history that the connection's handler sends.
    bool m_connected = false;
};
