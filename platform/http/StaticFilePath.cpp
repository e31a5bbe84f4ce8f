#include "StaticFilePath.h"

#include <QFileInfo>

StaticFilePath::Resolution StaticFilePath::resolve(const QString& documentRoot, const QByteArray& path) {
    Resolution resolution;
    if (!path.startsWith('/') || path.contains('\0')) {
        resolution.outcome = Outcome::Forbidden;
        return resolution;
    }
    for (const QByteArray& segment : path.split('/')) {
        if (segment == "." || segment == "..") {
            resolution.outcome = Outcome::Forbidden;
            return resolution;
        }
    }
    QString requested = documentRoot + QString::fromUtf8(path);
    if (QFileInfo(requested).isDir()) {
        if (!requested.endsWith(QLatin1Char('/')))
            requested += QLatin1Char('/');
        requested += QStringLiteral("index.html");
    }
    const QString canonical = QFileInfo(requested).canonicalFilePath();
    if (canonical.isEmpty())
        return resolution; // nothing there (or a dangling link)
    if (!canonical.startsWith(documentRoot + QLatin1Char('/'))) {
        resolution.outcome = Outcome::Forbidden;
        return resolution;
    }
    if (!QFileInfo(canonical).isFile())
        return resolution;
    resolution.outcome = Outcome::File;
    resolution.file = canonical;
    resolution.name = QFileInfo(requested).fileName();
    return resolution;
}
