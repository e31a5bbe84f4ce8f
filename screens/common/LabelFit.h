#pragma once
// Labels whose translation needs more room than the form gives them. Such a label grows from where its
// alignment anchors the text, so the text starts, ends or is centred where the form puts it, and keeps the
// form's rectangle whenever its text fits there (as every English text does). And the height of a
// translation's line, which glyphs from the CJK fallback face make taller than a Latin one.

#include <QRect>
#include <Qt>

class QLabel;

namespace ui {

/// Gives `label` the room its text needs, starting from `form` (its rectangle in the form) and growing
/// only in `directions`:
/// - across: a one-line label as wide as its text: a right-aligned one grows to the left, a left-aligned
///   one to the right, a centred one both ways, and it is moved back inside its parent where it would
///   stick out. A word-wrapped label widens the same way, as far as its parent's edge, just enough for
///   its text to fit the form's height; where that is not enough it keeps the form's width.
/// - down: as tall as its lines need, to the top, the bottom or evenly both ways by its vertical
///   alignment, so that centred text does not move.
/// A label whose text fits keeps `form` exactly. Call it again after each change of text or language.
void fitToText(QLabel* label, const QRect& form, Qt::Orientations directions);

/// The ascent of the first line of `label`'s rich text as the label lays it out: that of the tallest face
/// its glyphs come from.
int richTextAscent(const QLabel* label);

} // namespace ui
