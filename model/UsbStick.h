#pragma once
// What the logger knows of the USB stick: the mount path that the platform's USB mounter writes as the
// first line of its info file, whether that path is still a mounted file system, and which files on it
// may be opened at all. What a stick holds is outside input: a file there may be a FIFO (opening it would
// block), a link to somewhere else or far too large; only regular files of a few lines are read, and never
// through a link.

#include "RegularFile.h"

#include <QByteArray>
#include <QString>

class UsbStick {
public:
    /// The stick's folder from the info file, resolved under the device root; empty while the file is
    /// missing or not a regular file, its first line is not an absolute path, or the path leaves the
    /// device root or is the root itself. The folder itself is not looked at: that is file work on the
    /// stick, done by the log writer (LogFileWriter::openStick).
    static QString readStickPath(const QString& infoFile);
    /// True when `path` is the root of a mounted file system (its device differs from its parent's).
    static bool isMountPoint(const QString& path);

    /// The most a file of the mounter's or of the stick ("logger.ini") may hold. Each is a few lines;
    /// anything much longer is not the file it should be, and is not read into memory.
    static constexpr qint64 MAX_FILE_BYTES = 65536;

    /// What readRegularFile found.
    using FileContent = RegularFile;

    /// The content of `path` when it is a regular file (not a link) of at most MAX_FILE_BYTES; opened
    /// without blocking, so that a FIFO put in its place cannot hold up the caller.
    static FileContent readRegularFile(const QString& path);
};
