#pragma once
// A file read whole into memory, but only when it is a regular file of a bounded size. It is opened
// without blocking, so that a FIFO in its place cannot hold up the reader, and looked at before a byte is
// read: a device (a link to /dev/zero would grow the reader without end), a folder or a file larger than
// the bound is not read.

#include <QByteArray>
#include <QString>

struct RegularFile {
    enum class Status {
        Read,           ///< `bytes` holds the file
        Missing,        ///< no such file
        NotRegularFile, ///< a FIFO, folder, device or socket, a refused link, or a file that cannot be read
        TooLarge,       ///< more than the bound
    };
    enum class Links { Follow, Refuse };

    Status status = Status::Missing;
    QByteArray bytes;

    bool isRead() const { return status == Status::Read; }

    /// The content of `path` when it is a regular file of at most `maxBytes`.
    static RegularFile read(const QString& path, qint64 maxBytes, Links links);
    /// Why a file with `status` was not read, as the end of a sentence ("is larger than 65536 bytes").
    static QString reason(Status status, qint64 maxBytes);
};
