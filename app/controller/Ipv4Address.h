#pragma once
// Dotted IPv4 text: strict parsing, formatting and the 32-bit arithmetic used to give each gyro id its
// own address. Anything written into the device's network script passes isValid() first.

#include <QString>

#include <optional>

namespace Ipv4Address {

/// The 32-bit value of strict dotted-quad text ("a.b.c.d", each 0..255, decimal digits only).
std::optional<quint32> parse(const QString& text);

/// Dotted text of a 32-bit value.
QString format(quint32 value);

bool isValid(const QString& text);

/// The text re-emitted in canonical dotted decimal: each octet as a decimal number without leading zeros
/// ("010.001.2.3" is "10.1.2.3", never octal). Nothing when the text is not IPv4.
std::optional<QString> canonical(const QString& text);

/// `base` plus `offset` on the 32-bit value (carrying into the higher bytes, wrapping at 2^32);
/// nothing when `base` is not valid IPv4 text.
std::optional<QString> add(const QString& base, qint64 offset);

} // namespace Ipv4Address
