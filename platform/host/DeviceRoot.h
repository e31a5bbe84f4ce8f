#pragma once
// The device root: every absolute device path ("/app", "/etc/...", "/tmp/...", sysfs and fuse files)
// is resolved under one root taken from HELMPANEL_ROOT. On the device the variable is unset and the
// root is "/"; on a development machine or in a test it names a sandbox folder made from dev/root.
//
// Plain C++ (no Qt) so that both deliverables, the display program and libFirmLoader, share it.

#include <string>

namespace VUZO::host {

/// The root folder, without a trailing slash except for "/" itself.
std::string deviceRoot();

/// True when the root is not "/": device commands are then confined to the root (see DeviceCommandRunner).
bool isSandboxRoot();

/// Maps an absolute device path under the root ("/app/x" -> "<root>/app/x"). A relative path is
/// returned unchanged, so callers can pass paths they already resolved.
std::string devicePath(const std::string& absolutePath);

/// True when `path` (already resolved) lies inside the root after resolving "..", "." and symbolic links
/// of its existing leading part. Always true for the root "/".
bool isInsideRoot(const std::string& path);

} // namespace VUZO::host
