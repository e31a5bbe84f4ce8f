#pragma once
// What is wrong with a language's translation source: texts without a finished translation, texts the
// file lacks or keeps although the code no longer has them, and translations that drop or change a
// placeholder (%1, %L2, %n), the markup (<br>, <b>...</b>) or a name kept as written of their source.

#include "TsFile.h"

#include <QList>
#include <QString>

enum class TranslationProblem {
    Unfinished,   ///< no translation, or one marked unfinished
    Obsolete,     ///< marked vanished or obsolete
    MissingText,  ///< the code has the text, the file does not (run scripts/update-translations)
    StaleText,    ///< the file has the text, the code no longer does (run scripts/update-translations)
    Placeholders, ///< the translation's placeholders are not the source's
    Markup,       ///< the translation's tags are not the source's
    KeptNames,    ///< the translation drops a name of its source that every language keeps as written
};

struct TranslationFinding {
    QString language; ///< the language's code, "fr"
    MessageKey key;
    TranslationProblem problem;
    QString detail; ///< what differs, for placeholders and markup

    /// One line: language, context, text and what is wrong.
    QString describe() const;
};

namespace audit {

/// The placeholders of `text` (%1 .. %99, their %L forms and %n, %Ln), sorted.
QStringList placeholders(const QString& text);
/// The tags of `text`, each as written but in lower case with its blanks folded and "<br/>" as "<br>",
/// sorted.
QStringList tags(const QString& text);

/// The names in source `text` that every language writes as the source does, sorted: the remote-start
/// commands, which the installer finds under their English names on the chart plotter, and the "OP" of an
/// alarm name, which nothing spells out, so no language may guess what it stands for.
QStringList keptNames(const QString& text);
/// The kept names that `translation` into `language` ("fr") writes as every language must, sorted: the
/// commands in English and in the language's own quotes (French « … » with no-break blanks
/// inside, Spanish, Italian and Portuguese «…», Japanese 「…」, Chinese and any other language “…”), the
/// "OP" as it stands.
QStringList keptNamesWritten(const QString& translation, const QString& language);

/// Messages without a finished translation in every form, and obsolete ones.
QList<TranslationFinding> unfinished(const TsFile& file);
/// Finished or not, every translation with text whose placeholders or tags differ from its source's, or
/// that drops one of its source's kept names or writes a command in other quotes than its language's.
QList<TranslationFinding> markup(const TsFile& file);
/// The differences between the file's texts and `code`, the texts lupdate finds in the code.
QList<TranslationFinding> currency(const TsFile& file, const QList<MessageKey>& code);

} // namespace audit
