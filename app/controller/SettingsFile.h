#pragma once
// The display's own settings: the INI file "/app/data/config/settings.<program name>", group
// "Settings", with the keys of SettingsTable.h. Reading takes what the table accepts, from the file read
// as plain text (PlainIni.h); a save rewrites every key of its kind, keeps the file's other plain values,
// replaces the file whole and flushes it to the disk. Everything happens in memory and beside the file:
// no temporary folder, no lock file. A file that is not read (not a regular file, too large) is never
// replaced.

#include "SettingsTable.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>

class SettingsFile {
public:
    /// "<device root>/app/data/config/settings." followed by the running program's file name.
    static QString defaultPath();

    explicit SettingsFile(QString path = defaultPath());

    const QString& path() const { return m_path; }
    /// Every key of the table that the file holds with a usable value, converted to the row's type and
    /// brought into the row's range; the others stay invalid.
    SettingValues read() const;
    /// Writes every row saved by `save` (a row without a value gets its default); false when the file
    /// could not be written.
    bool write(const SettingValues& values, SettingSave save = SettingSave::Display) const;
    /// What write() puts in the file for the rows saved by `save`, each in its row's type; the other
    /// rows without a value.
    static SettingValues written(const SettingValues& values, SettingSave save);
    /// Writes one setting, or removes its key when `value` is invalid; false when the file could not be
    /// written.
    bool writeOne(Setting setting, const QVariant& value) const;

private:
    /// Applies `change` to the file's values ("Settings/<key>" and the others) and saves the file, flushed
    /// to the disk when it changed. The program's saves take turns; none waits long.
    bool update(const std::function<void(QMap<QString, QVariant>&)>& change) const;
    bool flushToDisk() const;

    QString m_path;
};
