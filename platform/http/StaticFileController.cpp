#include "StaticFileController.h"

#include "ContentTypes.h"
#include "DeviceRoot.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "HttpSettings.h"
#include "StaticFilePath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <limits>

#include <fcntl.h>
#include <sys/stat.h>

using VUZO::host::UniqueFd;

namespace {

// The canonical document root, or empty. Without a configured path nothing is served: the settings
// file's own folder ("/etc") is no web root.
QString configuredRoot(const QSettings& settings) {
    const QString path = settings.value(QStringLiteral("path")).toString();
    QString canonical;
    if (!path.isEmpty()) {
        const QString root = QDir::isAbsolutePath(path)
                                 ? QString::fromStdString(VUZO::host::devicePath(path.toStdString()))
                                 : QFileInfo(settings.fileName()).absoluteDir().filePath(path);
        canonical = QFileInfo(root).canonicalFilePath();
    }
    // Qt hands back a name with a NUL as it stands, neither resolved nor a folder.
    if (!QFileInfo(canonical).isDir())
        canonical.clear();
    // "..", or a link, must not lead out of the device root (in a sandbox: to the host's files).
    const bool outside = !canonical.isEmpty() && !VUZO::host::isInsideRoot(canonical.toStdString());
    if (canonical.isEmpty() || outside) {
        qWarning("StaticFileController: no document root (path \"%s\" in %s%s); every file is not found",
                 qPrintable(path), qPrintable(settings.fileName()), outside ? " leaves the device root" : "");
        return {};
    }
    return canonical;
}

void refuse(HttpResponse& response, int code, const QByteArray& text) {
    response.setStatus(code, text);
    response.setHeader("Content-Type", "text/plain; charset=UTF-8");
    response.write(QByteArray::number(code) + ' ' + text, true);
}

} // namespace

StaticFileController::Settings StaticFileController::Settings::read(const QSettings& settings) {
    using HttpSettings::number;
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    Settings s;
    s.documentRoot = configuredRoot(settings);
    s.encoding = settings.value(QStringLiteral("encoding"), QString::fromLatin1(s.encoding)).toByteArray();
    s.maxAgeSeconds = int(number(settings, "maxAge", 60000, 0, intMax) / 1000);
    s.cacheTimeMs = number(settings, "cacheTime", s.cacheTimeMs, 0, intMax);
    s.cacheSize = int(number(settings, "cacheSize", s.cacheSize, 0, intMax));
    s.maxCachedFileSize = number(settings, "maxCachedFileSize", s.maxCachedFileSize, 0, intMax);
    return s;
}

StaticFileController::StaticFileController(QSettings* settings, QObject* parent)
    : HttpRequestHandler(parent), m_settings(Settings::read(*settings)) {
    m_cache.setMaxCost(m_settings.cacheSize);
    m_clock.start();
}

void StaticFileController::service(HttpRequest& request, HttpResponse& response) {
    if (m_settings.documentRoot.isEmpty()) {
        refuse(response, 404, "not found");
        return;
    }
    const StaticFilePath::Resolution resolution =
        StaticFilePath::resolve(m_settings.documentRoot, request.getPath());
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
    response.setHeader("Content-Type", contentTypeFor(resolution.name, m_settings.encoding));
    response.setHeader("Cache-Control", "max-age=" + QByteArray::number(m_settings.maxAgeSeconds));
}

bool StaticFileController::cachedContent(const QString& file, QByteArray& content) {
    QMutexLocker lock(&m_cacheMutex);
    const qint64 now = m_clock.elapsed();
    if (const CachedFile* cached = m_cache.object(file)) {
        if (m_settings.cacheTimeMs == 0 || now - cached->loadedAt < m_settings.cacheTimeMs) {
            content = cached->content;
            return true;
        }
        m_cache.remove(file);
    }
    QFile reader(file);
    if (reader.size() > m_settings.maxCachedFileSize || !reader.open(QIODevice::ReadOnly))
        return false;
    content = reader.readAll();
    if (content.size() <= m_cache.maxCost())
        m_cache.insert(file, new CachedFile{content, now}, content.size());
    return true;
}
