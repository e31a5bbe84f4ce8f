#pragma once
// Device work that must not hold up the GUI thread (rewriting the network file with its pauses and
// restarting the network, "reboot") runs here: in one worker thread, one job after another in the order
// handed over, so a reboot asked for after a network change runs only once the change is done.

#include <QThread>

#include <functional>
#include <memory>

class DeviceCommandQueue {
public:
    DeviceCommandQueue();
    /// Lets a running job finish (commands are bounded by their time limits), drops those not started
    /// and joins the thread.
    ~DeviceCommandQueue();
    DeviceCommandQueue(const DeviceCommandQueue&) = delete;
    DeviceCommandQueue& operator=(const DeviceCommandQueue&) = delete;

    /// Runs `job` in the worker thread after every job handed over before it. Any thread.
    void post(std::function<void()> job);

private:
    QThread m_thread;
    std::unique_ptr<QObject> m_worker; ///< lives in m_thread; its events are the jobs
};
