#pragma once
// The HTTP server: libmicrohttpd parses requests on a pool of its own threads and the listener hands
// each complete request to its handler there. Configured by the "listener" group of the web server's
// settings (Settings below). A connection the server ends is closed gently (LingeringClose), so a client
// still sending a body that got its answer early reads that answer instead of a reset. Slow or idle
// clients cannot take every connection (OwedRequests): each request must be in within the read time-out
// (libmicrohttpd's own time-out restarts with every byte), one client address may keep at most
// maxConnectionsPerAddress connections waiting for a request at once, and while maxThreads connections are
// open a new one that waits takes the place of one of the address that owes the most requests (the one it
// has owed longest). It listens from
// construction until close() or destruction, which wait for requests in progress.

#include <QObject>
#include <QString>

#include <memory>

struct MHD_Daemon;
class HttpRequestHandler;
class LingeringClose;
class OwedRequests;
class QSettings;

class HttpListener : public QObject {
    Q_OBJECT
public:
    /// The "listener" group; a number that is not one takes the default, one out of range is brought in
    /// (HttpSettings).
    struct Settings {
        QString host;                ///< "host": address to listen on; empty (default): every IPv4 address
        quint16 port = 80;           ///< "port"; 0: any free port; beyond 65535: the default
        int minThreads = 1;          ///< "minThreads": threads serving connections, 1..maxThreads
        int maxThreads = 100;        ///< "maxThreads": connections at once, at least 1
        int readTimeoutSeconds = 10; ///< "readTimeout" (milliseconds, default 10000), whole seconds up, >= 1:
                                     ///< the longest silence, and the time a request has to come in whole
        int maxConnectionsPerAddress = 32; ///< "maxConnectionsPerAddress": connections from one client
                                           ///< address that wait for a request at once (opened or kept
                                           ///< open, not yet answered), 1..maxThreads
        qint64 maxRequestSize = 16000;     ///< "maxRequestSize": request line, headers and body together,
                                           ///< bytes, 1..INT_MAX; larger requests get 413 and are closed

        static Settings read(const QSettings& settings);
    };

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
    int m_maxConnectionsPerAddress;
    std::unique_ptr<LingeringClose> m_lingering; ///< before the daemon, which hands it its sockets
    std::unique_ptr<OwedRequests> m_owed;        ///< likewise
    MHD_Daemon* m_daemon = nullptr;
};
