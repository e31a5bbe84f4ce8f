#pragma once
// The device root: every absolute device path ("/app", "/etc/...", "/tmp/...", sysfs and fuse files)
// is resolved under one root taken from HELMPANEL_ROOT. On the device the variable is unset and the
// root is "/"; on a development machine or in a test it names a sandbox folder made from dev/root.
//
// Only a build for the panel (configured with HELMPANEL_PANEL_BUILD, as the panel's toolchain file does)
// takes "/" for the panel itself. Any other build acts on a device only inside a sandbox root: without
// one, its programs that act on the device refuse to start and the command runner refuses device
// commands, so a desktop build started by hand never reboots or reconfigures the machine it runs on.
//
// A desktop build takes HELMPANEL_ROOT for a sandbox only when it is one: its real absolute path (links,
// "." and ".." resolved) is an existing folder other than "/" that holds the template's marker file
// (kSandboxRootMarker), as every copy of dev/root does. Any other root (a link to "/", a system's own
// tree, a folder that does not exist) counts as none: the build acts as without a root, and nothing is
// written under it. A relative root is made absolute before main, against the folder the program
// started in, so that it names the same folder after the program changes folder and for what it starts.
//
// Plain C++ (no Qt) so that both deliverables, the display program and libFirmLoader, share it.

#include <string>

namespace VUZO::host {

/// The file at the top of dev/root, and so of every copy of it, by which a desktop build knows a sandbox.
constexpr const char* kSandboxRootMarker = "helmpanel-sandbox-root";

/// The root folder: "/", or the sandbox's real absolute path (no trailing slash).
std::string deviceRoot();

/// True when the root is not "/": device commands are then confined to the root (see DeviceCommandRunner).
bool isSandboxRoot();

/// True in a build for the panel, whose root "/" is the panel.
bool isPanelBuild();

/// True when device paths and commands may act: in a build for the panel, or under a sandbox root.
bool mayActOnDevice();

/// Why a build that is not for the panel does nothing to the device without a sandbox root, naming the
/// root it refused and why, and how to give it one: the end of the line with which a program or a command
/// is refused.
std::string sandboxRootNeeded();

/// Maps an absolute device path under the root ("/app/x" -> "<root>/app/x"). A relative path is
/// returned unchanged, so callers can pass paths they already resolved.
std::string devicePath(const std::string& absolutePath);

/// True when `path` (already resolved) lies inside the root after resolving "..", "." and symbolic links
/// of its existing leading part. Always true for the root "/".
bool isInsideRoot(const std::string& path);

} // namespace VUZO::host
