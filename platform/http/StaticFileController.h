#pragma once
// Serves files from a document root, configured by the "files" group of the web server's settings:
//   path               document root; relative to the settings file's folder, absolute under the device
//                      root; without it nothing is served
//   encoding           character set of text files (default "UTF-8")
//   maxAge             Cache-Control max-age for browsers, milliseconds (default 60000)
//   cacheTime          how long a file stays in the memory cache, milliseconds; 0: until evicted
//                      (default 60000)
//   cacheSize          memory cache size, bytes (default 1000000)
//   maxCachedFileSize  larger files are sent from their descriptor, not cached (default 65536)
// Paths that leave the root are refused with 403 (StaticFilePath), missing files get 404.
// service() may run in several of the listener's threads at once.

#include "HttpRequestHandler.h"

#include <QByteArray>
#include <QCache>
#include <QElapsedTimer>
#include <QMutex>
#include <QString>

class QSettings;

class StaticFileController : public HttpRequestHandler {
    Q_OBJECT
public:
    StaticFileController(QSettings* settings, QObject* parent = nullptr);

    void service(HttpRequest& request, HttpResponse& response) override;

    /// The canonical document root; empty when the configured one does not exist (every request is 404).
    QString documentRoot() const { return m_documentRoot; }

private:
    struct CachedFile {
        QByteArray content;
        qint64 loadedAt = 0; ///< m_clock milliseconds
    };

    /// The file's content from the cache, loaded into it when it is small enough; false when it is not
    /// cached and must be sent from its descriptor.
    bool cachedContent(const QString& file, QByteArray& content);

    QString m_documentRoot;
    QByteArray m_encoding;
    int m_maxAgeSeconds;
    qint64 m_cacheTimeMs;
    qint64 m_maxCachedFileSize;
    QMutex m_cacheMutex;
    QCache<QString, CachedFile> m_cache;
    QElapsedTimer m_clock;
};
