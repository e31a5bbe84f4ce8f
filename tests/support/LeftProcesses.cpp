#include "LeftProcesses.h"

#include <QDir>
#include <QFile>

namespace testsupport {

QStringList processesWithEnvironment(const QByteArray& entry) {
    QStringList found;
    const QByteArray wanted = entry + '\0';
    for (const QString& pid :
         QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs)) {
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().contains(wanted))
            continue;
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        const QByteArray text =
            command.open(QIODevice::ReadOnly) ? command.readAll().replace('\0', ' ') : QByteArray("?");
        found << pid + QStringLiteral(": ") + QString::fromUtf8(text);
    }
    return found;
}

} // namespace testsupport
