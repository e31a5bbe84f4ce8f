#pragma once
// The display's type faces: registered from the resources at the first use, then by family name.

#include "Theme.h"

#include <QFont>
#include <QString>

namespace ui {

/// The family of `face`; theme::kFallbackFamily when its resource is not in the program.
QString fontFamily(theme::Face face);
/// `face` at `pixelSize` pixels.
QFont font(theme::Face face, int pixelSize);
/// The large labels' font (roll angle, captions over the gauge): the Light face at light weight, at the
/// default size, since their rich text sets the size.
QFont numeralFont();

} // namespace ui
