#pragma once
// Numbers in a group of the web server's settings file. A key that is absent takes the kit's default
// silently; a value that is not a whole number takes the default, and one outside what the kit can use
// is brought into range (or, where a clamped value would mean something else, takes the default), each
// with a rate-limited line that names the file, group and key.

#include <QtGlobal>

class QSettings;

namespace HttpSettings {

/// What a number outside [min, max] becomes.
enum class Beyond {
    Clamp,      ///< the nearer end of the range
    UseDefault, ///< the default
};

qint64 number(const QSettings& settings, const char* key, qint64 fallback, qint64 min, qint64 max,
              Beyond beyond = Beyond::Clamp);

} // namespace HttpSettings
