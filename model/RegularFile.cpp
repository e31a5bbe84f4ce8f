#include "RegularFile.h"

#include "UniqueFd.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile RegularFile::read(const QString& path, qint64 maxBytes, Links links) {
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const VUZO::host::UniqueFd fd(::open(QFile::encodeName(path).constData(), flags));
    if (!fd.isValid())
        return {errno == ENOENT ? Status::Missing : Status::NotRegularFile, {}};
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {Status::NotRegularFile, {}};
    if (info.st_size > maxBytes)
        return {Status::TooLarge, {}};
    QByteArray content(static_cast<int>(info.st_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < content.size()) {
        const ssize_t n = ::read(fd.get(), content.data() + done, static_cast<size_t>(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {Status::NotRegularFile, {}};
        if (n == 0)
            break; // shorter than it was a moment ago: what was read is what there is
        done += n;
    }
    content.truncate(static_cast<int>(done));
    return {Status::Read, content};
}

QString RegularFile::reason(Status status, qint64 maxBytes) {
    switch (status) {
    case Status::Read:
        return QStringLiteral("was read");
    case Status::Missing:
        return QStringLiteral("is missing");
    case Status::NotRegularFile:
        return QStringLiteral("is not a regular file that can be read");
    case Status::TooLarge:
        return QStringLiteral("is larger than %1 bytes").arg(maxBytes);
    }
    return QString();
}
