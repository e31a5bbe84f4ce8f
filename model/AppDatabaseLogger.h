#pragma once
// AppDatabaseLogger: records chosen store values to CSV files on a USB stick while the gyro runs.
// The stick carries "logger.ini" (which items, how often, file size limit, rows after the gyro stops,
// free space to keep); the platform's USB mounter names the stick in "/app/event/usbinfo.txt". The
// state goes to "App.UsbState" (AppDatabase::USBSTATE_T). Timer, watcher and data model reads run in
// the GUI thread; the files are written by a LogFileWriter in a worker thread of the logger's own.

#include "AppDatabase.h"
#include "LogFileWriter.h"
#include "LoggerConfig.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QThread>
#include <QTimer>

class AppDatabaseLogger : public QObject {
    Q_OBJECT

public:
    explicit AppDatabaseLogger(AppDatabase* database, QObject* parent = nullptr);
    ~AppDatabaseLogger() override;

    AppDatabase::USBSTATE_T usbState() const { return m_usbState; }
    QString stickPath() const { return m_stickPath; }
    const LoggerConfig& config() const { return m_config; }
    bool isLogging() const { return m_timer.isActive(); }
    /// Rows handed to the worker whose outcome has not come back yet.
    int pendingRows() const { return m_pendingRows; }

public slots:
    void onDirectoryChanged(QString path);
    /// One logging tick (driven by the log timer).
    void onTimerTimeout();

private slots:
    void onRowWritten(LogFileWriter::RowOutcome outcome, quint32 fileNumber);

private:
    void usbStateCheck();
    void setupLogger();
    void stickRemoved();
    void writeLog();
    void setUsbState(AppDatabase::USBSTATE_T state);
    QString headerLine() const;
    QString rowLine() const;

    AppDatabase* m_database;
    QTimer m_timer;
    QFileSystemWatcher m_watcher;
    QThread m_workerThread;
    LogFileWriter* m_writer; ///< lives in m_workerThread, deleted when it finishes

    AppDatabase::USBSTATE_T m_usbState = AppDatabase::USBSTATE_T::NoStick;
    LoggerConfig m_config;
    QString m_infoFile;
    bool m_requireMountPoint; ///< the stick path must be (and stay) a mount point
    QString m_stickPath;
    quint32 m_entriesLeft = 0;
    AppDatabase::GYROOPMODE_T m_lastOperationalMode = AppDatabase::GYROOPMODE_T::Stop;
    int m_pendingRows = 0;
    int m_staleRows = 0; ///< pending rows that were for a stick that has gone since
};
