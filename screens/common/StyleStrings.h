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
/// `html` raised (superscript) in a span of that size and colour: the degree sign beside a numeral.
QString superscript(const QString& html, int pixelSize, QRgb colour);
/// A whole rich-text document: `html` in one centred paragraph.
QString centred(const QString& html);
/// A whole rich-text document: `html` in one paragraph of the label's own alignment.
QString paragraph(const QString& html);
/// The large numeral with its raised degree sign ("12°"), centred: the roll angle's text.
QString numeralWithDegree(const QString& number);
/// A flat button whose face is `picture`, drawn at the picture's own size (a style-sheet background is
/// not scaled): no border; `corners` rounds corners ("border-top-left-radius: 10px; ...") where given,
/// else the corners are square.
QString pictureButtonStyle(const QString& picture, const QString& corners = QString());
/// A flat text button led by the reset icon, in bold accent text: the RESET, OK and Continue buttons of
/// the battery dialogs and the battery configuration.
QString resetButtonStyle();
/// A horizontal slider: a 5 px groove `grooveWidth` wide, filled in the accent up to the handle, and a
/// 100 x 100 handle picture centred on the groove (its touch area). With `disabledHandle`, a disabled
/// slider shows dimmed groove and that handle.
QString sliderStyle(const QString& handle, int grooveWidth, const QString& disabledHandle = QString());
/// The touch panel's combo box: white text on grey with a 1 px dark border, radius 5, text inset 20 px, the
/// arrow picture on a 15 px drop-down area; a pop-up list of white items on grey with a 2 px dark grey
/// border, `itemGapPx` above each item; a 50 px scroll bar with an accent handle and 40 px arrow buttons.
/// `fontPx` sizes the box's text and `itemFontPx` the items' (0: the widget's own font). Use it with a
/// QStyledItemDelegate on the box, so the items take the style.
QString comboBoxStyle(int fontPx, int itemFontPx, int itemGapPx);

} // namespace ui
