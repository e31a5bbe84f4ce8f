#pragma once
// The display's firmware identity sent to the gyro: the MD5 digest over the boot loader's version
// ("fw_printenv -n version"), the kernel release ("uname -r") and the first line of "/etc/VERSION",
// concatenated without separators. A part that cannot be read is left empty.
//
// The commands run through the device command runner and their output is read directly; nothing is
// written to "/tmp". Blocks while the two commands run, so it is computed once, at start-up.

#include <QByteArray>

namespace FirmwareHash {

/// The identity string the digest is computed over.
QByteArray identityString();

/// The 16 raw bytes of the MD5 digest of identityString().
QByteArray compute();

} // namespace FirmwareHash
