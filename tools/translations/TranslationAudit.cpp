#include "TranslationAudit.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <set>

namespace {

const char* problemText(TranslationProblem problem) {
    switch (problem) {
    case TranslationProblem::Unfinished:
        return "not translated (or marked unfinished)";
    case TranslationProblem::Obsolete:
        return "obsolete: the code no longer has it";
    case TranslationProblem::MissingText:
        return "missing from the file: run scripts/update-translations";
    case TranslationProblem::StaleText:
        return "no longer in the code: run scripts/update-translations";
    case TranslationProblem::Placeholders:
        return "placeholders differ from the source";
    case TranslationProblem::Markup:
        return "markup differs from the source";
    case TranslationProblem::KeptNames:
        return "drops a name every language keeps as written";
    }
    return "";
}

// The remote-start commands, which the installer finds under these names on the chart plotter, longest
// first.
const QStringList KEPT_COMMANDS{QStringLiteral("Power Request Remote Start"),
                                QStringLiteral("Power Request OFF"), QStringLiteral("Remote Start")};

// The quotes each language writes a kept command in: French guillemets with a no-break blank inside,
// Spanish, Italian and Portuguese guillemets without, Japanese corner brackets, Chinese curly quotes, and
// for a language not listed here the English curly quotes.
struct CommandQuotes {
    QString language;
    QString open;
    QString close;
    bool blankInside; ///< a no-break blank (U+00A0 or the narrow U+202F) inside each quote
};

CommandQuotes commandQuotes(const QString& language) {
    static const CommandQuotes known[] = {
        {QStringLiteral("fr"), QStringLiteral("«"), QStringLiteral("»"), true},
        {QStringLiteral("es"), QStringLiteral("«"), QStringLiteral("»"), false},
        {QStringLiteral("it"), QStringLiteral("«"), QStringLiteral("»"), false},
        {QStringLiteral("pt"), QStringLiteral("«"), QStringLiteral("»"), false},
        {QStringLiteral("ja"), QStringLiteral("「"), QStringLiteral("」"), false},
        {QStringLiteral("zh"), QStringLiteral("“"), QStringLiteral("”"), false},
    };
    for (const CommandQuotes& quotes : known)
        if (quotes.language == language)
            return quotes;
    return {language, QStringLiteral("“"), QStringLiteral("”"), false};
}

/// The language's quotes around an ellipsis, for a finding.
QString quotesOf(const QString& language) {
    const CommandQuotes quotes = commandQuotes(language);
    const QString blank = quotes.blankInside ? QStringLiteral("\u00a0") : QString();
    return quotes.open + blank + QStringLiteral("…") + blank + quotes.close;
}

QString quoted(const QString& text) {
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + flat + QLatin1Char('"');
}

/// The matches of `pattern` in `text`, sorted, as written or (`fold`) in the tags' folded form.
QStringList sortedMatches(const QRegularExpression& pattern, const QString& text, bool fold) {
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        QString match = it.next().captured(0);
        if (fold) {
            match = match.toLower().simplified();
            if (match.endsWith(QLatin1String("/>")) && !match.startsWith(QLatin1String("</")))
                match.replace(match.size() - 2, 2, QLatin1String(">"));
            match.replace(QLatin1String("< "), QLatin1String("<"))
                .replace(QLatin1String(" >"), QLatin1String(">"));
        }
        found << match;
    }
    found.sort();
    return found;
}

/// "%1 %2" against "%1": "source %1 %2, translation %1".
QString difference(const QStringList& source, const QStringList& translation) {
    auto list = [](const QStringList& items) {
        return items.isEmpty() ? QStringLiteral("none") : items.join(QLatin1Char(' '));
    };
    return QStringLiteral("source %1, translation %2").arg(list(source), list(translation));
}

} // namespace

QString TranslationFinding::describe() const {
    QString line = QStringLiteral("%1  %2  %3").arg(language, key.context, quoted(key.source));
    if (!key.comment.isEmpty())
        line += QStringLiteral(" (%1)").arg(key.comment);
    line += QStringLiteral(": ") + QLatin1String(problemText(problem));
    if (!detail.isEmpty())
        line += QStringLiteral(" (%1)").arg(detail);
    return line;
}

namespace audit {

QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%L?(?:n|[1-9][0-9]?)"));
    return sortedMatches(pattern, text, false);
}

QStringList tags(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("<\\s*/?\\s*[A-Za-z][A-Za-z0-9]*(?:\\s[^<>]*)?/?\\s*>"));
    return sortedMatches(pattern, text, true);
}

QStringList keptNames(const QString& text) {
    // A name stands apart from Latin letters and digits ("PRÉ-OPÉRATIONNEL" holds none), not from the
    // Japanese or Chinese beside it ("ドライブOP回路" holds one). "Remote Start" alone is a command where the
    // source calls it one ("... Remote Start request"); elsewhere it names a test, which is translated.
    static const QRegularExpression pattern(
        QStringLiteral("(?<![\\p{Latin}\\d])(?:Power Request Remote Start|Power Request OFF|"
                       "Remote Start(?= (?:command|request))|OP)(?![\\p{Latin}\\d])"));
    return sortedMatches(pattern, text, false);
}

QStringList keptNamesWritten(const QString& translation, const QString& language) {
    // The commands in the language's own quotes; the longest first, so that "Power Request Remote Start" is
    // not taken for "Remote Start".
    const CommandQuotes quotes = commandQuotes(language);
    const QString blank = quotes.blankInside ? QStringLiteral("[\\x{00A0}\\x{202F}]") : QString();
    const QRegularExpression pattern(QStringLiteral("(?<![\\p{Latin}\\d])OP(?![\\p{Latin}\\d])|%1%2(%3)%2%4")
                                         .arg(QRegularExpression::escape(quotes.open), blank,
                                              KEPT_COMMANDS.join(QLatin1Char('|')),
                                              QRegularExpression::escape(quotes.close)));
    QStringList found;
    for (auto it = pattern.globalMatch(translation); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        found << (match.capturedLength(1) > 0 ? match.captured(1) : match.captured(0));
    }
    found.sort();
    return found;
}

QList<TranslationFinding> unfinished(const TsFile& file) {
    QList<TranslationFinding> found;
    for (const TsMessage& message : file.messages) {
        if (message.state == TranslationState::Obsolete)
            found.append({file.code(), message.key, TranslationProblem::Obsolete, {}});
        else if (message.state == TranslationState::Unfinished || !message.hasText())
            found.append({file.code(), message.key, TranslationProblem::Unfinished, {}});
    }
    return found;
}

QList<TranslationFinding> markup(const TsFile& file) {
    QList<TranslationFinding> found;
    for (const TsMessage& message : file.messages) {
        const QStringList sourcePlaceholders = placeholders(message.key.source);
        const QStringList sourceTags = tags(message.key.source);
        const QStringList sourceNames = keptNames(message.key.source);
        for (const QString& form : message.forms) {
            if (form.isEmpty())
                continue;
            const QStringList formPlaceholders = placeholders(form);
            if (formPlaceholders != sourcePlaceholders) {
                found.append({file.code(), message.key, TranslationProblem::Placeholders,
                              difference(sourcePlaceholders, formPlaceholders)});
                break;
            }
            const QStringList formTags = tags(form);
            if (formTags != sourceTags) {
                found.append(
                    {file.code(), message.key, TranslationProblem::Markup, difference(sourceTags, formTags)});
                break;
            }
            QStringList dropped = sourceNames;
            for (const QString& name : keptNamesWritten(form, file.code()))
                dropped.removeOne(name);
            if (!dropped.isEmpty()) {
                // A command written out but not in the language's quotes lacks them.
                for (QString& name : dropped) {
                    if (KEPT_COMMANDS.contains(name) && form.contains(name))
                        name += QStringLiteral(" in ") + quotesOf(file.code());
                }
                found.append({file.code(), message.key, TranslationProblem::KeptNames, dropped.join(", ")});
                break;
            }
        }
    }
    return found;
}

QList<TranslationFinding> currency(const TsFile& file, const QList<MessageKey>& code) {
    const QList<MessageKey> held = file.keys();
    const std::set<MessageKey> inFile(held.begin(), held.end());
    const std::set<MessageKey> inCode(code.begin(), code.end());
    QList<TranslationFinding> found;
    for (const MessageKey& key : inCode)
        if (!inFile.count(key))
            found.append({file.code(), key, TranslationProblem::MissingText, {}});
    for (const MessageKey& key : inFile)
        if (!inCode.count(key))
            found.append({file.code(), key, TranslationProblem::StaleText, {}});
    return found;
}

} // namespace audit
