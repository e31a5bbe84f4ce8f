#include "ModbusServer.h"

#include "LogRateLimiter.h"
#include "ModbusRequest.h"

#include <QDebug>

#include <modbus.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

using VUZO::host::UniqueFd;

namespace {

constexpr int kListenBacklog = 10;
// After an accept failure other than "nothing to accept" (out of descriptors) the listener is left
// alone this long, so that a listener that stays readable cannot make the loop spin.
constexpr std::chrono::milliseconds kAcceptPause{1000};

VUZO::host::LogRateLimiter g_droppedClients;  // and other trouble a client can cause
VUZO::host::LogRateLimiter g_connections{10}; // a client may connect and hang up as often as it likes

void logConnection(const QString& line) {
    if (uint64_t heldBack = 0; g_connections.allow(heldBack))
        qInfo().noquote() << line + QString::fromStdString(VUZO::host::heldBackNote(heldBack));
}

QString describePeer(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return QStringLiteral("%1.%2").arg(QLatin1String(text)).arg(ntohs(address.sin_port));
}

} // namespace

struct ModbusServer::Client {
    UniqueFd fd;
    QString peer;
    std::array<uint8_t, ModbusRequest::MAX_ADU_LENGTH> buffer{};
    size_t buffered = 0;
    Clock::time_point lastActive;
    Clock::time_point partialSince; ///< when the first byte of the pending request came (buffered > 0)
};

ModbusServer::ModbusServer(Limits limits, RegisterSource registers)
    : m_limits(limits), m_registers(std::move(registers)), m_context(nullptr, modbus_free),
      m_mapping(nullptr, modbus_mapping_free) {}

ModbusServer::~ModbusServer() {
    for (const auto& client : m_clients)
        logConnection(QStringLiteral("Connection closed on socket %1").arg(client->fd.get()));
}

bool ModbusServer::listen(const QString& address, quint16 port, QString& error) {
    closeListener();
    const QByteArray ip = address.toLocal8Bit();
    m_context.reset(modbus_new_tcp(ip.constData(), port));
    if (!m_context) {
        error = QString::fromLocal8Bit(modbus_strerror(errno));
        return false;
    }
    // Exceptions are answered at once: libmodbus would otherwise wait out its response time-out first.
    modbus_set_response_timeout(m_context.get(), 0, 1);
    if (!m_mapping) {
        m_mapping.reset(modbus_mapping_new(0, 0, ModbusAlarmRegisters::REGISTER_COUNT, 0));
        if (!m_mapping) {
            error = QStringLiteral("Failed to allocate the mapping: %1")
                        .arg(QString::fromLocal8Bit(modbus_strerror(errno)));
            m_context.reset();
            return false;
        }
    }
    const int fd = modbus_tcp_listen(m_context.get(), kListenBacklog);
    if (fd < 0) {
        const int code = errno;
        error = QStringLiteral("Failed to create a socket: %1 %2")
                    .arg(code)
                    .arg(QString::fromLocal8Bit(modbus_strerror(code)));
        m_context.reset();
        return false;
    }
    m_listener.reset(fd);
    // Non-blocking: a client that goes between poll() and accept() must not stall the server.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return true;
}

void ModbusServer::closeListener() {
    m_listener.reset();
}

bool ModbusServer::serve(int wakeFd, int timeoutMs) {
    std::vector<pollfd> fds;
    fds.push_back({wakeFd, POLLIN, 0});
    const bool pollListener = m_listener.isValid() && Clock::now() >= m_acceptPausedUntil;
    fds.push_back({pollListener ? m_listener.get() : -1, POLLIN, 0});
    for (const auto& client : m_clients)
        fds.push_back({client->fd.get(), POLLIN, 0});

    const int waitFor = waitMs(timeoutMs);
    if (::poll(fds.data(), fds.size(), waitFor) < 0) {
        if (errno != EINTR) {
            // Out of memory or the like: said, and the wait kept, so the loop does not spin.
            if (uint64_t heldBack = 0; g_droppedClients.allow(heldBack))
                qWarning("Modbus server poll() failed: %s%s", std::strerror(errno),
                         VUZO::host::heldBackNote(heldBack).c_str());
            std::this_thread::sleep_for(std::chrono::milliseconds(waitFor));
        }
        return true;
    }
    if (fds[0].revents & POLLIN)
        return false;

    // Clients first, from the back, so that dropping one does not shift those still to be served.
    for (size_t i = m_clients.size(); i-- > 0;) {
        if (fds[i + 2].revents == 0)
            continue;
        if (!readFrom(*m_clients[i]))
            drop(i, nullptr);
    }
    if (fds[1].revents & POLLIN)
        acceptClients();
    dropHalfRequests();
    return true;
}

int ModbusServer::waitMs(int timeoutMs) const {
    auto wait = std::chrono::milliseconds(timeoutMs);
    const auto now = Clock::now();
    for (const auto& client : m_clients) {
        if (client->buffered == 0)
            continue;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(client->partialSince +
                                                                       m_limits.halfRequestTimeout - now);
        wait = std::clamp(left, std::chrono::milliseconds(0), wait);
    }
    if (m_listener.isValid() && m_acceptPausedUntil > now)
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(m_acceptPausedUntil - now));
    return int(wait.count());
}

void ModbusServer::acceptClients() {
    for (;;) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        UniqueFd fd(::accept4(m_listener.get(), reinterpret_cast<sockaddr*>(&address), &length,
                              SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (fd.isValid()) {
            admit(std::move(fd), describePeer(address));
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            if (uint64_t heldBack = 0; g_droppedClients.allow(heldBack))
                qWarning("Modbus server cannot accept a client: %s%s", std::strerror(errno),
                         VUZO::host::heldBackNote(heldBack).c_str());
            m_acceptPausedUntil = Clock::now() + kAcceptPause;
        }
        return;
    }
}

void ModbusServer::admit(UniqueFd fd, const QString& peer) {
    if (int(m_clients.size()) >= m_limits.maxClients) {
        const auto quietest =
            std::min_element(m_clients.begin(), m_clients.end(),
                             [](const auto& a, const auto& b) { return a->lastActive < b->lastActive; });
        drop(size_t(quietest - m_clients.begin()), "the client limit is reached and it was the quietest");
    }
    logConnection(QStringLiteral("New connection from %1 on socket %2").arg(peer).arg(fd.get()));
    auto client = std::make_unique<Client>();
    client->fd = std::move(fd);
    client->peer = peer;
    client->lastActive = Clock::now();
    m_clients.push_back(std::move(client));
}

bool ModbusServer::readFrom(Client& client) {
    const ssize_t got = ::recv(client.fd.get(), client.buffer.data() + client.buffered,
                               client.buffer.size() - client.buffered, 0);
    if (got == 0)
        return false;
    if (got < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    const auto now = Clock::now();
    if (client.buffered == 0)
        client.partialSince = now;
    client.buffered += size_t(got);
    client.lastActive = now;

    size_t used = 0;
    for (;;) {
        const auto verdict = ModbusRequest::examine(client.buffer.data() + used, client.buffered - used);
        if (verdict.status == ModbusRequest::Status::Incomplete)
            break;
        if (verdict.status == ModbusRequest::Status::Malformed) {
            if (uint64_t heldBack = 0; g_droppedClients.allow(heldBack))
                qWarning("Modbus client %s sent something other than a Modbus TCP request; dropped "
                         "%s",
                         qPrintable(client.peer), VUZO::host::heldBackNote(heldBack).c_str());
            return false;
        }
        const int exception = verdict.status == ModbusRequest::Status::Exception ? verdict.exception : 0;
        if (!answer(client, client.buffer.data() + used, verdict.length, exception))
            return false;
        used += size_t(verdict.length);
    }
    if (used > 0) {
        std::memmove(client.buffer.data(), client.buffer.data() + used, client.buffered - used);
        client.buffered -= used;
        client.partialSince = now;
    }
    return true;
}

bool ModbusServer::answer(Client& client, const uint8_t* request, int length, int exception) {
    // libmodbus reads a request in a buffer of the largest size; the rest stays zero.
    std::array<uint8_t, ModbusRequest::MAX_ADU_LENGTH> copy{};
    std::memcpy(copy.data(), request, size_t(length));
    const ModbusAlarmRegisters::Registers registers = m_registers();
    std::copy(registers.begin(), registers.end(), m_mapping->tab_registers);

    modbus_set_socket(m_context.get(), client.fd.get());
    const int sent = exception != 0
                         ? modbus_reply_exception(m_context.get(), copy.data(), unsigned(exception))
                         : modbus_reply(m_context.get(), copy.data(), length, m_mapping.get());
    modbus_set_socket(m_context.get(), -1);
    if (sent < 0) {
        if (uint64_t heldBack = 0; g_droppedClients.allow(heldBack))
            qWarning("Modbus client %s does not take its replies (%s); dropped%s", qPrintable(client.peer),
                     modbus_strerror(errno), VUZO::host::heldBackNote(heldBack).c_str());
        return false;
    }
    return true;
}

void ModbusServer::drop(size_t index, const char* reason) {
    const Client& client = *m_clients[index];
    logConnection(QStringLiteral("Connection closed on socket %1").arg(client.fd.get()) +
                  (reason ? QStringLiteral(": ") + QLatin1String(reason) : QString()));
    m_clients.erase(m_clients.begin() + std::ptrdiff_t(index));
}

void ModbusServer::dropHalfRequests() {
    const auto now = Clock::now();
    for (size_t i = m_clients.size(); i-- > 0;) {
        const Client& client = *m_clients[i];
        if (client.buffered > 0 && now - client.partialSince >= m_limits.halfRequestTimeout) {
            if (uint64_t heldBack = 0; g_droppedClients.allow(heldBack))
                qWarning("Modbus client %s left a request unfinished; dropped%s", qPrintable(client.peer),
                         VUZO::host::heldBackNote(heldBack).c_str());
            drop(i, "unfinished request");
        }
    }
}
