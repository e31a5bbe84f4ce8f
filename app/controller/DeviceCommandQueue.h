#pragma once
// Device commands that take seconds (the network service script, remounts, reboot) run here, one after
// another in the order they were queued, in a thread of their own, so the screens never wait for a
// script. Each job runs its commands through the host's command runner (DeviceCommand). What a job's
// caller must learn of its result comes back in the queue's own thread (the GUI thread), and only while
// the caller still exists.
//
// The destructor runs what is queued before it joins the thread; dropQueued() first leaves only the job
// that runs. A job is never cut off: a reconfiguration never stops between its remounts.

#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class DeviceCommandQueue : public QObject {
    Q_OBJECT

public:
    using Job = std::function<bool()>;
    using Done = std::function<void(bool)>;

    explicit DeviceCommandQueue(QObject* parent = nullptr);
    ~DeviceCommandQueue() override;

    /// Runs `job` in the queue's thread after every job queued before it. `done`, when given, then runs
    /// in this object's thread with the job's result, unless `context` is gone by then. Called in this
    /// object's thread, where `context` lives.
    void post(Job job, QObject* context = nullptr, Done done = {});
    /// Runs one device command in the queue's thread.
    void postCommand(const QString& program, const QStringList& args = {});
    /// Waits until every job queued so far has run; false when `timeoutMs` passed first. Any thread.
    bool waitUntilIdle(int timeoutMs = 120000);
    /// Drops the jobs that have not started (their `done` never runs); returns how many.
    int dropQueued();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake; ///< a job was queued, or the queue is closing
    std::condition_variable m_idle; ///< the last queued job has run
    std::deque<Job> m_jobs;
    bool m_busy = false;
    bool m_closing = false;
    std::thread m_thread;
};
