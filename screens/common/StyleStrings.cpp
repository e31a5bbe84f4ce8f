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

QString resetButtonStyle() {
    return QStringLiteral("QPushButton {qproperty-icon: url(:/V2/dark/buttons/reset_off.png); "
                          "qproperty-iconSize: 36px 36px;border-width: 0px; border-radius: 0px;} "
                          "QPushButton { font-size: %1px; font-weight: bold; color: %2; text-align:left;}")
        .arg(theme::text::kCaption)
        .arg(colourName(theme::kDay.accentDeep));
}

QString sliderStyle(const QString& handle, int grooveWidth, const QString& disabledHandle) {
    const QString handleRule = QStringLiteral(
        "{width: 100px;height: 100px;margin-top: -47px;margin-bottom: -47px;margin-left: -50px;"
        "margin-right: -50px;border-radius: 4px;background-image: url(%1);}");
    const QString groove = QStringLiteral("height: 5px;width: %1px;").arg(grooveWidth);
    QString style = QStringLiteral("QSlider{}QSlider::handle:horizontal") + handleRule.arg(handle) +
                    QStringLiteral("QSlider::groove:horizontal{background: %1;%2}"
                                   "QSlider::sub-page:horizontal{background: %3;height: 100px;}")
                        .arg(colourName(theme::kDay.surfaceHigh), groove, colourName(theme::kDay.accent));
    if (!disabledHandle.isEmpty())
        style += QStringLiteral("QSlider::handle:horizontal:disabled") + handleRule.arg(disabledHandle) +
                 QStringLiteral("QSlider::groove:horizontal:disabled{background: rgba(83, 83, 92, 102);%1}"
                                "QSlider::sub-page:horizontal:disabled{background: rgba(83, 83, 92, 102);"
                                "height: 100px;}")
                     .arg(groove);
    return style;
}

QString comboBoxStyle(int fontPx, int itemFontPx, int itemGapPx) {
    auto fontRule = [](int px) { return px > 0 ? QStringLiteral("font-size: %1px; ").arg(px) : QString(); };
    return QStringLiteral(
               "QComboBox { %1color: #ffffff; background-color: #808184; border: 1px solid #1e1e1e;"
               " border-radius: 5px; padding: 1px 0px 1px 20px; selection-color: %3;"
               " selection-background-color: #808184; }"
               "QComboBox QAbstractItemView { %2color: #ffffff; background-color: #808184;"
               " border: 2px solid darkgray; selection-color: %3; selection-background-color: #808184;"
               " outline: 0px; }"
               "QComboBox QAbstractItemView::item { margin-top: %4px; color: #ffffff; }"
               "QComboBox QAbstractItemView::item:selected { color: %3; }"
               "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: top right; width: "
               "15px;"
               " background-color: #808184; border-top-right-radius: 3px; border-bottom-right-radius: 3px; }"
               "QComboBox::down-arrow { image: url(:/V2/dark/arrorw_combo.png); width: 9px; height: 8px;"
               " padding-right: 30px; }"
               "QScrollBar:vertical { width: 50px; background: transparent; margin: 40px 0px 40px 0px;"
               " border: 1px solid #999999; }"
               "QScrollBar::handle:vertical { background: %3; border: 1px solid #999999; min-height: 20px; }"
               "QScrollBar::add-line:vertical { height: 40px; background: #3C3C47; border: 1px solid #999999;"
               " subcontrol-position: bottom; subcontrol-origin: margin; }"
               "QScrollBar::sub-line:vertical { height: 40px; background: #3C3C47; border: 1px solid #999999;"
               " subcontrol-position: top; subcontrol-origin: margin; }"
               "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
        .arg(fontRule(fontPx), fontRule(itemFontPx), colourName(theme::kDay.accent))
        .arg(itemGapPx);
}

} // namespace ui
