#include "SvgPixmap.h"

#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <QSvgRenderer>

namespace ui {

namespace {

QString cacheKey(const QString& resource, const QSize& size) {
    return QStringLiteral("svg:%1x%2:%3").arg(size.width()).arg(size.height()).arg(resource);
}

} // namespace

QPixmap svgPixmap(const QString& resource, const QSize& size) {
    if (size.isEmpty())
        return {};
    const QString key = cacheKey(resource, size);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter);
    } else {
        static QSet<QString> reported;
        if (!reported.contains(resource)) {
            reported.insert(resource);
            qWarning().noquote() << "Picture" << resource << "could not be read";
        }
    }
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace ui
