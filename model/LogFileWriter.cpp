#include "LogFileWriter.h"

#include "UniqueFd.h"
#include "UsbStick.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using VUZO::host::UniqueFd;

namespace {

const QString LOGGER_INI_FILENAME = QStringLiteral("/logger.ini");
const char* const LOG_DIRECTORY = "logs";
const QString LOG_EXTENSION = QStringLiteral(".csv");

/// The stick's "logs" folder, opened only when it is a folder of its own (not a link); created when
/// missing and `create` is set. Invalid with errno set otherwise.
UniqueFd openLogDirectory(int stick, bool create) {
    constexpr int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    UniqueFd logs(::openat(stick, LOG_DIRECTORY, flags));
    if (!logs.isValid() && errno == ENOENT && create && ::mkdirat(stick, LOG_DIRECTORY, 0777) == 0)
        logs.reset(::openat(stick, LOG_DIRECTORY, flags));
    return logs;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

LogFileWriter::LogFileWriter(QObject* parent) : QObject(parent) {}

QString LogFileWriter::fileName(const QString& stickPath, quint32 fileNumber) {
    return QStringLiteral("%1%2/%3%4")
        .arg(stickPath, QStringLiteral("/logs"),
             QStringLiteral("%1").arg(fileNumber, 6, 10, QLatin1Char('0')), LOG_EXTENSION);
}

void LogFileWriter::openStick(const QString& stickPath, bool mountPoint) {
    m_stickPath = stickPath;
    m_mountPoint = mountPoint;
    m_fileNumber = 0;
    if (m_cancelled)
        return;
    // On the device a stick is always a mounted file system; a bare folder there is the device's own
    // flash. A sandbox root (host runs, tests) stands for the stick with a plain folder.
    if (!QFileInfo(stickPath).isDir() || (mountPoint && !UsbStick::isMountPoint(stickPath))) {
        emit stickOpened(stickPath, StickCheck::NotReady, LoggerConfig());
        return;
    }
    const QString ini = stickPath + LOGGER_INI_FILENAME;
    const UsbStick::FileContent content = UsbStick::readRegularFile(ini);
    if (!content.isRead()) {
        refuseConfig(ini, content.status);
        emit stickOpened(stickPath, StickCheck::NoConfig, LoggerConfig());
        return;
    }
    const LoggerConfig config = LoggerConfig::fromIni(content.bytes);
    m_maxFileSize = config.maxFileSize;
    m_minimumFreeSpace = config.minimumFreeSpace;
    findLastFileNumber();
    emit stickOpened(stickPath, StickCheck::Ready, config);
}

void LogFileWriter::refuseConfig(const QString& ini, UsbStick::FileContent::Status status) {
    using Status = UsbStick::FileContent::Status;
    uint64_t heldBack = 0;
    if (status == Status::Read || status == Status::Missing || !m_refusals.allow(heldBack))
        return;
    const QString why = RegularFile::reason(status, UsbStick::MAX_FILE_BYTES);
    qWarning().noquote() << QStringLiteral("USB stick: %1 %2; it is not read and nothing is logged%3")
                                .arg(ini, why, QString::fromStdString(VUZO::host::heldBackNote(heldBack)));
}

void LogFileWriter::findLastFileNumber() {
    const UniqueFd stick(
        ::open(QFile::encodeName(m_stickPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    UniqueFd logs = stick.isValid() ? openLogDirectory(stick.get(), true) : UniqueFd();
    if (!logs.isValid()) {
        qWarning() << "USB stick: no log folder in" << m_stickPath << std::strerror(errno);
        return;
    }
    DIR* dir = ::fdopendir(logs.get());
    if (!dir)
        return;
    logs.release(); // closedir closes it
    // The highest numbered file; names that are not numbers (copied there by hand) do not count.
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!name.endsWith(LOG_EXTENSION))
            continue;
        bool ok = false;
        const quint32 number = name.chopped(LOG_EXTENSION.size()).toUInt(&ok);
        if (ok && number > m_fileNumber)
            m_fileNumber = number;
    }
    ::closedir(dir);
}

void LogFileWriter::startNewFile() {
    ++m_fileNumber;
}

void LogFileWriter::writeRow(const QString& header, const QString& row) {
    if (m_cancelled)
        return;
    quint64 fileSize = 0;
    const RowOutcome outcome = appendRow(header, row, fileSize);
    const quint32 written = m_fileNumber;
    // The row that takes the file past the limit is its last one.
    if (outcome == RowOutcome::Written && m_maxFileSize > 0 && fileSize > m_maxFileSize)
        ++m_fileNumber;
    emit rowWritten(outcome, written);
}

LogFileWriter::RowOutcome LogFileWriter::appendRow(const QString& header, const QString& row,
                                                   quint64& fileSize) {
    // A stick pulled out leaves its mount folder behind on the device's own flash: write nothing there.
    if (m_stickPath.isEmpty() || !QFileInfo(m_stickPath).isDir() ||
        (m_mountPoint && !UsbStick::isMountPoint(m_stickPath)))
        return RowOutcome::StickRemoved;
    const UniqueFd stick(
        ::open(QFile::encodeName(m_stickPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct statvfs fs {};
    if (!stick.isValid() || ::fstatvfs(stick.get(), &fs) != 0) {
        qWarning() << "Cannot query the USB stick" << m_stickPath << std::strerror(errno);
        return RowOutcome::StickUnusable;
    }
    const quint64 freeSpace = static_cast<quint64>(fs.f_bavail) * fs.f_frsize;
    if (freeSpace <= m_minimumFreeSpace)
        return RowOutcome::StickUnusable;

    // Each step stays on the stick: no link is followed, so no row lands outside it, and a FIFO is
    // neither waited for (O_NONBLOCK) nor written.
    const UniqueFd logs = openLogDirectory(stick.get(), false);
    uint64_t heldBack = 0;
    if (!logs.isValid()) {
        const int error = errno;
        if (error == ENOENT)
            return RowOutcome::NotOpened;
        if (m_refusals.allow(heldBack))
            qWarning() << "USB stick: its logs is not a folder of its own (a link?), nothing is written:"
                       << std::strerror(error);
        return RowOutcome::StickUnusable;
    }
    const QString name = QFileInfo(fileName(m_stickPath, m_fileNumber)).fileName();
    const UniqueFd file(::openat(logs.get(), QFile::encodeName(name).constData(),
                                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat info {};
    if (!file.isValid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        const char* why = file.isValid() ? "not a regular file" : std::strerror(errno);
        if (m_refusals.allow(heldBack))
            qWarning() << "USB stick: cannot write the log file" << name << why;
        return RowOutcome::NotOpened;
    }
    QByteArray bytes;
    if (info.st_size == 0)
        bytes += header.toUtf8();
    bytes += row.toUtf8();
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0) {
        qWarning() << "Writing the log file failed" << name << std::strerror(errno);
        return RowOutcome::StickUnusable;
    }
    fileSize = static_cast<quint64>(info.st_size) + static_cast<quint64>(bytes.size());
    return RowOutcome::Written;
}
