#include "LoggerConfig.h"

#include <QDebug>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <limits>

namespace {

quint64 numberOf(const QSettings& settings, const QString& key) {
    bool ok = false;
    const quint64 value = settings.value(key).toString().trimmed().toULongLong(&ok);
    return ok ? value : 0;
}

quint64 mebibytes(quint64 count) {
    constexpr quint64 limit = std::numeric_limits<quint64>::max() / LoggerConfig::MIB;
    return std::min(count, limit) * LoggerConfig::MIB;
}

quint32 clamp32(quint64 value) {
    return static_cast<quint32>(std::min<quint64>(value, std::numeric_limits<quint32>::max()));
}

} // namespace

std::optional<LoggerConfig> LoggerConfig::fromIni(const QByteArray& content) {
    // QSettings turns a value that begins with "@" into a typed value decoded from the bytes that follow
    // ("@Variant(...)": any type the program knows, pictures and nested lists among them); what a stick
    // holds must not reach those decoders. An "@" goes in as the escape that gives "@" in a name and is
    // plain text in a value; a backslash, which could escape an "@" into a value, as the "/" it means in
    // a name. No number this reader takes holds either.
    QByteArray safe = content;
    safe.replace('@', "%40").replace('\\', '/');
    // QSettings reads INI only from a file. It reads a private copy of the bytes that were checked,
    // never the stick's file again, which may have changed since.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(safe) != safe.size() || !copy.flush()) {
        qWarning() << "USB stick: no room for a copy of logger.ini:" << copy.errorString();
        return std::nullopt;
    }
    LoggerConfig config;
    QSettings settings(copy.fileName(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Settings"));
    if (settings.contains(QStringLiteral("LogMaxSizeMb")))
        config.maxFileSize = mebibytes(numberOf(settings, QStringLiteral("LogMaxSizeMb")));
    if (settings.contains(QStringLiteral("LogIntervalMs"))) {
        // QTimer takes an int.
        const quint64 ms = std::min<quint64>(numberOf(settings, QStringLiteral("LogIntervalMs")),
                                             static_cast<quint64>(std::numeric_limits<int>::max()));
        config.intervalMs = std::max(static_cast<quint32>(ms), MIN_INTERVAL_MS);
    }
    if (settings.contains(QStringLiteral("LogExraEntriesAfterStop")))
        // One below the top, so that "this row plus the extra ones" cannot wrap round to no rows at all.
        config.extraEntriesAfterStop =
            std::min(clamp32(numberOf(settings, QStringLiteral("LogExraEntriesAfterStop"))),
                     std::numeric_limits<quint32>::max() - 1);
    if (settings.contains(QStringLiteral("LogMimimumFreeSpaceMb"))) {
        const quint64 mb = numberOf(settings, QStringLiteral("LogMimimumFreeSpaceMb"));
        config.minimumFreeSpace = mebibytes(mb == 0 ? 1 : mb);
    }
    settings.endGroup();

    settings.beginGroup(QStringLiteral("LogItems"));
    config.keys = settings.childKeys();
    settings.endGroup();
    std::sort(config.keys.begin(), config.keys.end());
    return config;
}
