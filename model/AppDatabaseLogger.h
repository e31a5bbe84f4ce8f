#pragma once
// AppDatabaseLogger: records chosen store values to CSV files on a USB stick while the gyro runs.
// The stick carries "logger.ini" (which items, how often, file size limit, rows after the gyro stops,
// free space to keep); the platform's USB mounter names the stick in "/app/event/usbinfo.txt". The
// state goes to "App.UsbState" (AppDatabase::USBSTATE_T). Timer, watcher and data model reads run in
// the GUI thread; every file access on a stick happens in a LogFileWriter in a worker thread, one for
// each stick, so that a stick whose files hang holds up neither the display nor the next stick.

#include "AppDatabase.h"
#include "LogFileWriter.h"
#include "LogRateLimiter.h"
#include "LoggerConfig.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QThread>
#include <QTimer>

class AppDatabaseLogger : public QObject {
    Q_OBJECT

public:
    /// How long the destructor waits for the writer to finish what is queued; a writer stuck in a stick's
    /// file system is left behind after that, so that the program can end.
    static constexpr int WRITER_STOP_WAIT_MS = 3000;

    explicit AppDatabaseLogger(AppDatabase* database, QObject* parent = nullptr);
    ~AppDatabaseLogger() override;

    AppDatabase::USBSTATE_T usbState() const { return m_usbState; }
    QString stickPath() const { return m_stickPath; }
    const LoggerConfig& config() const { return m_config; }
    bool isLogging() const { return m_timer.isActive(); }
    /// Rows handed to the writer whose outcome has not come back yet.
    int pendingRows() const { return m_pendingRows; }
    /// The object whose thread does the current stick's file work; null before the first stick.
    QObject* fileWorker() const { return m_writer; }

public slots:
    void onDirectoryChanged(QString path);
    /// One logging tick (driven by the log timer).
    void onTimerTimeout();

private:
    void onStickOpened(const QString& path, LogFileWriter::StickCheck check, const LoggerConfig& config);
    void onRowWritten(LogFileWriter::RowOutcome outcome, quint32 fileNumber);
    void usbStateCheck();
    void startWriter();
    /// Lets the writer go: waits up to `waitMs` for what is queued; 0: at once, dropping what is queued.
    void releaseWriter(int waitMs);
    void stickRemoved();
    void writeLog();
    void setUsbState(AppDatabase::USBSTATE_T state);
    QString headerLine() const;
    QString rowLine();

    AppDatabase* m_database;
    QTimer m_timer;
    QFileSystemWatcher m_watcher;
    QThread* m_writerThread = nullptr; ///< owns itself once released: deleted when it has finished
    LogFileWriter* m_writer = nullptr; ///< lives in m_writerThread, deleted when it finishes
    quint64 m_writerGeneration = 0;    ///< counts writers started and released

    AppDatabase::USBSTATE_T m_usbState = AppDatabase::USBSTATE_T::NoStick;
    LoggerConfig m_config;
    QString m_infoFile;
    bool m_requireMountPoint; ///< the stick path must be (and stay) a mount point
    bool m_checking = false;  ///< the writer is looking at a stick the info file named
    bool m_recheck = false;   ///< the info file changed meanwhile
    QString m_stickPath;
    quint32 m_entriesLeft = 0;
    AppDatabase::GYROOPMODE_T m_lastOperationalMode = AppDatabase::GYROOPMODE_T::Stop;
    int m_pendingRows = 0;
    /// A logger.ini may name items the store does not have; each is read again at every tick.
    VUZO::host::LogRateLimiter m_unknownItemLog;
};
