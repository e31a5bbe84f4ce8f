#include "MQTTService.h"

#include <QMetaMethod>

#include <mosquitto.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>

namespace VUZO {

namespace {
constexpr int LoopPassMaxPackets = 1; // the library ignores it, and asks for 1
// The library sends its keep-alive ping once the connection has been quiet for a keep-alive period,
// and gives up when the answer has not come a period later; it does both only when the loop looks.
// A look every quarter period sends a ping at most a quarter late, well inside the period and a half
// that the broker waits, and at least once a second, as the library itself would look.
constexpr int MinHousekeepingMs = 1000;
constexpr int NoKeepAliveHousekeepingMs = 60000;

int housekeepingMs(int keepAliveSeconds) {
    if (keepAliveSeconds <= 0)
        return NoKeepAliveHousekeepingMs;
    return std::max(MinHousekeepingMs, keepAliveSeconds * 1000 / 4);
}

MQTTService* service(void* self) {
    return static_cast<MQTTService*>(self);
}
} // namespace

std::once_flag MQTTService::m_isInitialised;

void MQTTService::initialise() {
    // Never undone: other clients of the process may still use the library at exit.
    std::call_once(m_isInitialised, [] { mosquitto_lib_init(); });
}

MQTTService::MQTTService(QObject* parent, const QString& clientId, bool cleanSession)
    : QThread(parent), m_wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    initialise();
    const QByteArray id = clientId.toUtf8();
    m_client = mosquitto_new(clientId.isEmpty() ? nullptr : id.constData(), cleanSession, this);
    if (!m_client)
        return;
    if (!m_wakeFd.isValid()) {
        // Without it nothing could end the loop's wait: the client is not usable.
        mosquitto_destroy(m_client);
        m_client = nullptr;
        return;
    }
    // Unthreaded mode: a call that makes a packet writes it at once, in the caller's thread (under
    // m_connectionMutex), instead of leaving it for the loop thread.
    mosquitto_threaded_set(m_client, false);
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
    wakeLoop();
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
        std::lock_guard<std::recursive_mutex> connection(m_connectionMutex);
        result = mosquitto_connect(m_client, host.toUtf8().constData(), port, keepAliveSeconds);
    }
    if (result == MOSQ_ERR_INVAL) // bad arguments: the library kept nothing to retry
        return false;
    m_housekeepingMs = housekeepingMs(keepAliveSeconds);
    {
        // The library keeps the parameters, so the loop can retry them even after a failure here.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_loopState = LoopState::FreshConnect;
    }
    // Also a loop waiting on the connection this one replaced.
    wakeLoop();
    return result == MOSQ_ERR_SUCCESS;
}

bool MQTTService::disconnect() {
    if (!m_client)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_loopState = LoopState::Idle;
    }
    // The library closes the socket as soon as the DISCONNECT is written, here or in the loop:
    // the loop must not sleep on it.
    const bool sent = write([this] { return mosquitto_disconnect(m_client); });
    wakeLoop();
    return sent;
}

bool MQTTService::subscribe(int* messageId, const QString& topic, int qos) {
    if (!m_client)
        return false;
    const QByteArray utf8 = topic.toUtf8();
    return write([&] { return mosquitto_subscribe(m_client, messageId, utf8.constData(), qos); });
}

bool MQTTService::unsubscribe(int* messageId, const char* topic) {
    if (!m_client || !topic)
        return false;
    return write([&] { return mosquitto_unsubscribe(m_client, messageId, topic); });
}

bool MQTTService::publish(int* messageId, const QString& topic, const QByteArray& payload, int qos,
                          bool retain) {
    if (!m_client)
        return false;
    const QByteArray utf8 = topic.toUtf8();
    return write([&] {
        return mosquitto_publish(m_client, messageId, utf8.constData(), payload.size(), payload.constData(),
                                 qos, retain);
    });
}

template <typename Call> bool MQTTService::write(Call call) {
    int result = MOSQ_ERR_UNKNOWN;
    bool leftOver = false;
    {
        std::lock_guard<std::recursive_mutex> connection(m_connectionMutex);
        result = call();
        // What the socket did not take at once (or what a slot called by the loop made, which the
        // library keeps for the loop) is written by the loop as soon as the socket takes it.
        leftOver = mosquitto_want_write(m_client);
    }
    if (leftOver && QThread::currentThread() != this)
        wakeLoop();
    return result == MOSQ_ERR_SUCCESS;
}

bool MQTTService::setUsernamePassword(const QString& userName, const QString& password) {
    if (!m_client)
        return false;
    std::lock_guard<std::recursive_mutex> connection(m_connectionMutex);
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
        // Passes go on while the socket is open, also after disconnect(), until the broker has
        // closed the connection.
        if (loopPass() == MOSQ_ERR_SUCCESS)
            continue;
        if (!pauseBeforeReconnect()) {
            if (!waitUntilWanted())
                return;
            continue;
        }
        std::lock_guard<std::recursive_mutex> connection(m_connectionMutex);
        // A failed attempt shows as the next pass failing, which leads to the next pause.
        mosquitto_reconnect(m_client);
    }
}

int MQTTService::loopPass() {
    int socket = -1;
    bool wantWrite = false;
    {
        std::lock_guard<std::recursive_mutex> connection(m_connectionMutex);
        socket = mosquitto_socket(m_client);
        if (socket < 0)
            return MOSQ_ERR_NO_CONN;
        wantWrite = mosquitto_want_write(m_client);
    }
    pollfd fds[2] = {{socket, short(POLLIN | (wantWrite ? POLLOUT : 0)), 0}, {m_wakeFd.get(), POLLIN, 0}};
    if (::poll(fds, 2, m_housekeepingMs.load()) < 0 && errno != EINTR)
        return MOSQ_ERR_ERRNO;
    if (fds[1].revents & POLLIN) {
        uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t n = ::read(m_wakeFd.get(), &wakes, sizeof wakes);
    }
    if (!m_running)
        return MOSQ_ERR_SUCCESS;
    std::lock_guard<std::recursive_mutex> connection(m_connectionMutex);
    // connect() replaced the connection meanwhile: what the wait saw was the old one's.
    if (mosquitto_socket(m_client) != socket)
        return MOSQ_ERR_SUCCESS;
    int result = MOSQ_ERR_SUCCESS;
    if (fds[0].revents & (POLLIN | POLLERR | POLLHUP))
        result = mosquitto_loop_read(m_client, LoopPassMaxPackets);
    if (result == MOSQ_ERR_SUCCESS && mosquitto_want_write(m_client))
        result = mosquitto_loop_write(m_client, LoopPassMaxPackets);
    if (result == MOSQ_ERR_SUCCESS)
        result = mosquitto_loop_misc(m_client);
    return result;
}

void MQTTService::wakeLoop() {
    m_wake.notify_all();
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_wakeFd.get(), &one, sizeof one);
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

template <typename Emit> void MQTTService::emitFromLibrary(Emit emitSignal) {
    if (QThread::currentThread() == this)
        emitSignal();
    else // a write made by the caller's thread, inside publish() or disconnect() and under the connection
         // lock
        QMetaObject::invokeMethod(this, emitSignal, Qt::QueuedConnection);
}

void MQTTService::setConnected(bool connected) {
    m_connected = connected;
    // A disconnection may be finished by disconnect() itself, in the caller's thread.
    emitFromLibrary([this, connected] { emit onConnectStateChanged(connected); });
}

void MQTTService::handleConnect(mosquitto*, void* self, int result) {
    service(self)->setConnected(result == 0);
}

void MQTTService::handleDisconnect(mosquitto*, void* self, int) {
    service(self)->setConnected(false);
}

void MQTTService::handlePublish(mosquitto*, void* self, int messageId) {
    MQTTService* client = service(self);
    if (client->isSignalConnected(QMetaMethod::fromSignal(&MQTTService::onPublish)))
        client->emitFromLibrary([client, messageId] { emit client->onPublish(messageId); });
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
    MQTTService* client = service(self);
    // The library logs every packet it sends: no text is made for nobody.
    if (client->isSignalConnected(QMetaMethod::fromSignal(&MQTTService::onLog)))
        client->emitFromLibrary(
            [client, level, line = QString::fromUtf8(text)] { emit client->onLog(level, line); });
}

} // namespace VUZO
