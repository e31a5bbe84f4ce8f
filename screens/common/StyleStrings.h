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
/// The touch panel's combo box: grey face, white text, a drop-down arrow picture, a list of tall rows
/// with a wide scroll bar (use with a QStyledItemDelegate on the box, so the rows take the style).
QString comboBoxStyle();

} // namespace ui
