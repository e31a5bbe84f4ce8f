#pragma once
// Writing one sysfs attribute (PWM export, period, enable, duty cycle).

#include <string>

namespace VUZO {

/// Replaces the attribute's text with `value` in one write. The attribute must exist: sysfs creates its
/// attributes itself, so a missing one means the channel is not there. False when it cannot be written.
bool writeSysfsAttribute(const std::string& path, const std::string& value);

} // namespace VUZO
