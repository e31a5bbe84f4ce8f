#pragma once
// The display's type faces: registered from the resources at the first use, then by family name. The
// first use also makes them, and the system families the forms name, fall back to the CJK face
// (theme::kCjkFamily) for Japanese and Chinese.

#include "Theme.h"

#include <QFont>
#include <QString>

namespace ui {

/// The family of `face`; theme::kFallbackFamily when its resource is not in the program. The first call
/// registers the faces and the CJK fallback.
QString fontFamily(theme::Face face);
/// `face` at `pixelSize` pixels.
QFont font(theme::Face face, int pixelSize);
/// The large labels' font (roll angle, captions over the gauge): the Light face at light weight, at the
/// default size, since their rich text sets the size.
QFont numeralFont();

} // namespace ui
