#include "SettingsFile.h"

#include "DeviceRoot.h"
#include "LimitedLog.h"
#include "PlainIni.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString GROUP = QStringLiteral("Settings");

VUZO::host::LogRateLimiter g_unreadable;
VUZO::host::LogRateLimiter g_unwritable; // a read-only or full disk fails every save alike

/// The number in a file value, when it is one of the row's type.
std::optional<qint64> numberOf(const SettingRow& row, const QVariant& stored) {
    bool ok = false;
    const qint64 number =
        row.type == SettingType::UInt ? qint64(stored.toUInt(&ok)) : qint64(stored.toInt(&ok));
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

/// A value read from the file as the row takes it; invalid when the row cannot use it.
QVariant readValue(const SettingRow& row, const QVariant& stored) {
    if (stored.isNull())
        return {};
    switch (row.type) {
    case SettingType::Bool:
        return stored.toBool();
    case SettingType::Text:
        // Unquoted commas make a list of a hand-written value; the setting is the text as written.
        if (stored.type() == QVariant::StringList)
            return stored.toStringList().join(QLatin1Char(','));
        return stored.toString();
    case SettingType::UInt:
    case SettingType::Int:
        break;
    }
    std::optional<qint64> number = numberOf(row, stored);
    if (!number)
        return {};
    if (*number < row.min || *number > row.max) {
        if (!row.outside) {
            qWarning() << row.iniName << *number << "ignored: out of range";
            return {};
        }
        number = row.outside;
    }
    return row.type == SettingType::UInt ? QVariant(static_cast<unsigned int>(*number))
                                         : QVariant(static_cast<int>(*number));
}

/// What a save writes for a row: the value in the row's type, or the row's default.
QVariant writtenValue(const SettingRow& row, const QVariant& value) {
    const bool has = value.isValid();
    switch (row.type) {
    case SettingType::Bool:
        return has ? value.toBool() : row.defaultValue != 0;
    case SettingType::Text:
        return has ? value.toString() : QString();
    case SettingType::UInt:
        return has ? value.toUInt() : static_cast<unsigned int>(row.defaultValue);
    case SettingType::Int:
        return has ? value.toInt() : static_cast<int>(row.defaultValue);
    }
    return {};
}

QByteArray fileContent(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

QString SettingsFile::defaultPath() {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QString::fromStdString(VUZO::host::devicePath("/app/data/config/settings.")) + program;
}

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

SettingValues SettingsFile::read() const {
    const PlainIni file = PlainIni::fromFile(m_path);
    SettingValues values;
    for (const SettingRow& row : settings::kRows)
        values[row.setting] =
            readValue(row, file.value(GROUP + QLatin1Char('/') + QLatin1String(row.iniName)));
    return values;
}

SettingValues SettingsFile::written(const SettingValues& values, SettingSave save) {
    SettingValues out;
    for (const SettingRow& row : settings::kRows)
        if (row.save == save)
            out[row.setting] = writtenValue(row, values[row.setting]);
    return out;
}

bool SettingsFile::write(const SettingValues& values, SettingSave save) const {
    const SettingValues out = written(values, save);
    return update([&out, save](QSettings& s) {
        for (const SettingRow& row : settings::kRows)
            if (row.save == save)
                s.setValue(QLatin1String(row.iniName), out[row.setting]);
    });
}

bool SettingsFile::writeOne(Setting setting, const QVariant& value) const {
    const SettingRow& row = settings::kRows[static_cast<size_t>(setting)];
    return update([&row, &value](QSettings& s) {
        if (value.isValid())
            s.setValue(QLatin1String(row.iniName), writtenValue(row, value));
        else
            s.remove(QLatin1String(row.iniName));
    });
}

bool SettingsFile::update(const std::function<void(QSettings&)>& change) const {
    QDir().mkpath(QFileInfo(m_path).path());
    // Two saves at once would each rewrite what the other has not written yet.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.lock();
    const QByteArray before = fileContent(m_path);
    const PlainIni current(before, m_path);
    // The save goes through a private copy, so that QSettings never reads the file itself (PlainIni.h):
    // the copy holds the file's plain values, the change is made there, and what QSettings writes for
    // them replaces the file whole.
    QTemporaryFile copy;
    QSettings::Status status = copy.open() ? QSettings::NoError : QSettings::AccessError;
    if (status == QSettings::NoError) {
        QSettings s(copy.fileName(), QSettings::IniFormat);
        current.copyTo(s);
        s.beginGroup(GROUP);
        change(s);
        s.endGroup();
        s.sync();
        status = s.status();
    }
    const QByteArray after = fileContent(copy.fileName());
    if (status != QSettings::NoError || current.status() == QSettings::AccessError) {
        warnLimited(g_unwritable, QStringLiteral("Could not write the settings file %1").arg(m_path));
        return false;
    }
    // Unchanged settings are on the disk already; a flush costs the display tens of milliseconds.
    if (after == before)
        return true;
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly) || out.write(after) != after.size() || !out.commit()) {
        warnLimited(g_unwritable, QStringLiteral("Could not write the settings file %1").arg(m_path));
        return false;
    }
    if (current.status() == QSettings::FormatError)
        warnLimited(
            g_unreadable,
            QStringLiteral("The settings file %1 held lines that could not be read; the save left them "
                           "out and kept every setting that could")
                .arg(m_path));
    return flushToDisk();
}

bool SettingsFile::flushToDisk() const {
    // The display may lose power at any moment: the saved settings must be on the disk, not in a cache.
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
