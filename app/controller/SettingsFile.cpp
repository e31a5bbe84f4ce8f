#include "SettingsFile.h"

#include "DeviceRoot.h"
#include "IniText.h"
#include "LimitedLog.h"
#include "PlainIni.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <chrono>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString GROUP = QStringLiteral("Settings");

VUZO::host::LogRateLimiter g_unreadable;
VUZO::host::LogRateLimiter g_unwritable; // a read-only or full disk fails every save alike

// Only this program writes its settings files, and its saves (the saver's thread, the network screen's in
// the GUI thread) take turns here, or each would rewrite what the other has not written yet. No lock
// file: one that a power cut leaves behind in a folder that cannot be written would hold every save, and
// the program's end, for ever. A turn comes within a few saves' time; a save that waits longer fails.
std::timed_mutex g_saving;
constexpr std::chrono::seconds SAVE_TURN_WAIT{5};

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

QString keyOf(const SettingRow& row) {
    return GROUP + QLatin1Char('/') + QLatin1String(row.iniName);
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
        values[row.setting] = readValue(row, file.value(keyOf(row)));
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
    return update([&out, save](QMap<QString, QVariant>& file) {
        for (const SettingRow& row : settings::kRows)
            if (row.save == save)
                file.insert(keyOf(row), out[row.setting]);
    });
}

bool SettingsFile::writeOne(Setting setting, const QVariant& value) const {
    const SettingRow& row = settings::kRows[static_cast<size_t>(setting)];
    return update([&row, &value](QMap<QString, QVariant>& file) {
        if (value.isValid())
            file.insert(keyOf(row), writtenValue(row, value));
        else
            file.remove(keyOf(row));
    });
}

bool SettingsFile::update(const std::function<void(QMap<QString, QVariant>&)>& change) const {
    std::unique_lock<std::timed_mutex> turn(g_saving, std::defer_lock);
    if (!turn.try_lock_for(SAVE_TURN_WAIT)) {
        warnLimited(g_unwritable,
                    QStringLiteral("Could not write the settings file %1: another save held it").arg(m_path));
        return false;
    }
    QDir().mkpath(QFileInfo(m_path).path());
    const RegularFile before = PlainIni::readFile(m_path);
    if (!before.isRead() && before.status != RegularFile::Status::Missing) {
        // What cannot be read is not replaced: nothing stored is lost, and a link is never followed to a
        // device.
        warnLimited(g_unwritable,
                    QStringLiteral("Could not write the settings file %1: it %2")
                        .arg(m_path, RegularFile::reason(before.status, PlainIni::MAX_FILE_BYTES)));
        return false;
    }
    // The file's plain values, the change made to them, and the whole file written anew in memory: no
    // temporary copy, so a full or read-only temporary folder stops no save.
    const PlainIni current(before.bytes, m_path);
    QMap<QString, QVariant> values = current.values();
    change(values);
    const QByteArray after = IniText::write(values);
    // Unchanged settings are on the disk already; a flush costs the display tens of milliseconds.
    if (after == before.bytes)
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
