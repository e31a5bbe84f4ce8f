#include "HttpListener.h"

#include "HttpRequest.h"
#include "HttpRequestHandler.h"
#include "HttpResponse.h"
#include "HttpSettings.h"
#include "LingeringClose.h"
#include "LogRateLimiter.h"
#include "OwedRequests.h"

#include <QDebug>
#include <QSettings>

#include <microhttpd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>

namespace {

// libmicrohttpd keeps a request's line and headers in a per-connection pool; headers beyond it get 431.
constexpr qint64 kMinConnectionMemory = 32 * 1024;
constexpr qint64 kMaxConnectionMemory = 256 * 1024;
constexpr qint64 kResponseHeaderRoom = 16 * 1024;

VUZO::host::LogRateLimiter g_refused;
VUZO::host::LogRateLimiter g_libraryLines;
VUZO::host::LogRateLimiter g_late;
VUZO::host::LogRateLimiter g_madeRoom;
VUZO::host::LogRateLimiter g_crowded;

void logLibraryLine(void*, const char* format, va_list args) {
    char line[512];
    std::vsnprintf(line, sizeof line, format, args);
    QByteArray text(line);
    if (uint64_t heldBack = 0; g_libraryLines.allow(heldBack))
        qWarning("HTTP server: %s%s", text.trimmed().constData(), VUZO::host::heldBackNote(heldBack).c_str());
}

MHD_Result addHeaderSize(void* total, MHD_ValueKind, const char* key, const char* value) {
    *static_cast<qint64*>(total) += qint64(qstrlen(key) + qstrlen(value) + 4); // "key: value\r\n"
    return MHD_YES;
}

MHD_Result addCookie(void* cookies, MHD_ValueKind, const char* key, const char* value) {
    static_cast<QMap<QByteArray, QByteArray>*>(cookies)->insert(key, value ? value : "");
    return MHD_YES;
}

// A client's IPv4 address as text ("?" for anything else).
std::string addressText(const sockaddr* address) {
    char text[INET_ADDRSTRLEN] = "?";
    if (address && address->sa_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    return text;
}

std::string clientAddress(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    return addressText(info ? info->client_addr : nullptr);
}

void logEnded(const std::string& peer, OwedRequests::Ending why, int seconds) {
    uint64_t heldBack = 0;
    if (why == OwedRequests::Ending::Late && g_late.allow(heldBack))
        qWarning("HTTP client %s sent no complete request within %d s: connection closed%s", peer.c_str(),
                 seconds, VUZO::host::heldBackNote(heldBack).c_str());
    if (why == OwedRequests::Ending::MadeRoom && g_madeRoom.allow(heldBack))
        qWarning("HTTP client %s owed the most requests while every connection was taken and another "
                 "waited: its oldest connection closed to make room%s",
                 peer.c_str(), VUZO::host::heldBackNote(heldBack).c_str());
}

void freeBody(void* body) {
    delete static_cast<QByteArray*>(body);
}

MHD_Result send(MHD_Connection* connection, HttpResponse& response) {
    MHD_Response* reply = nullptr;
    if (response.hasFile()) {
        const quint64 size = response.fileSize();
        VUZO::host::UniqueFd file = response.takeFile();
        reply = MHD_create_response_from_fd(size_t(size), file.get());
        if (reply)
            file.release(); // the reply closes it
    } else {
        // The reply keeps a shared copy of the body (a cached file is not copied); it only reads it.
        auto* body = new QByteArray(response.getBody());
        reply = MHD_create_response_from_buffer_with_free_callback_cls(
            size_t(body->size()), const_cast<char*>(body->constData()), freeBody, body);
        if (!reply)
            delete body;
    }
    if (!reply)
        return MHD_NO;
    for (const HttpResponse::Header& header : response.getHeaders())
        MHD_add_response_header(reply, header.first.constData(), header.second.constData());
    for (const QByteArray& cookie : response.getCookies())
        MHD_add_response_header(reply, MHD_HTTP_HEADER_SET_COOKIE, cookie.constData());
    MHD_add_response_header(reply, "X-Content-Type-Options", "nosniff");
    const int status = response.getStatusCode();
    const MHD_Result queued =
        MHD_queue_response(connection, status >= 100 && status <= 999 ? unsigned(status) : 500u, reply);
    MHD_destroy_response(reply);
    return queued;
}

HttpResponse refusal(int status, const QByteArray& text, const QByteArray& target) {
    if (uint64_t heldBack = 0; g_refused.allow(heldBack))
        qWarning("HTTP request for %s refused: %s%s", target.left(200).constData(), text.constData(),
                 VUZO::host::heldBackNote(heldBack).c_str());
    HttpResponse response;
    response.setStatus(status, text);
    response.setHeader("Content-Type", "text/plain; charset=UTF-8");
    response.setHeader("Connection", "close");
    response.write(QByteArray::number(status) + ' ' + text, true);
    return response;
}

} // namespace

// One request on its way through libmicrohttpd's calls.
struct HttpListener::Request {
    QByteArray target; ///< the request target as sent (still percent-encoded)
    qint64 size = 0;   ///< request line and headers, then the body as it arrives
    bool started = false;
    bool tooLarge = false;  ///< a body of unannounced length went beyond the limit
    bool keepsOpen = false; ///< the connection stays open for another request once this one is answered
};

namespace {

// Whether a client asks to keep its connection for another request: HTTP/1.1 unless it says "close",
// HTTP/1.0 only when it says "keep-alive".
bool keepsConnection(MHD_Connection* connection, const char* version) {
    const QByteArray said =
        QByteArray(MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONNECTION))
            .toLower();
    if (qstrcmp(version, MHD_HTTP_VERSION_1_1) == 0)
        return !said.contains("close");
    return said.contains("keep-alive");
}

} // namespace

struct HttpListenerCallbacks {
    static MHD_Result onAccept(void* cls, const sockaddr* address, socklen_t) {
        const std::string peer = addressText(address);
        if (static_cast<HttpListener*>(cls)->m_owed->admits(peer))
            return MHD_YES;
        if (uint64_t heldBack = 0; g_crowded.allow(heldBack))
            qWarning("HTTP client %s owes %d requests already: another connection refused%s", peer.c_str(),
                     static_cast<HttpListener*>(cls)->m_maxConnectionsPerAddress,
                     VUZO::host::heldBackNote(heldBack).c_str());
        return MHD_NO;
    }

    static void* onUri(void*, const char* uri, MHD_Connection*) {
        auto* request = new HttpListener::Request;
        request->target = uri;
        return request;
    }

    static void onCompleted(void* cls, MHD_Connection* connection, void** state,
                            MHD_RequestTerminationCode code) {
        auto* request = static_cast<HttpListener::Request*>(*state);
        // A connection kept open owes its next request within the time-out too; one that closes owes
        // nothing (libmicrohttpd may say so only some time later).
        if (request && request->keepsOpen && code == MHD_REQUEST_TERMINATED_COMPLETED_OK)
            static_cast<HttpListener*>(cls)->m_owed->ended(connection);
        delete request;
        *state = nullptr;
    }

    // libmicrohttpd closes the socket right after CLOSED, unread bytes or not; the lingering close keeps
    // a descriptor of its own, so the connection stays open until it is done.
    static void onConnection(void* cls, MHD_Connection* connection, void**,
                             MHD_ConnectionNotificationCode code) {
        auto* listener = static_cast<HttpListener*>(cls);
        const MHD_ConnectionInfo* info =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            if (info)
                listener->m_owed->opened(connection, info->connect_fd, clientAddress(connection));
            return;
        }
        listener->m_owed->closed(connection);
        if (!info)
            return;
        VUZO::host::UniqueFd socket(::fcntl(info->connect_fd, F_DUPFD_CLOEXEC, 0));
        if (socket.isValid())
            listener->m_lingering->close(std::move(socket));
    }

    // Queues the answer: the request is no longer owed. An answer that closes the connection ends it.
    static MHD_Result answer(HttpListener* listener, MHD_Connection* connection,
                             HttpListener::Request& request, HttpResponse response) {
        for (const HttpResponse::Header& header : response.getHeaders())
            if (header.first.toLower() == "connection" && header.second.toLower().contains("close"))
                request.keepsOpen = false;
        listener->m_owed->answered(connection);
        return send(connection, response);
    }

    static MHD_Result onRequest(void* cls, MHD_Connection* connection, const char* url, const char* method,
                                const char* version, const char* upload, size_t* uploadSize, void** state) {
        auto* listener = static_cast<HttpListener*>(cls);
        auto* request = static_cast<HttpListener::Request*>(*state);
        if (!request)
            return MHD_NO;
        if (!request->started) {
            request->started = true;
            request->keepsOpen = keepsConnection(connection, version);
            request->size = qint64(qstrlen(method) + request->target.size() + qstrlen(version) + 4);
            MHD_get_connection_values(connection, MHD_HEADER_KIND, addHeaderSize, &request->size);
            const qint64 announced = QByteArray(MHD_lookup_connection_value(connection, MHD_HEADER_KIND,
                                                                            MHD_HTTP_HEADER_CONTENT_LENGTH))
                                         .toLongLong();
            // Compared without a sum: a client's length may be as large as a qint64 can be.
            if (request->size > listener->m_maxRequestSize ||
                announced > listener->m_maxRequestSize - request->size)
                return answer(listener, connection, *request,
                              refusal(MHD_HTTP_CONTENT_TOO_LARGE, "request too large", request->target));
            return MHD_YES;
        }
        if (*uploadSize != 0) {
            // No route takes a body: it is only counted. One beyond the limit had no announced length
            // (chunked): libmicrohttpd takes an answer only once the body is in, so the rest is read and
            // dropped, at most as much as a lingering close would take; a larger one is closed.
            request->size += qint64(*uploadSize);
            *uploadSize = 0;
            request->tooLarge = request->size > listener->m_maxRequestSize;
            if (request->size - listener->m_maxRequestSize > LingeringClose::kMaxBytes)
                return MHD_NO;
            return MHD_YES;
        }
        if (request->tooLarge)
            return answer(listener, connection, *request,
                          refusal(MHD_HTTP_CONTENT_TOO_LARGE, "request too large", request->target));
        // A "%00" would cut the path short once decoded.
        if (request->target.contains("%00"))
            return answer(listener, connection, *request,
                          refusal(MHD_HTTP_BAD_REQUEST, "bad request", request->target));

        QMap<QByteArray, QByteArray> cookies;
        MHD_get_connection_values(connection, MHD_COOKIE_KIND, addCookie, &cookies);
        HttpRequest httpRequest(url, cookies);
        HttpResponse response;
        try {
            listener->m_handler->service(httpRequest, response);
        } catch (...) {
            // Nothing may unwind into libmicrohttpd.
            response = HttpResponse();
            response.setStatus(MHD_HTTP_INTERNAL_SERVER_ERROR, "internal error");
        }
        return answer(listener, connection, *request, std::move(response));
    }
};

HttpListener::Settings HttpListener::Settings::read(const QSettings& settings) {
    using HttpSettings::number;
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    Settings s;
    s.host = settings.value(QStringLiteral("host")).toString();
    s.port = quint16(number(settings, "port", s.port, 0, 65535, HttpSettings::Beyond::UseDefault));
    s.maxThreads = int(number(settings, "maxThreads", s.maxThreads, 1, intMax));
    s.minThreads = int(number(settings, "minThreads", s.minThreads, 1, s.maxThreads));
    s.readTimeoutSeconds = int((number(settings, "readTimeout", 10000, 1, intMax) + 999) / 1000);
    s.maxRequestSize = number(settings, "maxRequestSize", s.maxRequestSize, 1, intMax);
    s.maxConnectionsPerAddress =
        int(number(settings, "maxConnectionsPerAddress", std::min(s.maxConnectionsPerAddress, s.maxThreads),
                   1, s.maxThreads));
    return s;
}

HttpListener::HttpListener(QSettings* settings, HttpRequestHandler* requestHandler, QObject* parent)
    : QObject(parent), m_handler(requestHandler), m_lingering(std::make_unique<LingeringClose>()) {
    const Settings s = Settings::read(*settings);
    m_owed = std::make_unique<OwedRequests>(
        std::chrono::seconds(s.readTimeoutSeconds), s.maxConnectionsPerAddress, s.maxThreads,
        [seconds = s.readTimeoutSeconds](const std::string& peer, OwedRequests::Ending why) {
            logEnded(peer, why, seconds);
        });
    m_maxRequestSize = s.maxRequestSize;
    m_maxConnectionsPerAddress = s.maxConnectionsPerAddress;
    const QString where = s.host.isEmpty() ? QStringLiteral("every address") : s.host;
    const qint64 memory =
        std::clamp(m_maxRequestSize + kResponseHeaderRoom, kMinConnectionMemory, kMaxConnectionMemory);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(s.port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (!s.host.isEmpty() && ::inet_pton(AF_INET, s.host.toLatin1().constData(), &address.sin_addr) != 1) {
        qWarning("HttpListener: host %s is not an IPv4 address; not listening", qPrintable(s.host));
        return;
    }
    // MHD_USE_ITC: stopping wakes every thread through a channel of its own. Without it a thread at its
    // share of the connection limit, which no longer watches the listening socket, would sleep on until
    // one of its connections stirs or times out.
    m_daemon = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_AUTO | MHD_USE_ITC | MHD_USE_ERROR_LOG, s.port,
        &HttpListenerCallbacks::onAccept, this, &HttpListenerCallbacks::onRequest, this, //
        MHD_OPTION_EXTERNAL_LOGGER, &logLibraryLine, nullptr,                   // first, to catch every line
        MHD_OPTION_SOCK_ADDR, &address,                                         //
        MHD_OPTION_THREAD_POOL_SIZE, unsigned(s.minThreads),                    //
        MHD_OPTION_CONNECTION_LIMIT, unsigned(s.maxThreads),                    //
        MHD_OPTION_CONNECTION_TIMEOUT, unsigned(s.readTimeoutSeconds),          //
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, size_t(memory),                     //
        MHD_OPTION_URI_LOG_CALLBACK, &HttpListenerCallbacks::onUri, nullptr,    //
        MHD_OPTION_NOTIFY_COMPLETED, &HttpListenerCallbacks::onCompleted, this, //
        MHD_OPTION_NOTIFY_CONNECTION, &HttpListenerCallbacks::onConnection, this, MHD_OPTION_END);
    if (m_daemon) {
        if (const MHD_DaemonInfo* info = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_LISTEN_FD))
            m_owed->watch(info->listen_fd);
        qInfo("HttpListener: listening on %s port %u", qPrintable(where), unsigned(port()));
    } else {
        qWarning("HttpListener: cannot listen on %s port %u", qPrintable(where), unsigned(s.port));
    }
}

HttpListener::~HttpListener() {
    close();
}

quint16 HttpListener::port() const {
    if (!m_daemon)
        return 0;
    const MHD_DaemonInfo* info = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT);
    return info ? info->port : 0;
}

void HttpListener::close() {
    if (m_daemon) {
        m_owed->stopWatching();
        MHD_stop_daemon(m_daemon);
    }
    m_daemon = nullptr;
    m_lingering.reset(); // what still lingers is closed now: stopping does not wait for clients
}
