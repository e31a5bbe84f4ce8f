#pragma once
// The saves of the display's settings (the rows that every save writes). A save that changes no value
// writes nothing, and the writes of a burst of changes are paced: the first goes at once, then at most
// one per period with the latest values, and a burst always ends with its last values on the disk.
//
// The file is written in the device-command thread: a save replaces the file and flushes it to the
// disk, which on the panel's flash holds a thread far longer than the GUI thread may wait (its timers
// send the gyro's alive frame). flush() queues a waiting save at once: before a reboot, which is queued
// behind it, and before the program ends.
//
// Threads: GUI thread (where the device-command queue lives).

#include "SettingsTable.h"

#include <QBasicTimer>
#include <QObject>
#include <QString>

class DeviceCommandQueue;

class SettingsSaver : public QObject {
    Q_OBJECT

public:
    /// The shortest time between two writes of the file.
    static constexpr int PERIOD_MS = 1000;

    /// Saves into the settings file at `path` through `queue`, which must outlive the queued writes. A
    /// period runs from here: the saves of a start-up, whose values are still being applied, wait for
    /// its end or for flush().
    SettingsSaver(DeviceCommandQueue& queue, QString path, QObject* parent = nullptr);

    /// What the file holds, as read from it: a save of the same values writes nothing. A row without a
    /// value is taken as not in the file yet.
    void setSaved(const SettingValues& values);
    /// Saves the display rows of `values`: at once, at the end of the period, or not at all when the
    /// file holds them already.
    void save(const SettingValues& values);
    /// Queues the write of a save that waits for the end of the period now.
    void flush();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void write();

    DeviceCommandQueue& m_queue;
    const QString m_path;
    SettingValues m_latest;  ///< the values of the last save, as the file holds them
    SettingValues m_written; ///< the values last queued for writing (or read from the file)
    QBasicTimer m_period;    ///< runs for a period after each write
};
