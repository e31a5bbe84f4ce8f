#include "TextFitRun.h"

#include "TextCatalog.h"
#include "TextFit.h"

#include <QSet>

#include <cstdio>
#include <optional>

namespace {

QString quoted(const QString& text) {
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + flat + QLatin1Char('"');
}

/// "ScreenSettingsV2 "Display Brightness"", several joined by " | ", or that the code has no such text.
QString sourcesText(const std::optional<TextCatalog>& catalog, const TextOverflow& overflow) {
    if (!catalog)
        return QStringLiteral("(no translation source)");
    QStringList sources;
    for (const TextCatalog::Entry& entry : catalog->sourcesOf(overflow.text, overflow.shown))
        sources << entry.context + QLatin1Char(' ') + quoted(entry.source);
    return sources.isEmpty() ? QStringLiteral("(not a text of the code)")
                             : sources.join(QStringLiteral(" | "));
}

} // namespace

int runTextFit(const QList<Visit>& visits, const QList<ScreenshotRig::Language>& languages,
               ScreenshotRig::Mode mode, const QString& translations) {
    int listed = 0;
    for (const ScreenshotRig::Language& language : languages) {
        QString error;
        const std::optional<TextCatalog> catalog = TextCatalog::load(translations, language.code, &error);
        if (!catalog)
            std::fprintf(stderr, "%s\n", qPrintable(error));
        QSet<QString> seen; // a text cut in one widget is listed once, at the first visit that shows it
        for (const Visit& visit : visits) {
            ScreenshotRig rig(mode, language);
            rig.setInspector([&](QWidget* widget) {
                for (const TextOverflow& overflow : textfit::inspect(widget)) {
                    const QString key = overflow.widget + QLatin1Char('\n') + overflow.text;
                    if (seen.contains(key))
                        continue;
                    seen.insert(key);
                    ++listed;
                    std::printf("%s  %s  in %s: %s %s %s\n", qPrintable(language.code),
                                qPrintable(sourcesText(catalog, overflow)), qPrintable(visit.name),
                                qPrintable(overflow.widget), qPrintable(quoted(overflow.text)),
                                qPrintable(overflow.how()));
                }
            });
            visit.run(rig);
        }
    }
    std::fflush(stdout);
    return listed;
}
