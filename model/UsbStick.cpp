#include "UsbStick.h"

#include "DeviceRoot.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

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
    return RegularFile::read(path, MAX_FILE_BYTES, RegularFile::Links::Refuse);
}
