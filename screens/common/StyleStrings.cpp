#include "StyleStrings.h"

#include "Theme.h"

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

QString superscript(const QString& html, int pixelSize, QRgb colour) {
    return QStringLiteral("<span style=\"font-size:%1px; color:%2; vertical-align:super;\">%3</span>")
        .arg(pixelSize)
        .arg(colourName(colour), html);
}

QString centred(const QString& html) {
    return QStringLiteral("<html><head/><body><p align=\"center\">%1</p></body></html>").arg(html);
}

QString numeralWithDegree(const QString& number) {
    return centred(richText(number, theme::text::kNumeral, theme::kDay.text) +
                   superscript(QStringLiteral("&deg;"), theme::text::kNumeralUnit, theme::kDay.text));
}

QString pictureButtonStyle(const QString& picture, const QString& corners) {
    return QStringLiteral("QPushButton {background-image: url(%1); border-width: 0px; %2}")
        .arg(picture, corners.isEmpty() ? QStringLiteral("border-radius: 0px;") : corners);
}

} // namespace ui
