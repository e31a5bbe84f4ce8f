#pragma once
// An INI file read as text only. QSettings turns a value that begins with a single "@" into a typed value
// decoded from the text that follows ("@Variant(…)" is a QDataStream of any type, which a few junk bytes
// can make allocate without bound): a file that someone other than the program may have written must never
// reach that decoder. PlainIni reads the bytes in memory (IniText.h), as QSettings would, and keeps every
// value that QSettings reads as a text, or a list of texts (unquoted commas): "@@…" and "@String(…)" (how
// QSettings writes a text that begins with "@" or holds a NUL) read as the text, and so does one that
// begins with "@" in no typed form QSettings knows ("@home"). A value in a typed form ("@Variant(…)",
// "@ByteArray(…)", "@Rect(1 2 3 4)" and the like) is left out, with a rate-limited warning.
//
// Files are read only when they are regular files (links followed) of at most MAX_FILE_BYTES: a FIFO, a
// device, a folder or a larger file is read as empty, and one warning says so.

#include "RegularFile.h"

#include <QMap>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

class PlainIni {
public:
    /// The most an INI file of the device or the program may hold: far beyond any of them.
    static constexpr qint64 MAX_FILE_BYTES = 1048576;

    /// The file at `path`, when RegularFile reads it: a missing file holds no keys, and so does one that
    /// is not read (AccessError).
    static PlainIni fromFile(const QString& path);
    /// The file at `path` as fromFile() reads it (not a regular file, too large: one warning, once for
    /// each path and reason).
    static RegularFile readFile(const QString& path);
    /// `content` as an INI file; `name` says which file in the warnings.
    PlainIni(const QByteArray& content, const QString& name);

    /// NoError, or FormatError when the file holds lines that the INI reader cannot take (it skips them),
    /// or AccessError when the file was not read (then no keys are read).
    QSettings::Status status() const { return m_status; }
    /// Every key as QSettings looks it up ("group/key", or "key" outside any group) and its value: a
    /// QString or a QStringList. Keys that no lookup reaches (with empty parts: "a//b") are left out.
    const QMap<QString, QVariant>& values() const { return m_values; }
    /// The value of `key` as values() names it; invalid when absent.
    QVariant value(const QString& key) const { return m_values.value(key); }
    /// The groups that hold a key, sorted.
    QStringList childGroups() const;
    /// A QSettings format that reads a file as PlainIni does and writes nothing: for INI files that the
    /// program only reads through QSettings (it opens the file itself: readable() first).
    static QSettings::Format readOnlyFormat();
    /// Whether `path` may be opened by QSettings: it is missing, or a regular file of at most
    /// MAX_FILE_BYTES (a FIFO would hold up QSettings' open for ever). Warns as readFile() does.
    static bool readable(const QString& path);

private:
    QMap<QString, QVariant> m_values;
    QSettings::Status m_status = QSettings::NoError;
};
