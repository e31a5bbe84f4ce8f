#include "StyleStrings.h"

#include <QColor>

namespace ui {

QString colourName(QRgb colour) {
    return QColor(colour).name(QColor::HexRgb);
}

QString labelStyle(int pixelSize, QRgb colour) {
    return QStringLiteral("color: %1; font-size: %2px;").arg(colourName(colour)).arg(pixelSize);
}

QString richText(const QString& html, int pixelSize, QRgb colour) {
    return QStringLiteral("<span style=\"font-size:%1px; color:%2;\">%3</span>")
        .arg(pixelSize)
        .arg(colourName(colour), html);
}

} // namespace ui
