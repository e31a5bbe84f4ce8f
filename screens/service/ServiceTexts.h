#pragma once
// What the service pages share of their texts: the captions are the settings screen's translations,
// wrapped in white rich text of the page's size.

#include "StyleStrings.h"
#include "Theme.h"

#include <QCoreApplication>
#include <QString>

namespace service {

/// `text` translated in the settings screen's context, where the service pages' captions live.
inline QString settingsText(const char* text) {
    return QCoreApplication::translate("ScreenSettingsV2", text);
}

/// A caption or value: `text` (plain) in white rich text of `pixelSize`; two blanks stay two ("12.6  V").
inline QString caption(const QString& text, int pixelSize) {
    const QString html = text.toHtmlEscaped().replace(QStringLiteral("  "), QStringLiteral("&nbsp; "));
    return ui::paragraph(ui::richText(html, pixelSize, theme::kDay.text));
}

} // namespace service
