#pragma once
// Style-sheet and rich-text strings built from the theme, so that screens do not each keep copies.

#include <QRgb>
#include <QString>

namespace ui {

/// "#rrggbb".
QString colourName(QRgb colour);
/// "color: #rrggbb; font-size: Npx;": a label's style sheet.
QString labelStyle(int pixelSize, QRgb colour);
/// `html` in a span of that size and colour, for a label that shows rich text. `html` is taken as it is
/// (entities such as "&deg;" stay); escape user text first (QString::toHtmlEscaped).
QString richText(const QString& html, int pixelSize, QRgb colour);

} // namespace ui
