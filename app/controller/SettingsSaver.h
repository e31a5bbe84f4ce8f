#pragma once
// The saves of the display's settings (the rows that every save writes). A save that changes no value
// writes nothing, and the writes of a burst of changes are paced: the first goes at once, then at most
// one per period with the latest values, and a burst always ends with its last values on the disk.
//
// The file is written in the saver's own thread: a save replaces the file and flushes it to the disk,
// which on the panel's flash holds a thread far longer than the GUI thread may wait (its timers send the
// gyro's alive frame), and the saves never wait behind the device commands (a network restart takes
// seconds). flush() queues a waiting save at once: before a reboot, which waits for it
// (waitUntilWritten), and before the program ends.
//
// A write that fails (a read-only or full disk) is tried again at the next change of a value or at the
// next flush, never by itself: a failing disk is not written every period for ever. Its lines are
// rate-limited.
//
// Threads: GUI thread; waitUntilWritten() from any thread.

#include "DeviceCommandQueue.h"
#include "LogRateLimiter.h"
#include "SettingsTable.h"

#include <QBasicTimer>
#include <QObject>
#include <QString>

#include <functional>

class SettingsSaver : public QObject {
    Q_OBJECT

public:
    /// The shortest time between two writes of the file.
    static constexpr int PERIOD_MS = 1000;

    /// Writes the display rows of `values` into the file at `path`; false when it could not. Runs in the
    /// saver's thread.
    using Writer = std::function<bool(const QString& path, const SettingValues& values)>;

    /// Saves into the settings file at `path`. A period runs from here: the saves of a start-up, whose
    /// values are still being applied, wait for its end or for flush(). The destructor writes what was
    /// queued before it joins the saver's thread.
    explicit SettingsSaver(QString path, QObject* parent = nullptr);
    /// The same, each write made by `write` (SettingsFile::write when empty).
    SettingsSaver(QString path, Writer write, QObject* parent = nullptr);

    /// What the file holds, as read from it: a save of the same values writes nothing. A row without a
    /// value is taken as not in the file yet.
    void setSaved(const SettingValues& values);
    /// Saves the display rows of `values`: at once, at the end of the period, or not at all when the
    /// file holds them already.
    void save(const SettingValues& values);
    /// Queues the write of a save that waits for the end of the period, or of one that failed, now.
    void flush();
    /// Waits until the writes queued so far are done; false when `timeoutMs` passed first.
    bool waitUntilWritten(int timeoutMs = 30000);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void write();

    const QString m_path;
    const Writer m_write;
    SettingValues m_latest;  ///< the values of the last save, as the file holds them
    SettingValues m_written; ///< the values last queued for writing (or read from the file)
    bool m_owed = false;     ///< the latest values wait for a write
    bool m_failed = false;   ///< the last write that ended failed
    QBasicTimer m_period;    ///< runs for a period after each write
    VUZO::host::LogRateLimiter m_failureLog;
    DeviceCommandQueue m_writes; ///< last: its thread ends before the members its jobs report to
};
