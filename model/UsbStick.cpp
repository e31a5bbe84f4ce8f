#include "UsbStick.h"

#include "DeviceRoot.h"
#include "UniqueFd.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString UsbStick::readStickPath(const QString& infoFile) {
    const FileContent content = readRegularFile(infoFile);
    if (!content.isRead())
        return QString();
    const QString line = QString::fromUtf8(content.bytes.left(content.bytes.indexOf('\n'))).trimmed();
    if (!line.startsWith(QLatin1Char('/')))
        return QString();
    const QString path = QDir::cleanPath(QString::fromStdString(VUZO::host::devicePath(line.toStdString())));
    if (!VUZO::host::isInsideRoot(path.toStdString())) {
        qWarning() << "USB stick path outside the device root ignored:" << line;
        return QString();
    }
    // The device's own root is a mount point and a folder, but never a stick: its rows would fill the
    // device's flash.
    if (path == QDir::cleanPath(QString::fromStdString(VUZO::host::devicePath("/")))) {
        qWarning() << "USB stick path is the device's own root, ignored:" << line;
        return QString();
    }
    return path;
}

bool UsbStick::isMountPoint(const QString& path) {
    struct stat self {};
    struct stat parent {};
    const QByteArray p = QFile::encodeName(path);
    const QByteArray up = QFile::encodeName(path + QStringLiteral("/.."));
    if (::stat(p.constData(), &self) != 0 || ::stat(up.constData(), &parent) != 0)
        return false;
    // "/" is its own parent; any other mount point sits on another device than its parent.
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

UsbStick::FileContent UsbStick::readRegularFile(const QString& path) {
    using Status = FileContent::Status;
    const VUZO::host::UniqueFd fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.isValid())
        return {errno == ENOENT ? Status::Missing : Status::NotRegularFile, {}};
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {Status::NotRegularFile, {}};
    if (info.st_size > MAX_FILE_BYTES)
        return {Status::TooLarge, {}};
    QByteArray content(static_cast<int>(info.st_size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < content.size()) {
        const ssize_t n = ::read(fd.get(), content.data() + done, static_cast<size_t>(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // shorter than it was a moment ago: what was read is what there is
        done += n;
    }
    content.truncate(static_cast<int>(done));
    return {Status::Read, content};
}
