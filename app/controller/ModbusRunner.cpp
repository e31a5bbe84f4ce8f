#include "ModbusRunner.h"

#include "ModbusWorker.h"

#include <QDebug>

ModbusRunner::ModbusRunner(std::unique_ptr<ModbusWorker> worker) : m_worker(std::move(worker)) {
    m_thread.setObjectName(QStringLiteral("Modbus"));
    if (!m_worker)
        return;
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::started, m_worker.get(), &ModbusWorker::process);
    // Direct: quit() is thread-safe, and a queued call would wait for the GUI thread, which may be the
    // one waiting for this thread to end.
    QObject::connect(m_worker.get(), &ModbusWorker::finished, &m_thread, &QThread::quit,
                     Qt::DirectConnection);
}

ModbusRunner::~ModbusRunner() {
    shutdown();
}

void ModbusRunner::enable(int mode) {
    if (mode == 0) {
        if (m_worker && m_thread.isRunning() && !m_stopping) {
            m_stopping = true;
            m_worker->stopModbus();
        }
    } else if (mode == 1 || mode == 2) {
        if (!m_worker) {
            qDebug() << "No Modbus server in this build; Modbus mode" << mode << "has no effect";
            return;
        }
        if (m_stopping) {
            // A stopped loop may still be winding down: let it end, or this start would be lost.
            m_thread.wait();
            m_stopping = false;
        }
        if (!m_thread.isRunning())
            m_thread.start(QThread::InheritPriority);
    }
}

void ModbusRunner::shutdown() {
    if (m_worker)
        m_worker->stopModbus();
    m_thread.quit();
    m_thread.wait();
    m_stopping = false;
}
