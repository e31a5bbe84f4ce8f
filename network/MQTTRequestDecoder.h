#pragma once
// Decoding of what clients publish to the display: request objects on the global and on the display's
// own request topic, the network object and the battery object. Topics and members are rows of tables
// walked in order; each member ends in one of the host's requests or a data model setter, and its effect
// shows in the next status or alarm message (nothing is answered).
//
// Bad input changes nothing: a payload over 64 KiB or one that is not a JSON object is dropped, a member
// of the wrong JSON type or out of its range is ignored, each with a rate-limited log line. The debug lines
// that trace good messages pass at a limited rate too (a message's lines together).
//
// Threads: GUI thread only (the host's requests are the controller's).

#include "LogRateLimiter.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>

class AppDatabase;
class NetworkHost;
class QJsonObject;
class QJsonValue;

class MQTTRequestDecoder {
public:
    static constexpr int MAX_PAYLOAD_BYTES = 64 * 1024;
    /// The status periods (ms) a client may ask for.
    static constexpr int MIN_STATUS_PERIOD_MS = 100;
    static constexpr int MAX_STATUS_PERIOD_MS = 10000;
    /// The display's languages are 0 (English) to 6.
    static constexpr int LAST_LANGUAGE = 6;

    /// What requests ask of the interface that publishes.
    struct Publisher {
        std::function<void(int periodMs)> setStatusPeriod;
        std::function<void()> publishAlarmHistory;
    };

    MQTTRequestDecoder(NetworkHost& host, const QString& ownRequestTopic, Publisher publisher);

    /// Routes one message by its exact topic; messages on other topics are ignored.
    void decodeMsg(const QString& topic, const QByteArray& payload);

private:
    struct TopicRoute {
        QString topic;
        void (MQTTRequestDecoder::*decode)(const QJsonObject&);
    };
    struct MemberRow;

    /// Walks a member table over one object; own-topic rows only when it came on the own request topic.
    void decodeMembers(const MemberRow* rows, size_t count, const QJsonObject& object, bool isOwnTopic);

    void decodeGlobalRequest(const QJsonObject& request);
    void decodeOwnRequest(const QJsonObject& request);
    void decodeMsgRequest(const QJsonObject& request, bool isGlobal);
    void decodeNetworkConfigRequest(const QJsonObject& request);
    void decodeBattConfigRequest(const QJsonObject& request);

    // Actions with more to them than one request.
    void decodeMsgRequestPower(int value);
    void decodeResetAlarm(int value);
    void decodeMsgRequestStabilize(int value);
    void decodeMsgRequestClearActiveFault(int value);
    void clearReminders();

    /// A log line about bad input, rate-limited.
    void reject(const QString& what);

    NetworkHost& m_host;
    AppDatabase& m_db;
    Publisher m_publisher;
    std::array<TopicRoute, 4> m_routes;
    VUZO::host::LogRateLimiter m_rejectLog;
    bool m_traced = true; ///< the current message's debug lines pass
    VUZO::host::LogRateLimiter m_traceLog{10};
};
