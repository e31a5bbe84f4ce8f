#include "StaticFileController.h"

#include "ContentTypes.h"
#include "DeviceRoot.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "StaticFilePath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>

using VUZO::host::UniqueFd;

namespace {

// Without a configured path nothing is served: the settings file's own folder ("/etc") is no web root.
QString configuredRoot(const QSettings& settings) {
    const QString path = settings.value(QStringLiteral("path")).toString();
    if (path.isEmpty())
        return {};
    if (QDir::isAbsolutePath(path))
        return QString::fromStdString(VUZO::host::devicePath(path.toStdString()));
    return QFileInfo(settings.fileName()).absoluteDir().filePath(path);
}

void refuse(HttpResponse& response, int code, const QByteArray& text) {
    response.setStatus(code, text);
    response.setHeader("Content-Type", "text/plain; charset=UTF-8");
    response.write(QByteArray::number(code) + ' ' + text, true);
}

} // namespace

StaticFileController::StaticFileController(QSettings* settings, QObject* parent)
    : HttpRequestHandler(parent), m_documentRoot(QFileInfo(configuredRoot(*settings)).canonicalFilePath()),
      m_encoding(settings->value(QStringLiteral("encoding"), QStringLiteral("UTF-8")).toByteArray()),
      m_maxAgeSeconds(settings->value(QStringLiteral("maxAge"), 60000).toInt() / 1000),
      m_cacheTimeMs(settings->value(QStringLiteral("cacheTime"), 60000).toLongLong()),
      m_maxCachedFileSize(settings->value(QStringLiteral("maxCachedFileSize"), 65536).toLongLong()) {
    m_cache.setMaxCost(settings->value(QStringLiteral("cacheSize"), 1000000).toInt());
    m_clock.start();
    if (m_documentRoot.isEmpty())
        qWarning("StaticFileController: no document root (path \"%s\" in %s); every file is not found",
                 qPrintable(settings->value(QStringLiteral("path")).toString()),
                 qPrintable(settings->fileName()));
}

void StaticFileController::service(HttpRequest& request, HttpResponse& response) {
    if (m_documentRoot.isEmpty()) {
        refuse(response, 404, "not found");
        return;
    }
    const StaticFilePath::Resolution resolution = StaticFilePath::resolve(m_documentRoot, request.getPath());
    if (resolution.outcome == StaticFilePath::Outcome::Forbidden) {
        refuse(response, 403, "forbidden");
        return;
    }
    if (resolution.outcome == StaticFilePath::Outcome::NotFound) {
        refuse(response, 404, "not found");
        return;
    }
    QByteArray content;
    if (cachedContent(resolution.file, content)) {
        response.write(content, true);
    } else {
        // The checked path, opened without following a link that may have been put there since.
        UniqueFd fd(
            ::open(QFile::encodeName(resolution.file).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (!fd.isValid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
            refuse(response, 404, "not found");
            return;
        }
        response.writeFile(std::move(fd), quint64(info.st_size));
    }
    response.setHeader("Content-Type", contentTypeFor(resolution.name, m_encoding));
    response.setHeader("Cache-Control", "max-age=" + QByteArray::number(m_maxAgeSeconds));
}

bool StaticFileController::cachedContent(const QString& file, QByteArray& content) {
    QMutexLocker lock(&m_cacheMutex);
    const qint64 now = m_clock.elapsed();
    if (const CachedFile* cached = m_cache.object(file)) {
        if (m_cacheTimeMs == 0 || now - cached->loadedAt < m_cacheTimeMs) {
            content = cached->content;
            return true;
        }
        m_cache.remove(file);
    }
    QFile reader(file);
    if (reader.size() > m_maxCachedFileSize || !reader.open(QIODevice::ReadOnly))
        return false;
    content = reader.readAll();
    if (content.size() <= m_cache.maxCost())
        m_cache.insert(file, new CachedFile{content, now}, content.size());
    return true;
}
