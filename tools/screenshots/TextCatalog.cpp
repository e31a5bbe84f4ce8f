#include "TextCatalog.h"

#include "TsFile.h"

#include <QDir>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

/// A text as the crew reads it: markup gone, blanks and line breaks folded, case folded.
QString folded(const QString& text) {
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    plain.replace(QChar::Nbsp, QLatin1Char(' ')).replace(QChar::ParagraphSeparator, QLatin1Char(' '));
    return plain.simplified().toCaseFolded();
}

QRegularExpression patternOf(const QString& foldedText) {
    static const QRegularExpression placeholder(QStringLiteral("%l?(?:n|[1-9][0-9]?)"));
    QStringList parts;
    for (const QString& part : foldedText.split(placeholder))
        parts << QRegularExpression::escape(part);
    return QRegularExpression(parts.join(QStringLiteral(".*")));
}

} // namespace

std::optional<TextCatalog> TextCatalog::load(const QString& folder, const QString& code, QString* error) {
    const bool english = code == QLatin1String("en");
    const QStringList files =
        QDir(folder).entryList({english ? QStringLiteral("QuellmarkGyroApp_*.ts")
                                        : QStringLiteral("QuellmarkGyroApp_%1.ts").arg(code)},
                               QDir::Files);
    if (files.isEmpty()) {
        *error = QStringLiteral("no translation source for %1 in %2").arg(code, folder);
        return std::nullopt;
    }
    const std::optional<TsFile> file = TsFile::read(QDir(folder).filePath(files.first()), error);
    if (!file)
        return std::nullopt;
    TextCatalog catalog;
    for (const TsMessage& message : file->messages) {
        const QString shown = english ? message.key.source : message.shown();
        const QString text = folded(shown);
        if (text.size() > 1)
            catalog.m_known.append({{message.key.context, message.key.source, shown}, text, patternOf(text)});
    }
    return catalog;
}

QList<TextCatalog::Entry> TextCatalog::sourcesOf(const QString& fragment, const QStringList& shown) const {
    const QString piece = folded(fragment);
    QStringList whole;
    for (const QString& text : shown)
        whole << folded(text);
    auto standsInShown = [&whole](const Known& known) {
        return std::any_of(whole.begin(), whole.end(),
                           [&known](const QString& text) { return known.pattern.match(text).hasMatch(); });
    };
    auto holdsPiece = [&piece](const Known& known) {
        return known.folded.contains(piece) || known.pattern.match(piece).hasMatch();
    };
    QList<const Known*> found;
    for (const Known& known : m_known)
        if ((whole.isEmpty() || standsInShown(known)) && holdsPiece(known))
            found.append(&known);
    std::sort(found.begin(), found.end(),
              [](const Known* a, const Known* b) { return a->folded.size() > b->folded.size(); });
    QList<Entry> entries;
    QStringList kept;
    for (const Known* known : found) {
        const bool within = std::any_of(kept.begin(), kept.end(), [known](const QString& longer) {
            return longer != known->folded && longer.contains(known->folded);
        });
        if (!within) {
            kept << known->folded;
            entries.append(known->entry);
        }
    }
    return entries;
}
