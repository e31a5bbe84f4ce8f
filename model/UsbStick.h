#pragma once
// What the logger knows of the USB stick: the mount path that the platform's USB mounter writes as the
// first line of its info file, and whether that path is still a mounted file system.

#include <QString>

class UsbStick {
public:
    /// The stick's folder from the info file, resolved under the device root; empty while the file is
    /// missing, its first line is not an absolute path, the folder does not exist (the mounter has not
    /// finished) or the path leaves the device root.
    static QString readStickPath(const QString& infoFile);
    /// True when `path` is the root of a mounted file system (its device differs from its parent's).
    static bool isMountPoint(const QString& path);
};
