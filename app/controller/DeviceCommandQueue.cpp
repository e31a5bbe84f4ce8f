#include "DeviceCommandQueue.h"

#include "DeviceCommand.h"

#include <QPointer>

#include <chrono>

DeviceCommandQueue::DeviceCommandQueue(QObject* parent) : QObject(parent), m_thread([this] { run(); }) {}

DeviceCommandQueue::~DeviceCommandQueue() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_all();
    m_thread.join();
    // Results posted by the last jobs die with this object unseen (QObject drops its posted events).
}

void DeviceCommandQueue::post(Job job, QObject* context, Done done) {
    Job queued = std::move(job);
    if (done) {
        // The guard is made and read in this object's thread, where the context lives and dies.
        QPointer<QObject> guard(context);
        const bool guarded = context != nullptr;
        queued = [this, work = std::move(queued), guard, guarded, done = std::move(done)] {
            const bool ok = work();
            QMetaObject::invokeMethod(
                this,
                [guard, guarded, done, ok] {
                    if (!guarded || guard)
                        done(ok);
                },
                Qt::QueuedConnection);
            return ok;
        };
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(queued));
    }
    m_wake.notify_one();
}

void DeviceCommandQueue::postCommand(const QString& program, const QStringList& args) {
    post([program, args] { return DeviceCommand::run(program, args); });
}

bool DeviceCommandQueue::waitUntilIdle(int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return m_jobs.empty() && !m_busy; });
}

int DeviceCommandQueue::dropQueued() {
    std::lock_guard<std::mutex> lock(m_mutex);
    const int dropped = static_cast<int>(m_jobs.size());
    m_jobs.clear();
    if (!m_busy)
        m_idle.notify_all();
    return dropped;
}

void DeviceCommandQueue::run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
        if (m_jobs.empty())
            return; // closing, and everything queued has run
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        job();
        lock.lock();
        m_busy = false;
        if (m_jobs.empty())
            m_idle.notify_all();
    }
}
