#pragma once
// The display program's own version: major, minor and patch as the gyro link sends them in SD1 and on
// NMEA 2000, and the build number that the web app shows after them ("7.47.1.266").

#include <QString>
#include <QtGlobal>

#include <array>

namespace display_version {

constexpr std::array<quint8, 3> kVersion{7, 47, 1};
constexpr int kBuild = 266;

/// "major.minor.patch.build".
inline QString fullText() {
    return QStringLiteral("%1.%2.%3.%4").arg(kVersion[0]).arg(kVersion[1]).arg(kVersion[2]).arg(kBuild);
}

} // namespace display_version
