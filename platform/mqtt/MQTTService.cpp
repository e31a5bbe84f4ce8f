#include "MQTTService.h"

#include <mosquitto.h>

namespace VUZO {

namespace {
constexpr int LoopPassTimeoutMs = 100;
constexpr int LoopPassMaxPackets = 1;

MQTTService* service(void* self) {
    return static_cast<MQTTService*>(self);
}
} // namespace

std::once_flag MQTTService::m_isInitialised;

void MQTTService::initialise() {
    // Never undone: other clients of the process may still use the library at exit.
    std::call_once(m_isInitialised, [] { mosquitto_lib_init(); });
}

MQTTService::MQTTService(QObject* parent, const QString& clientId, bool cleanSession) : QThread(parent) {
    initialise();
    const QByteArray id = clientId.toUtf8();
    m_client = mosquitto_new(clientId.isEmpty() ? nullptr : id.constData(), cleanSession, this);
    if (!m_client)
        return;
    // Other threads queue publications and subscriptions; this thread's loop does the network work.
    mosquitto_threaded_set(m_client, true);
    mosquitto_connect_callback_set(m_client, &MQTTService::handleConnect);
    mosquitto_disconnect_callback_set(m_client, &MQTTService::handleDisconnect);
    mosquitto_publish_callback_set(m_client, &MQTTService::handlePublish);
    mosquitto_message_callback_set(m_client, &MQTTService::handleMessage);
    mosquitto_subscribe_callback_set(m_client, &MQTTService::handleSubscribe);
    mosquitto_unsubscribe_callback_set(m_client, &MQTTService::handleUnsubscribe);
    mosquitto_log_callback_set(m_client, &MQTTService::handleLog);
    m_running = true;
}

MQTTService::~MQTTService() {
    stop();
}

void MQTTService::stop() {
    m_running = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_loopState = LoopState::Idle;
    }
    m_wake.notify_all();
    // From a slot called directly by the loop: the loop ends after this pass; the owner's next
    // stop() or the destructor destroys the client.
    if (QThread::currentThread() == this)
        return;
    // Also when the client was never created: the thread may still be on its way out.
    wait();
    if (m_client) {
        mosquitto_destroy(m_client);
        m_client = nullptr;
    }
    m_connected = false;
}

bool MQTTService::connect(const QString& host, int port, int keepAliveSeconds) {
    if (!m_client || !m_running)
        return false;
    int result = MOSQ_ERR_UNKNOWN;
    {
        std::lock_guard<std::mutex> connection(m_connectionMutex);
        result = mosquitto_connect(m_client, host.toUtf8().constData(), port, keepAliveSeconds);
    }
    if (result == MOSQ_ERR_INVAL) // bad arguments: the library kept nothing to retry
        return false;
    {
        // The library keeps the parameters, so the loop can retry them even after a failure here.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_loopState = LoopState::FreshConnect;
    }
    m_wake.notify_all();
    return result == MOSQ_ERR_SUCCESS;
}

bool MQTTService::disconnect() {
    if (!m_client)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_loopState = LoopState::Idle;
    }
    m_wake.notify_all();
    return mosquitto_disconnect(m_client) == MOSQ_ERR_SUCCESS;
}

bool MQTTService::subscribe(int* messageId, const QString& topic, int qos) {
    if (!m_client)
        return false;
    return mosquitto_subscribe(m_client, messageId, topic.toUtf8().constData(), qos) == MOSQ_ERR_SUCCESS;
}

bool MQTTService::unsubscribe(int* messageId, const char* topic) {
    if (!m_client || !topic)
        return false;
    return mosquitto_unsubscribe(m_client, messageId, topic) == MOSQ_ERR_SUCCESS;
}

bool MQTTService::publish(int* messageId, const QString& topic, const QByteArray& payload, int qos,
                          bool retain) {
    if (!m_client)
        return false;
    return mosquitto_publish(m_client, messageId, topic.toUtf8().constData(), payload.size(),
                             payload.constData(), qos, retain) == MOSQ_ERR_SUCCESS;
}

bool MQTTService::setUsernamePassword(const QString& userName, const QString& password) {
    if (!m_client)
        return false;
    return mosquitto_username_pw_set(m_client, userName.toUtf8().constData(),
                                     password.toUtf8().constData()) == MOSQ_ERR_SUCCESS;
}

void MQTTService::setReconnectDelay(std::chrono::milliseconds delay) {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_reconnectDelay = delay;
}

void MQTTService::run() {
    // No pass before the first connect(): a pass without a connection fails and would cost a pause.
    if (!waitUntilWanted())
        return;
    while (m_running) {
        int result = MOSQ_ERR_SUCCESS;
        {
            std::lock_guard<std::mutex> connection(m_connectionMutex);
            result = mosquitto_loop(m_client, LoopPassTimeoutMs, LoopPassMaxPackets);
        }
        // Passes go on while the socket is open, also after disconnect(): in threaded mode the
        // loop is what writes the queued DISCONNECT packet.
        if (result == MOSQ_ERR_SUCCESS)
            continue;
        if (!pauseBeforeReconnect()) {
            if (!waitUntilWanted())
                return;
            continue;
        }
        std::lock_guard<std::mutex> connection(m_connectionMutex);
        // A failed attempt shows as the next pass failing, which leads to the next pause.
        mosquitto_reconnect(m_client);
    }
}

bool MQTTService::waitUntilWanted() {
    std::unique_lock<std::mutex> lock(m_stateMutex);
    m_wake.wait(lock, [this] { return !m_running || m_loopState != LoopState::Idle; });
    if (m_loopState == LoopState::FreshConnect)
        m_loopState = LoopState::Wanted;
    return m_running;
}

bool MQTTService::pauseBeforeReconnect() {
    std::unique_lock<std::mutex> lock(m_stateMutex);
    if (m_loopState != LoopState::Wanted)
        return false;
    const bool interrupted = m_wake.wait_for(
        lock, m_reconnectDelay, [this] { return !m_running || m_loopState != LoopState::Wanted; });
    return !interrupted;
}

void MQTTService::setConnected(bool connected) {
    m_connected = connected;
    emit onConnectStateChanged(connected);
}

void MQTTService::handleConnect(mosquitto*, void* self, int result) {
    service(self)->setConnected(result == 0);
}

void MQTTService::handleDisconnect(mosquitto*, void* self, int) {
    service(self)->setConnected(false);
}

void MQTTService::handlePublish(mosquitto*, void* self, int messageId) {
    emit service(self)->onPublish(messageId);
}

void MQTTService::handleMessage(mosquitto*, void* self, const mosquitto_message* message) {
    const QByteArray payload(static_cast<const char*>(message->payload), message->payloadlen);
    emit service(self)->onMessage(message->mid, QString::fromUtf8(message->topic), payload, message->qos,
                                  message->retain);
}

void MQTTService::handleSubscribe(mosquitto*, void* self, int messageId, int, const int*) {
    emit service(self)->onSubscribe(messageId);
}

void MQTTService::handleUnsubscribe(mosquitto*, void* self, int messageId) {
    emit service(self)->onUnsubscribe(messageId);
}

void MQTTService::handleLog(mosquitto*, void* self, int level, const char* text) {
    emit service(self)->onLog(level, QString::fromUtf8(text));
}

} // namespace VUZO
