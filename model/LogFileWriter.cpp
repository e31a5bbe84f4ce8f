#include "LogFileWriter.h"

#include "UsbStick.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>
#include <unistd.h>

LogFileWriter::LogFileWriter(QObject* parent) : QObject(parent) {}

QString LogFileWriter::fileName(const QString& stickPath, quint32 fileNumber) {
    return QStringLiteral("%1%2/%3%4")
        .arg(stickPath, QStringLiteral("/logs"),
             QStringLiteral("%1").arg(fileNumber, 6, 10, QLatin1Char('0')), QStringLiteral(".csv"));
}

void LogFileWriter::openStick(const QString& stickPath, bool mountPoint, quint64 maxFileSize,
                              quint64 minimumFreeSpace) {
    m_stickPath = stickPath;
    m_mountPoint = mountPoint;
    m_maxFileSize = maxFileSize;
    m_minimumFreeSpace = minimumFreeSpace;
    m_fileNumber = 0;

    if (mountPoint && !UsbStick::isMountPoint(stickPath))
        return; // gone already: its first row reports the removal
    QDir logs(stickPath + QStringLiteral("/logs"));
    if (!logs.exists()) {
        if (!QDir().mkpath(logs.path()))
            qWarning() << "Cannot create the log folder" << logs.path();
        return;
    }
    // The highest numbered file; names that are not numbers (copied there by hand) do not count.
    const QStringList files = logs.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        bool ok = false;
        const quint32 number = QFileInfo(name).completeBaseName().toUInt(&ok);
        if (ok && number > m_fileNumber)
            m_fileNumber = number;
    }
}

void LogFileWriter::startNewFile() {
    ++m_fileNumber;
}

void LogFileWriter::writeRow(const QString& header, const QString& row) {
    const RowOutcome outcome = appendRow(header, row);
    const quint32 written = m_fileNumber;
    if (outcome == RowOutcome::Written && m_maxFileSize > 0) {
        // The row that takes the file past the limit is its last one.
        if (static_cast<quint64>(QFileInfo(fileName(m_stickPath, m_fileNumber)).size()) > m_maxFileSize)
            ++m_fileNumber;
    }
    emit rowWritten(outcome, written);
}

LogFileWriter::RowOutcome LogFileWriter::appendRow(const QString& header, const QString& row) {
    // A stick pulled out leaves its mount folder behind on the device's own flash: write nothing there.
    if (m_stickPath.isEmpty() || !QFileInfo(m_stickPath).isDir() ||
        (m_mountPoint && !UsbStick::isMountPoint(m_stickPath)))
        return RowOutcome::StickRemoved;

    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(m_stickPath).constData(), &fs) != 0) {
        qWarning() << "Cannot query the USB stick" << m_stickPath;
        return RowOutcome::StickUnusable;
    }
    const quint64 freeSpace = static_cast<quint64>(fs.f_bavail) * fs.f_frsize;
    if (freeSpace <= m_minimumFreeSpace)
        return RowOutcome::StickUnusable;

    QFile file(fileName(m_stickPath, m_fileNumber));
    const bool isNew = !file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered)) {
        qWarning() << "Cannot open the log file" << file.fileName() << file.errorString();
        return RowOutcome::NotOpened;
    }
    QByteArray bytes;
    if (isNew)
        bytes += header.toUtf8();
    bytes += row.toUtf8();
    const bool ok = file.write(bytes) == bytes.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    if (!ok) {
        qWarning() << "Writing the log file failed" << file.fileName() << file.errorString();
        return RowOutcome::StickUnusable;
    }
    return RowOutcome::Written;
}
