#include "DeviceCommandQueue.h"

DeviceCommandQueue::DeviceCommandQueue() : m_worker(std::make_unique<QObject>()) {
    m_thread.setObjectName(QStringLiteral("DeviceCommands"));
    m_worker->moveToThread(&m_thread);
    m_thread.start(QThread::LowPriority);
}

DeviceCommandQueue::~DeviceCommandQueue() {
    m_thread.quit();
    m_thread.wait();
    // The thread has ended: the worker and the jobs still queued for it go here.
}

void DeviceCommandQueue::post(std::function<void()> job) {
    QMetaObject::invokeMethod(m_worker.get(), std::move(job), Qt::QueuedConnection);
}
