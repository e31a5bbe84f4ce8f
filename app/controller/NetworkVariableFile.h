#pragma once
// The variable file of the device's network script ("/app/bin/netsettings.sh"), which root sources at
// boot: "#!/bin/sh", then NAME="value" lines for the addressing mode.
//
// Only IPv4 text ever reaches a value, and the file is replaced atomically: a new file is written
// beside the old one, flushed and renamed over it, so a failed write leaves the old file in place.

#include <QByteArray>
#include <QString>

#include <optional>

namespace NetworkVariableFile {

/// The device path of the file.
inline constexpr const char* DEVICE_PATH = "/app/bin/netsettings.sh";
/// One host name for every display and every mode.
inline constexpr const char* HOST_NAME = "helmpanel";

/// The file content for `mode` (0 DHCP server and any value but 1 and 2, 1 dynamic, 2 static with the
/// given address and mask). Nothing, with the reason in `error`, when a value is not valid IPv4 text.
std::optional<QByteArray> content(int mode, const QString& staticIp, const QString& subnetMask,
                                  QString* error);

/// Atomically replaces the file at `path` (already resolved under the device root) with `data`.
bool write(const QString& path, const QByteArray& data, QString* error);

} // namespace NetworkVariableFile
