#pragma once
// The USB data logger's file side: every file access on a stick happens here, in a worker thread of the
// logger's own, so that a slow, stalled or hostile stick never holds up the GUI thread. The logger posts
// its requests and learns their outcomes through signals; calls arrive in the order they were posted.
//
// What the stick holds is outside input: "logger.ini" is read only when it is a regular file of at most
// UsbStick::MAX_FILE_BYTES, and rows go only to a regular file in a real "logs" folder on the stick,
// opened relative to the stick's folder without following links, so that they can neither block on a
// FIFO nor land outside the stick.

#include "LogRateLimiter.h"
#include "LoggerConfig.h"
#include "UsbStick.h"

#include <QObject>
#include <QString>

#include <atomic>

class LogFileWriter : public QObject {
    Q_OBJECT

public:
    enum class RowOutcome {
        Written,       ///< appended and synced to the medium
        NotOpened,     ///< the file could not be opened, or is not a regular file; the row is skipped
        StickUnusable, ///< the stick's file system cannot be queried, is too full, a write failed, or its
                       ///< "logs" is not a folder of its own
        StickRemoved,  ///< the stick's folder is no longer its mounted file system
    };
    Q_ENUM(RowOutcome)

    enum class StickCheck {
        NotReady, ///< the folder does not exist (yet) or is not mounted (yet): not a stick
        NoConfig, ///< a stick without a usable "logger.ini": nothing to log
        Ready,    ///< a stick with its configuration; rows may come
    };
    Q_ENUM(StickCheck)

    explicit LogFileWriter(QObject* parent = nullptr);

    /// The current log file: <stick>/logs/NNNNNN.csv.
    static QString fileName(const QString& stickPath, quint32 fileNumber);

    /// Any thread: the stick is no longer wanted; requests still queued leave it alone.
    void cancel() { m_cancelled = true; }

public slots:
    /// Takes up a stick: checks its folder (`mountPoint`: it must be, and stay, a mount point), reads its
    /// "logger.ini" and finds the highest file number in its "logs" folder (creating the folder when
    /// missing). Emits stickOpened.
    void openStick(const QString& stickPath, bool mountPoint);
    /// Every run of the gyro starts a new file.
    void startNewFile();
    /// Appends one row, writing `header` first when the file is new; emits rowWritten.
    void writeRow(const QString& header, const QString& row);

signals:
    void stickOpened(QString stickPath, LogFileWriter::StickCheck check, LoggerConfig config);
    void rowWritten(LogFileWriter::RowOutcome outcome, quint32 fileNumber);

private:
    /// Logs why the stick's "logger.ini" gave no configuration (a missing file is no fault).
    void refuseConfig(const QString& ini, UsbStick::FileContent::Status status);
    void findLastFileNumber();
    RowOutcome appendRow(const QString& header, const QString& row, quint64& fileSize);

    std::atomic<bool> m_cancelled{false};
    QString m_stickPath;
    bool m_mountPoint = false;
    quint64 m_maxFileSize = 0;
    quint64 m_minimumFreeSpace = 0;
    quint32 m_fileNumber = 0;
    VUZO::host::LogRateLimiter m_refusals; ///< lines about files on the stick that are refused
};
