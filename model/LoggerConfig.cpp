#include "LoggerConfig.h"

#include "IniText.h"

#include <QMap>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace {

quint64 numberOf(const QVariant& value) {
    bool ok = false;
    const quint64 number = value.toString().trimmed().toULongLong(&ok);
    return ok ? number : 0;
}

quint64 mebibytes(quint64 count) {
    constexpr quint64 limit = std::numeric_limits<quint64>::max() / LoggerConfig::MIB;
    return std::min(count, limit) * LoggerConfig::MIB;
}

quint32 clamp32(quint64 value) {
    return static_cast<quint32>(std::min<quint64>(value, std::numeric_limits<quint32>::max()));
}

} // namespace

LoggerConfig LoggerConfig::fromIni(const QByteArray& content) {
    // A backslash reads as the "/" it means in a name and as a plain byte in a value, never as an escape
    // or a joined line: so the logger has always read a stick's file.
    QByteArray text = content;
    text.replace('\\', '/');
    const QMap<QString, QVariant> values = IniText::parse(text).values;
    const auto setting = [&values](const char* key) {
        return values.find(QStringLiteral("Settings/") + QLatin1String(key));
    };
    LoggerConfig config;
    if (const auto it = setting("LogMaxSizeMb"); it != values.end())
        config.maxFileSize = mebibytes(numberOf(*it));
    if (const auto it = setting("LogIntervalMs"); it != values.end()) {
        // QTimer takes an int.
        const quint64 ms =
            std::min<quint64>(numberOf(*it), static_cast<quint64>(std::numeric_limits<int>::max()));
        config.intervalMs = std::max(static_cast<quint32>(ms), MIN_INTERVAL_MS);
    }
    if (const auto it = setting("LogExraEntriesAfterStop"); it != values.end())
        // One below the top, so that "this row plus the extra ones" cannot wrap round to no rows at all.
        config.extraEntriesAfterStop =
            std::min(clamp32(numberOf(*it)), std::numeric_limits<quint32>::max() - 1);
    if (const auto it = setting("LogMimimumFreeSpaceMb"); it != values.end()) {
        const quint64 mb = numberOf(*it);
        config.minimumFreeSpace = mebibytes(mb == 0 ? 1 : mb);
    }
    // The keys directly in the group, sorted, as QSettings::childKeys() lists them.
    const QString items = QStringLiteral("LogItems/");
    for (auto it = values.lowerBound(items); it != values.end() && it.key().startsWith(items); ++it)
        if (const QString name = it.key().mid(items.size()); !name.contains(QLatin1Char('/')))
            config.keys << name;
    return config;
}
