#pragma once
// A translation source (.ts, as lupdate writes it and Qt Linguist edits it), read into its messages. The
// translation check and the text-fit check read the repository's .ts files through it.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// What a message's <translation> says of its state.
enum class TranslationState {
    Finished,   ///< no type: the translator is done with it
    Unfinished, ///< type="unfinished": new, or not yet approved
    Obsolete,   ///< type="vanished" or "obsolete": the code no longer has the text
};

/// A text of the code, as lupdate tells texts apart.
struct MessageKey {
    QString context;
    QString source;
    QString comment; ///< the disambiguation, empty for most texts
    bool numerus = false;

    bool operator==(const MessageKey& other) const;
    bool operator<(const MessageKey& other) const;
};

struct TsMessage {
    MessageKey key;
    TranslationState state = TranslationState::Unfinished;
    /// The translation, or one entry per plural form (and per length variant) of a numerus message.
    QStringList forms;

    /// True when every form holds text.
    bool hasText() const;
    /// What Qt shows for the text: the first form, or the source where there is no translation.
    QString shown() const;
};

struct TsFile {
    QString path;
    QString language; ///< the file's "language" attribute, e.g. "fr_FR"
    QList<TsMessage> messages;

    /// The language's code as the file names it: "fr" for QuellmarkGyroApp_fr.ts.
    QString code() const;
    QList<MessageKey> keys() const;

    /// The file at `path`; nothing, with `error` set, when it cannot be read or is not a .ts file.
    static std::optional<TsFile> read(const QString& path, QString* error = nullptr);
};
