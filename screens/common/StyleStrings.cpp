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

QString paragraph(const QString& html) {
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(html);
}

QString numeralWithDegree(const QString& number) {
    return centred(richText(number, theme::text::kNumeral, theme::kDay.text) +
                   superscript(QStringLiteral("&deg;"), theme::text::kNumeralUnit, theme::kDay.text));
}

QString pictureButtonStyle(const QString& picture, const QString& corners) {
    return QStringLiteral("QPushButton {background-image: url(%1); border-width: 0px; %2}")
        .arg(picture, corners.isEmpty() ? QStringLiteral("border-radius: 0px;") : corners);
}

QString comboBoxStyle() {
    return QStringLiteral(
        "QComboBox { background-color: #808184; color: #ffffff; border: 1px solid #1e1e1e;"
        " border-radius: 5px; padding-left: 12px; font-size: 18px; }"
        "QComboBox::drop-down { border: 0px; width: 30px; }"
        "QComboBox::down-arrow { image: url(:/V2/dark/arrorw_combo.png); width: 9px; height: 8px; }"
        "QComboBox QAbstractItemView { background-color: #808184; color: #ffffff; border: 2px solid #3c3c47;"
        " selection-background-color: #808184; selection-color: #12a8e0; font-size: 24px; outline: 0px; }"
        "QComboBox QAbstractItemView::item { min-height: 50px; }"
        "QScrollBar:vertical { width: 50px; background: #3c3c47; }"
        "QScrollBar::handle:vertical { background: #12a8e0; min-height: 40px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical"
        " { height: 40px; background: #3C3C47; }");
}

} // namespace ui
