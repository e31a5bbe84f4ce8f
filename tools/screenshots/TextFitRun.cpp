#include "TextFitRun.h"

#include "TextCatalog.h"
#include "TextFit.h"

#include <QSet>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

QString quoted(const QString& text) {
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + flat + QLatin1Char('"');
}

/// "ScreenSettingsV2 "Display Brightness"", several joined by " | ", or that the code has no such text.
QString sourcesText(const std::optional<TextCatalog>& catalog, const QString& text,
                    const QStringList& shown) {
    if (!catalog)
        return QStringLiteral("(no translation source)");
    QStringList sources;
    for (const TextCatalog::Entry& entry : catalog->sourcesOf(text, shown))
        sources << entry.context + QLatin1Char(' ') + quoted(entry.source);
    return sources.isEmpty() ? QStringLiteral("(not a text of the code)")
                             : sources.join(QStringLiteral(" | "));
}

} // namespace

int runTextFit(const QList<Visit>& visits, const QList<ScreenshotRig::Language>& languages,
               ScreenshotRig::Mode mode, const QString& modeName, const QString& translations) {
    int listed = 0;
    for (const ScreenshotRig::Language& language : languages) {
        QString error;
        const std::optional<TextCatalog> catalog = TextCatalog::load(translations, language.code, &error);
        if (!catalog)
            std::fprintf(stderr, "%s\n", qPrintable(error));
        // A text cut in one widget, or two texts that overlap, or a text and what hides it, are listed once,
        // at the first visit that shows them.
        QSet<QString> seen;
        auto firstTime = [&seen](const QStringList& parts) {
            const QString key = parts.join(QLatin1Char('\n'));
            if (seen.contains(key))
                return false;
            seen.insert(key);
            return true;
        };
        for (const Visit& visit : visits) {
            ScreenshotRig rig(mode, language);
            rig.setInspector([&](QWidget* widget) {
                const textfit::Findings findings = textfit::check(widget);
                for (const TextOverflow& overflow : findings.overflows) {
                    if (!firstTime({overflow.widget, overflow.text}))
                        continue;
                    ++listed;
                    std::printf("%s  %s  in %s (%s): %s %s %s\n", qPrintable(language.code),
                                qPrintable(sourcesText(catalog, overflow.text, overflow.shown)),
                                qPrintable(visit.name), qPrintable(modeName), qPrintable(overflow.widget),
                                qPrintable(quoted(overflow.text)), qPrintable(overflow.how()));
                }
                for (TextOverlap overlap : findings.overlaps) {
                    if (!firstTime({overlap.widget, overlap.text, overlap.otherWidget, overlap.otherText}))
                        continue;
                    ++listed;
                    QString sources = sourcesText(catalog, overlap.text, overlap.shown);
                    QString otherSources = sourcesText(catalog, overlap.otherText, overlap.otherShown);
                    if (catalog && !overlap.under &&
                        catalog->sourcesOf(overlap.text, overlap.shown).isEmpty() &&
                        !catalog->sourcesOf(overlap.otherText, overlap.otherShown).isEmpty()) {
                        // The line begins with the text of the code, which a translation may shorten (a
                        // text under another stays first: the line says what hides it).
                        std::swap(overlap.widget, overlap.otherWidget);
                        std::swap(overlap.text, overlap.otherText);
                        std::swap(overlap.shown, overlap.otherShown);
                        std::swap(sources, otherSources);
                    }
                    std::printf("%s  %s  in %s (%s): %s %s %s at %d,%d; the other text: %s\n",
                                qPrintable(language.code), qPrintable(sources), qPrintable(visit.name),
                                qPrintable(modeName), qPrintable(overlap.widget),
                                qPrintable(quoted(overlap.text)), qPrintable(overlap.how()),
                                overlap.common.x(), overlap.common.y(), qPrintable(otherSources));
                }
                for (const TextWrap& wrap : findings.wraps) {
                    if (!firstTime({wrap.widget, wrap.text, wrap.how()}))
                        continue;
                    ++listed;
                    std::printf("%s  %s  in %s (%s): %s %s %s\n", qPrintable(language.code),
                                qPrintable(sourcesText(catalog, wrap.text, wrap.shown)),
                                qPrintable(visit.name), qPrintable(modeName), qPrintable(wrap.widget),
                                qPrintable(quoted(wrap.text)), qPrintable(wrap.how()));
                }
            });
            visit.run(rig);
        }
    }
    std::fflush(stdout);
    return listed;
}
