#pragma once
// The USB data logger's configuration, read from "logger.ini" on the stick. The key names are spelled as
// the sticks in the field carry them ("Exra", "Mimimum").

#include <QMetaType>
#include <QString>
#include <QStringList>

struct LoggerConfig {
    static constexpr quint64 MIB = 1048576;
    static constexpr quint32 MIN_INTERVAL_MS = 100;

    quint64 maxFileSize = 0;             ///< bytes; 0: no limit
    quint32 intervalMs = 1000;           ///< between rows, at least MIN_INTERVAL_MS
    quint32 extraEntriesAfterStop = 4;   ///< rows written after the gyro stops
    quint64 minimumFreeSpace = 10 * MIB; ///< bytes the stick must keep free
    QStringList keys;                    ///< store ids to log, one column each, sorted

    /// The configuration in the content of a "logger.ini" (read from the stick by UsbStick, and so
    /// bounded), read in memory: a key that is absent keeps its default, a value that is not a number
    /// reads as 0. Values are only ever text: "@" and backslash escapes do not make typed values.
    static LoggerConfig fromIni(const QByteArray& content);
};

Q_DECLARE_METATYPE(LoggerConfig)
