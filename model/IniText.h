#pragma once
// INI text in memory, read and written as QSettings (Qt 5, IniFormat, no codec set) reads and writes a
// file, so that no file, temporary copy, lock file or writable folder is needed. parse() gives the keys
// and the texts QSettings finds in the bytes, before it would turn a text that begins with "@" into a
// typed value: which of them are texts is the caller's business (PlainIni.h). write() gives the bytes
// QSettings writes for a set of values. Both take time and memory in proportion to the text.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

namespace IniText {

struct Parsed {
    /// Every key as QSettings::allKeys() lists it ("section/key", or "key" before any section), with its
    /// value unescaped: a QString, or a QStringList for a value with unquoted commas. Later lines win.
    QMap<QString, QVariant> values;
    /// Lines were skipped: a section name without its "]", a line that is neither a key nor a comment.
    bool formatError = false;
};

Parsed parse(const QByteArray& text);

/// `key` as QSettings looks it up: without empty parts ("/a//b/" is "a/b").
QString normalizedKey(const QString& key);

/// The text of `values` as QSettings writes it: one section per first part of a key, sorted by name, the
/// keys sorted within each. Keys as normalizedKey() gives them; values are QStrings, QStringLists, bools
/// or integers (a text that begins with "@" is written "@@…", one that holds a NUL "@String(…)").
QByteArray write(const QMap<QString, QVariant>& values);

} // namespace IniText
