#pragma once
// Starts and stops the Modbus server's loop in its own thread, following the "Gyro.modbus" setting
// (0 off, 1 and 2 on). The runner owns the worker and the thread and joins the thread when it goes.

#include <QThread>

#include <memory>

class ModbusWorker;

class ModbusRunner {
public:
    /// `worker` (may be null while no Modbus server is built) is moved to the runner's thread.
    explicit ModbusRunner(std::unique_ptr<ModbusWorker> worker);
    ~ModbusRunner();
    ModbusRunner(const ModbusRunner&) = delete;
    ModbusRunner& operator=(const ModbusRunner&) = delete;

    /// 0 stops a running loop; 1 or 2 start a stopped one (after a stop still winding down has ended);
    /// anything else changes nothing.
    void enable(int mode);
    bool isRunning() const { return m_thread.isRunning(); }
    /// Stops the loop and waits for the thread to end.
    void shutdown();

private:
    QThread m_thread;
    std::unique_ptr<ModbusWorker> m_worker;
    bool m_stopping = false; ///< stopModbus() was called; the thread ends on its own
};
