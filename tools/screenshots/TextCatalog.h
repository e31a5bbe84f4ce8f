#pragma once
// The program's texts in one language, read from the translation sources: which text of the code (its
// context and source) a text on the panel comes from, so that the text-fit check can say what to shorten.

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

class TextCatalog {
public:
    struct Entry {
        QString context;
        QString source;
        QString shown; ///< what the panel shows for it in the catalog's language
    };

    /// The texts of QuellmarkGyroApp_<code>.ts in `folder`, or for "en" the source texts of any file
    /// there; nothing, with `error` set, when there is no such file or it cannot be read.
    static std::optional<TextCatalog> load(const QString& folder, const QString& code, QString* error);

    /// The texts that `fragment` (a drawn line or run) comes from: those standing in one of `shown`
    /// (a widget's whole texts; rich text is read as plain text and a placeholder matches anything) and
    /// holding the fragment or held in it, the longest first, none held in another. Without `shown`,
    /// those that hold the fragment.
    QList<Entry> sourcesOf(const QString& fragment, const QStringList& shown) const;

private:
    struct Known {
        Entry entry;
        QString folded;             ///< the shown text, plain, blanks folded, case folded
        QRegularExpression pattern; ///< the same with each placeholder standing for anything
    };
    QList<Known> m_known;
};
