#include "FirmwareHash.h"

#include "DeviceCommandRunner.h"
#include "DeviceRoot.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

#include <cstdio>

namespace {

constexpr int COMMAND_TIMEOUT_MS = 5000;

QByteArray firstLine(const QByteArray& text) {
    const int end = text.indexOf('\n');
    QByteArray line = end < 0 ? text : text.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

QByteArray commandPart(const char* program, const std::vector<std::string>& args, const char* label) {
    const auto result = VUZO::host::DeviceCommandRunner::run(program, args, COMMAND_TIMEOUT_MS);
    if (!result.ok()) {
        qWarning() << "system failed:" << program;
        return QByteArray();
    }
    const QByteArray part = firstLine(QByteArray::fromStdString(result.output));
    qDebug().noquote() << label << QString::fromLocal8Bit(part);
    return part;
}

QByteArray rootFsPart() {
    const QString path = QString::fromStdString(VUZO::host::devicePath("/etc/VERSION"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Error opening /etc/VERSION";
        return QByteArray();
    }
    const QByteArray part = firstLine(file.readLine());
    qDebug().noquote() << "ROOTFS VER" << QString::fromLocal8Bit(part);
    return part;
}

} // namespace

namespace FirmwareHash {

QByteArray identityString() {
    QByteArray identity = commandPart("fw_printenv", {"-n", "version"}, "UBOOT VER");
    identity += commandPart("uname", {"-r"}, "KERNEL VER");
    identity += rootFsPart();
    std::printf("Full string : %s\nStrlength %d\n", identity.constData(), static_cast<int>(identity.size()));
    std::fflush(stdout);
    return identity;
}

QByteArray compute() {
    return QCryptographicHash::hash(identityString(), QCryptographicHash::Md5);
}

} // namespace FirmwareHash
