// helmpanel_translation_check: what the translation sources lack, line by line, and exit status 1 when
// anything is listed.
//
//   helmpanel_translation_check [--checks finished,markup,current] [--languages fr,ja] [TS-FILE...]
//
// finished  every text has a finished translation in every language (none unfinished or obsolete)
// markup    no translation drops or changes a placeholder (%1, %n), a tag (<br>, <b>) or a name every
//           language writes as the source does (the remote-start commands, the "OP" of an alarm name)
// current   the .ts files hold exactly the texts of the code (scripts/update-translations, run into a
//           temporary file, finds no text more or less)
// Without files it reads every resources/translations/QuellmarkGyroApp_*.ts of the source tree
// (--sources, by default the tree it was built from).

#include "CodeTexts.h"
#include "TranslationAudit.h"
#include "TsFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

const QStringList CHECKS{QStringLiteral("finished"), QStringLiteral("markup"), QStringLiteral("current")};

QStringList listOption(const QCommandLineParser& parser, const QCommandLineOption& option) {
    return parser.value(option).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("What the HelmPanel translation sources lack"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("ts-files"), QStringLiteral("translation sources"),
                                 QStringLiteral("[TS-FILE...]"));
    const QCommandLineOption checksOption(QStringLiteral("checks"), CHECKS.join(QLatin1Char(',')),
                                          QStringLiteral("checks"), CHECKS.join(QLatin1Char(',')));
    const QCommandLineOption languagesOption(QStringLiteral("languages"),
                                             QStringLiteral("only these languages"), QStringLiteral("codes"));
    const QCommandLineOption sourcesOption(QStringLiteral("sources"), QStringLiteral("the source tree"),
                                           QStringLiteral("dir"), QStringLiteral(HELMPANEL_SOURCE_DIR));
    parser.addOptions({checksOption, languagesOption, sourcesOption});
    parser.process(app);

    const QStringList checks = listOption(parser, checksOption);
    for (const QString& check : checks) {
        if (!CHECKS.contains(check)) {
            std::fprintf(stderr, "unknown check: %s\n", qPrintable(check));
            return 2;
        }
    }
    const QString sources = parser.value(sourcesOption);
    QStringList paths = parser.positionalArguments();
    if (paths.isEmpty()) {
        const QDir folder(QDir(sources).filePath(QStringLiteral("resources/translations")));
        for (const QString& name : folder.entryList({QStringLiteral("QuellmarkGyroApp_*.ts")}, QDir::Files))
            paths << folder.filePath(name);
    }
    const QStringList languages = listOption(parser, languagesOption);

    QList<MessageKey> code;
    if (checks.contains(QStringLiteral("current"))) {
        QString error;
        const auto found = codeTexts(sources, &error);
        if (!found) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        code = *found;
    }

    QList<TranslationFinding> findings;
    for (const QString& path : paths) {
        QString error;
        const std::optional<TsFile> file = TsFile::read(path, &error);
        if (!file) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        if (!languages.isEmpty() && !languages.contains(file->code()))
            continue;
        if (checks.contains(QStringLiteral("current")))
            findings << audit::currency(*file, code);
        if (checks.contains(QStringLiteral("finished")))
            findings << audit::unfinished(*file);
        if (checks.contains(QStringLiteral("markup")))
            findings << audit::markup(*file);
    }
    for (const TranslationFinding& finding : findings)
        std::printf("%s\n", qPrintable(finding.describe()));
    if (findings.isEmpty())
        std::printf("%s: nothing missing\n", qPrintable(checks.join(QLatin1Char(','))));
    return findings.isEmpty() ? 0 : 1;
}
