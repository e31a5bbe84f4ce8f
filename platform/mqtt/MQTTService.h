#pragma once
// A thin MQTT client (libmosquitto) that runs the client's network loop in a thread of its own and
// turns the library's callbacks into Qt signals, all emitted in that thread. It knows nothing of
// topics or payloads. Operations may be called from any thread while the loop runs.
//
// The loop waits for the first connect() before its first pass, so the first connection is not
// delayed. A lost connection is retried after the reconnect delay (10 s) with the last connect()'s
// host, port and keep-alive, without limit; stop() ends that pause at once. After disconnect() the
// loop stays idle until the next connect(). Topics are UTF-8 both ways.

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

struct mosquitto;
struct mosquitto_message;

namespace VUZO {

class MQTTService : public QThread {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultReconnectDelay{10000};

    /// Creates the client; an empty id lets the library choose one. When the client cannot be
    /// created, every operation fails and the thread, when started, ends at once.
    MQTTService(QObject* parent, const QString& clientId, bool cleanSession);
    ~MQTTService() override;

    /// Ends the loop (also during a reconnect pause), waits for the thread and destroys the client.
    /// Does nothing when already stopped.
    void stop();

    /// Connects to the broker (blocking for the TCP connect); the acknowledgement arrives later as
    /// onConnectStateChanged. The loop keeps retrying these parameters even when this fails.
    bool connect(const QString& host, int port, int keepAliveSeconds);
    /// Disconnects; no reconnection is attempted until the next connect().
    bool disconnect();
    /// True from a successful connection acknowledgement until a failed one or a disconnection.
    bool isConnected() const { return m_connected.load(); }

    /// The message id is written through `messageId` when it is not null.
    bool subscribe(int* messageId, const QString& topic, int qos);
    bool unsubscribe(int* messageId, const char* topic);
    bool publish(int* messageId, const QString& topic, const QByteArray& payload, int qos, bool retain);
    /// Credentials for the next connect().
    bool setUsernamePassword(const QString& userName, const QString& password);

    /// The pause between a failed loop pass and the reconnection attempt.
    void setReconnectDelay(std::chrono::milliseconds delay);

signals:
    void onConnectStateChanged(bool isConnected);
    void onSubscribe(qint32 messageId);
    void onUnsubscribe(qint32 messageId);
    void onPublish(qint32 messageId);
    void onMessage(qint32 messageId, QString topic, QByteArray payload, qint32 qos, bool isRetained);
    void onLog(qint32 level, QString str);
    /// Kept for receivers that watch it; no library event leads to it.
    void onError();

protected:
    void run() override;

private:
    enum class LoopState { Idle, Wanted, FreshConnect };

    static void initialise();
    static void handleConnect(mosquitto* client, void* self, int result);
    static void handleDisconnect(mosquitto* client, void* self, int result);
    static void handlePublish(mosquitto* client, void* self, int messageId);
    static void handleMessage(mosquitto* client, void* self, const mosquitto_message* message);
    static void handleSubscribe(mosquitto* client, void* self, int messageId, int qosCount,
                                const int* granted);
    static void handleUnsubscribe(mosquitto* client, void* self, int messageId);
    static void handleLog(mosquitto* client, void* self, int level, const char* text);

    /// Waits until a connection is wanted; false when stopping.
    bool waitUntilWanted();
    /// Waits the reconnect delay; true when the loop should now reconnect itself, false when it
    /// should not (stopping, disconnected, or a connect() came in meanwhile).
    bool pauseBeforeReconnect();
    void setConnected(bool connected);

    static std::once_flag m_isInitialised;

    std::atomic<bool> m_running{false};
    mosquitto* m_client = nullptr;
    std::atomic<bool> m_connected{false};

    std::mutex m_stateMutex; ///< guards m_loopState and m_reconnectDelay; wakes the loop
    std::condition_variable m_wake;
    LoopState m_loopState = LoopState::Idle;
    std::chrono::milliseconds m_reconnectDelay = DefaultReconnectDelay;
    std::mutex m_connectionMutex; ///< keeps connect and reconnect apart from a loop pass
};

} // namespace VUZO
