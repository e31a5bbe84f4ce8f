#pragma once
// The variable file of the device's network script ("/app/bin/netsettings.sh"), which root sources at
// boot: "#!/bin/sh", then NAME="value" lines for the addressing mode.
//
// Only IPv4 text ever reaches a value, written in canonical dotted decimal, and the file is replaced
// atomically: a new file is written beside the old one, flushed and renamed over it, so a failed write
// leaves the old file in place. This is the program's one writer of the file (AppController runs it).

#include <QByteArray>
#include <QString>

#include <optional>

namespace NetworkVariableFile {

/// The device path of the file.
inline constexpr const char* DEVICE_PATH = "/app/bin/netsettings.sh";
/// One host name for every display and every mode.
inline constexpr const char* HOST_NAME = "helmpanel";

/// The display's own address and mask while it runs the network's DHCP server: a /16 network.
inline constexpr const char* SERVER_ADDRESS = "172.16.102.1";
inline constexpr const char* SERVER_SUBNET_MASK = "255.255.0.0";

/// What the file says besides the mode: the static address and mask (mode 2), and the display's own
/// address and mask while it runs the network's DHCP server (mode 0; it names itself as the gateway).
struct Addressing {
    QString staticIp;
    QString subnetMask;
    QString serverAddress;
    QString serverSubnetMask;
};

/// The file content for `mode` (0 DHCP server and any value but 1 and 2, 1 dynamic, 2 static). Every
/// address is re-emitted in canonical dotted decimal ("010.0.0.1" as "10.0.0.1"). Nothing, with the
/// reason in `error`, when an address the mode writes is not IPv4 text.
std::optional<QByteArray> content(int mode, const Addressing& addressing, QString* error);

/// Atomically replaces the file at `path` (already resolved under the device root) with `data`.
bool write(const QString& path, const QByteArray& data, QString* error);

} // namespace NetworkVariableFile
