#pragma once
// The USB data logger's file side. It lives in the logger's worker thread, so that a slow or stalled
// stick never holds up the GUI thread: the logger posts rows here and learns each row's outcome
// through rowWritten. Calls arrive in the order they were posted.

#include <QObject>
#include <QString>

class LogFileWriter : public QObject {
    Q_OBJECT

public:
    enum class RowOutcome {
        Written,       ///< appended and synced to the medium
        NotOpened,     ///< the file could not be opened; the row is skipped
        StickUnusable, ///< the stick's file system cannot be queried, is too full, or a write failed
        StickRemoved,  ///< the stick's folder is no longer its mounted file system
    };
    Q_ENUM(RowOutcome)

    explicit LogFileWriter(QObject* parent = nullptr);

    /// The current log file: <stick>/logs/NNNNNN.csv.
    static QString fileName(const QString& stickPath, quint32 fileNumber);

public slots:
    /// Takes up a stick: finds the highest file number in its "logs" folder (creating the folder when
    /// missing). `mountPoint`: the folder must stay a mount point for rows to be written.
    void openStick(const QString& stickPath, bool mountPoint, quint64 maxFileSize, quint64 minimumFreeSpace);
    /// Every run of the gyro starts a new file.
    void startNewFile();
    /// Appends one row, writing `header` first when the file is new; emits rowWritten.
    void writeRow(const QString& header, const QString& row);

signals:
    void rowWritten(LogFileWriter::RowOutcome outcome, quint32 fileNumber);

private:
    RowOutcome appendRow(const QString& header, const QString& row);

    QString m_stickPath;
    bool m_mountPoint = false;
    quint64 m_maxFileSize = 0;
    quint64 m_minimumFreeSpace = 0;
    quint32 m_fileNumber = 0;
};
