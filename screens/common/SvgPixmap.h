#pragma once
// SVG pictures as pixmaps, rendered once per resource and size and then taken from QPixmapCache, so
// that a screen shown or notified again decodes nothing. GUI thread only (QPixmap).

#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

/// `resource` (an SVG file or ":/" resource) rendered to fill `size` on a transparent background.
/// A picture that cannot be read gives a transparent pixmap of that size and one warning per resource;
/// an empty size gives a null pixmap.
QPixmap svgPixmap(const QString& resource, const QSize& size);

} // namespace ui
