#pragma once
// A thin MQTT client (libmosquitto) that runs the client's network loop in a thread of its own and
// turns the library's callbacks into Qt signals. It knows nothing of topics or payloads. Operations
// may be called from any thread while the loop runs.
//
// Writes are made by the thread that asks for them: publish(), subscribe(), connect() and
// disconnect() put their packet on the socket before they return (the library's unthreaded mode,
// with every library call made under one lock), so a publication costs the loop thread nothing. The
// loop thread sleeps until the broker sends something, a write could not be finished at once, an
// operation wakes it, or the keep-alive needs a look (a quarter of the keep-alive period, 1 s at
// least): an idle connection costs a wake-up every 30 s with the program's 120 s keep-alive, however
// much is published.
//
// Signals: the broker's answers and messages, connection changes and the loop's log lines are
// emitted in the loop thread. onPublish of a QoS 0 message, the disconnection that disconnect()
// finishes and log lines of a write made by another thread come queued, in the thread this object
// lives in, so a slot never runs inside publish() or disconnect().
//
// The loop waits for the first connect() before its first pass, so the first connection is not
// delayed. A lost connection is retried after the reconnect delay (10 s) with the last connect()'s
// host, port and keep-alive, without limit; stop() ends that pause at once. After disconnect() the
// loop stays idle until the next connect(). Topics are UTF-8 both ways.

#include "UniqueFd.h"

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
    /// Sends the DISCONNECT; no reconnection is attempted until the next connect().
    bool disconnect();
    /// True from a successful connection acknowledgement until a failed one or a disconnection.
    bool isConnected() const { return m_connected.load(); }

    /// The message id is written through `messageId` when it is not null. False when the packet could
    /// not be made or the client has no connection (nothing is kept for a later connection).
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

    /// One wait for the socket and the library's work after it; a library result (not MOSQ_ERR_SUCCESS
    /// when the connection is gone).
    int loopPass();
    /// Makes a loop pass that waits for the socket look again at once.
    void wakeLoop();
    /// Runs a library call that makes a packet (written at once as far as the socket takes it); true
    /// on the library's success.
    template <typename Call> bool write(Call call);
    /// Emits at once in the loop thread, queued in this object's thread from any other.
    template <typename Emit> void emitFromLibrary(Emit emitSignal);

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

    std::mutex m_stateMutex; ///< guards m_loopState and m_reconnectDelay; wakes the loop when idle
    std::condition_variable m_wake;
    LoopState m_loopState = LoopState::Idle;
    std::chrono::milliseconds m_reconnectDelay = DefaultReconnectDelay;
    /// Held around every library call on the connection, so that a write, a loop pass and a
    /// (re)connection never meet. Never held while the loop waits. Recursive: a slot called directly
    /// by the loop may publish.
    std::recursive_mutex m_connectionMutex;
    host::UniqueFd m_wakeFd;                 ///< eventfd that ends the loop's wait for the socket
    std::atomic<int> m_housekeepingMs{1000}; ///< longest wait for the socket, from the keep-alive
};

} // namespace VUZO
