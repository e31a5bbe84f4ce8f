#pragma once
// An INI file read as text only. QSettings turns a value that begins with a single "@" into a typed value
// decoded from the text that follows ("@Variant(…)" is a QDataStream of any type, which a few junk bytes
// can make allocate without bound): a file that someone other than the program may have written must never
// reach that decoder. PlainIni reads through QSettings a private copy in which no value begins with "@",
// and gives back every other value as QSettings would: a text, or a list of texts (unquoted commas), with
// "@@…" and "@String(…)" (how QSettings writes a text that begins with "@" or holds a NUL) read as the
// text. A value in another typed form is left out, with a rate-limited warning.

#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

class PlainIni {
public:
    /// The file at `path`; a file that is missing or cannot be read holds no keys.
    static PlainIni fromFile(const QString& path);
    /// `content` as an INI file; `name` says which file in the warnings.
    PlainIni(const QByteArray& content, const QString& name);

    /// NoError, or FormatError when the file holds lines that the INI reader cannot take (it skips them),
    /// or AccessError when no private copy could be made (then no keys are read).
    QSettings::Status status() const { return m_status; }
    /// Every key as QSettings names it ("group/key", or "key" outside any group) and its value.
    const QMap<QString, QVariant>& values() const { return m_values; }
    /// The value of `key` as values() names it; invalid when absent.
    QVariant value(const QString& key) const { return m_values.value(key); }
    /// The groups that hold a key, sorted.
    QStringList childGroups() const;
    /// Sets every key in `settings`, which then writes them as plain values.
    void copyTo(QSettings& settings) const;
    /// A QSettings format that reads a file as PlainIni does and writes nothing: for INI files that the
    /// program only reads through QSettings.
    static QSettings::Format readOnlyFormat();

private:
    QMap<QString, QVariant> m_values;
    QSettings::Status m_status = QSettings::NoError;
};
