// helmpanel_screenshots: every screen and overlay built so far, as PNGs of the 800 x 480 panel, by day and
// by night, in English and every language with a translation file, named <shot>_<mode>_<language>.png.
//
//   helmpanel_screenshots OUT-DIR [--shots gauge,intro] [--languages en,ja] [--modes day|night|day,night]
//   helmpanel_screenshots --text-fit [--shots ...] [--languages ...] [--modes ...]
//   helmpanel_screenshots --text-coverage         the texts of the code that --text-fit never measures
//   helmpanel_screenshots --list                  the shots, the fit scenes, the modes and the languages
//
// Every shot, language and mode (day and night) unless the options pick some.
// --text-fit draws no pictures: it visits every shot and every fit scene (FitScenes.h) in each language
// and mode and lists each text that does not fit the widget showing it, whose glyphs run into another
// text or run under another widget of its screen, overlay or dialog, with its context, source text,
// language and mode (TextFitRun.h).
// --text-coverage visits every shot and fit scene once and lists each text of the translation sources
// that none of them draws (TextCoverageRun.h).
//
// Offscreen (QT_QPA_PLATFORM=offscreen unless set), on a sandbox device root whose device scripts only
// record their calls; nothing reaches the machine or the network. Exits 1 when a picture could not be
// made, a dialog shows its bare window background at a corner, a text does not fit or runs into or under
// another, or a name is unknown.

#include "FitScenes.h"
#include "HelmPanelResources.h"
#include "PanelStyle.h"
#include "ScreenshotRig.h"
#include "Shots.h"
#include "TextCoverageRun.h"
#include "TextFitRun.h"
#include "Theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

namespace {

struct ModeName {
    const char* name;
    ScreenshotRig::Mode mode;
};
constexpr ModeName MODES[] = {{"day", ScreenshotRig::Mode::Day}, {"night", ScreenshotRig::Mode::Night}};

/// The names in `wanted` (all when empty) that `known` has; an unknown one is reported and fails the run.
template <typename T, typename Name>
QList<T> select(const QStringList& wanted, const QList<T>& known, Name name, bool& ok) {
    if (wanted.isEmpty())
        return known;
    QList<T> chosen;
    for (const QString& w : wanted) {
        auto it = std::find_if(known.begin(), known.end(), [&](const T& k) { return name(k) == w; });
        if (it == known.end()) {
            std::fprintf(stderr, "unknown name: %s\n", qPrintable(w));
            ok = false;
        } else {
            chosen.append(*it);
        }
    }
    return chosen;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::installPanelStyle(); // as the program's
    QCoreApplication::setApplicationName(QStringLiteral("HelmPanel"));
    initHelmPanelResources();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pictures of the HelmPanel screens"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("out-dir"), QStringLiteral("where the PNGs go"));
    const QCommandLineOption shotsOption(QStringLiteral("shots"), QStringLiteral("only these shots"),
                                         QStringLiteral("names"));
    const QCommandLineOption languagesOption(QStringLiteral("languages"),
                                             QStringLiteral("only these languages"), QStringLiteral("codes"));
    const QCommandLineOption modesOption(QStringLiteral("modes"),
                                         QStringLiteral("day, night, or day,night (the default)"),
                                         QStringLiteral("modes"));
    const QCommandLineOption listOption(QStringLiteral("list"), QStringLiteral("list what can be drawn"));
    const QCommandLineOption fitOption(QStringLiteral("text-fit"),
                                       QStringLiteral("list the texts that do not fit, draw nothing"));
    const QCommandLineOption translationsOption(
        QStringLiteral("translations"), QStringLiteral("the translation sources (text-fit)"),
        QStringLiteral("dir"), QStringLiteral(HELMPANEL_TRANSLATIONS_DIR));
    const QCommandLineOption coverageOption(QStringLiteral("text-coverage"),
                                            QStringLiteral("list the texts of the code that no visit draws"));
    parser.addOptions({shotsOption, languagesOption, modesOption, listOption, fitOption, coverageOption,
                       translationsOption});
    parser.process(app);

    QList<Shot> allShots;
    for (const Shot& shot : shots())
        allShots.append(shot);
    QList<Visit> allVisits;
    for (const Shot& shot : shots())
        allVisits.append(
            {QString::fromLatin1(shot.name), [take = shot.take](ScreenshotRig& rig) { take(rig); }});
    for (const FitScene& scene : fitScenes())
        allVisits.append({QString::fromLatin1(scene.name), scene.visit});
    QList<ModeName> allModes;
    for (const ModeName& mode : MODES)
        allModes.append(mode);
    const QList<ScreenshotRig::Language> allLanguages = ScreenshotRig::languages();

    if (parser.isSet(listOption)) {
        for (const Shot& shot : allShots)
            std::printf("shot %s\n", shot.name);
        for (const FitScene& scene : fitScenes())
            std::printf("fit-scene %s\n", scene.name);
        for (const ModeName& mode : allModes)
            std::printf("mode %s\n", mode.name);
        for (const auto& language : allLanguages)
            std::printf("language %s\n", qPrintable(language.code));
        return 0;
    }
    if (parser.isSet(coverageOption)) {
        const int listed =
            runTextCoverage(allVisits, ScreenshotRig::Mode::Day, parser.value(translationsOption));
        if (listed == 0)
            std::printf("every text is drawn\n");
        return listed == 0 ? 0 : 1;
    }
    const bool fit = parser.isSet(fitOption);
    if (parser.positionalArguments().size() != (fit ? 0 : 1))
        parser.showHelp(2);

    bool ok = true;
    auto split = [&parser](const QCommandLineOption& option) {
        return parser.value(option).split(QLatin1Char(','), Qt::SkipEmptyParts);
    };
    if (fit) {
        const auto visits = select(
            split(shotsOption), allVisits, [](const Visit& v) { return v.name; }, ok);
        const auto modes = select(
            split(modesOption), allModes, [](const ModeName& m) { return QString::fromLatin1(m.name); }, ok);
        const auto languages = select(
            split(languagesOption), allLanguages, [](const ScreenshotRig::Language& l) { return l.code; },
            ok);
        int listed = 0;
        QStringList checked;
        for (const ModeName& mode : modes) {
            listed += runTextFit(visits, languages, mode.mode, QString::fromLatin1(mode.name),
                                 parser.value(translationsOption));
            checked << QString::fromLatin1(mode.name);
        }
        if (listed == 0 && ok)
            std::printf("every text fits (%s)\n", qPrintable(checked.join(QStringLiteral(", "))));
        return ok && listed == 0 ? 0 : 1;
    }
    const auto chosenShots = select(
        split(shotsOption), allShots, [](const Shot& s) { return QString::fromLatin1(s.name); }, ok);
    const auto chosenModes = select(
        split(modesOption), allModes, [](const ModeName& m) { return QString::fromLatin1(m.name); }, ok);
    const auto chosenLanguages = select(
        split(languagesOption), allLanguages, [](const ScreenshotRig::Language& l) { return l.code; }, ok);

    const QDir out(parser.positionalArguments().first());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    for (const Shot& shot : chosenShots) {
        for (const ModeName& mode : chosenModes) {
            for (const auto& language : chosenLanguages) {
                const QString file =
                    out.filePath(QStringLiteral("%1_%2_%3.png")
                                     .arg(QLatin1String(shot.name), QLatin1String(mode.name), language.code));
                ScreenshotRig rig(mode.mode, language);
                const QImage image = shot.take(rig);
                if (image.size() != theme::kPanelSize || !image.save(file)) {
                    std::fprintf(stderr, "%s: no %dx%d picture\n", qPrintable(file), theme::kPanelWidth,
                                 theme::kPanelHeight);
                    ok = false;
                    continue;
                }
                for (const QString& fault : rig.faults()) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(fault));
                    ok = false;
                }
                std::printf("%s\n", qPrintable(file));
            }
        }
    }
    return ok ? 0 : 1;
}
