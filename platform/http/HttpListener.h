#pragma once
// The HTTP server: libmicrohttpd parses requests on a pool of its own threads and the listener hands
// each complete request to its handler there. Configured by the "listener" group of the web server's
// settings:
//   host            address to listen on (default: every IPv4 address)
//   port            (default 80)
//   minThreads      threads serving connections (default 1)
//   maxThreads      connections at once (default 100)
//   readTimeout     a connection idle this long is closed, milliseconds (default 10000)
//   maxRequestSize  request line, headers and body together, bytes (default 16000); larger requests get
//                   413 and the connection is closed
// A connection the server ends is closed gently (LingeringClose), so a client still sending a body that
// got its answer early reads that answer instead of a reset.
// It listens from construction until close() or destruction, which wait for requests in progress.

#include <QObject>

#include <memory>

struct MHD_Daemon;
class HttpRequestHandler;
class LingeringClose;
class QSettings;

class HttpListener : public QObject {
    Q_OBJECT
public:
    HttpListener(QSettings* settings, HttpRequestHandler* requestHandler, QObject* parent = nullptr);
    ~HttpListener() override;

    /// The port listened on (0 when not listening).
    quint16 port() const;
    /// Stops listening and waits until no request is served any more.
    void close();

private:
    struct Request;
    friend struct HttpListenerCallbacks;

    HttpRequestHandler* m_handler;
    qint64 m_maxRequestSize;
    std::unique_ptr<LingeringClose> m_lingering; ///< before the daemon, which hands it its sockets
    MHD_Daemon* m_daemon = nullptr;
};
