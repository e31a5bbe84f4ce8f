#pragma once
// Serves files from a document root, configured by the "files" group of the web server's settings
// (Settings below). Paths that leave the root are refused with 403 (StaticFilePath), missing files get
// 404. service() may run in several of the listener's threads at once.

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
    /// The "files" group; a number that is not one takes the default, one out of range is brought in
    /// (HttpSettings). Milliseconds and bytes up to INT_MAX.
    struct Settings {
        /// "path": the canonical document root; relative to the settings file's folder, absolute under
        /// the device root. Empty without the key, when it is not a folder or when it lies outside the
        /// device root: nothing is served then.
        QString documentRoot;
        QByteArray encoding = "UTF-8";    ///< "encoding": character set of text files
        int maxAgeSeconds = 60;           ///< "maxAge" (milliseconds, default 60000): Cache-Control max-age
        qint64 cacheTimeMs = 60000;       ///< "cacheTime": how long a file stays cached; 0: until evicted
        int cacheSize = 1000000;          ///< "cacheSize": memory cache size, bytes
        qint64 maxCachedFileSize = 65536; ///< "maxCachedFileSize": larger files are sent from their
                                          ///< descriptor, not cached

        static Settings read(const QSettings& settings);
    };

    StaticFileController(QSettings* settings, QObject* parent = nullptr);

    void service(HttpRequest& request, HttpResponse& response) override;

    /// The canonical document root; empty when none is configured (every request is 404).
    QString documentRoot() const { return m_settings.documentRoot; }

private:
    struct CachedFile {
        QByteArray content;
        qint64 loadedAt = 0; ///< m_clock milliseconds
    };

    /// The file's content from the cache, loaded into it when it is small enough; false when it is not
    /// cached and must be sent from its descriptor.
    bool cachedContent(const QString& file, QByteArray& content);

    const Settings m_settings;
    QMutex m_cacheMutex;
    QCache<QString, CachedFile> m_cache;
    QElapsedTimer m_clock;
};
