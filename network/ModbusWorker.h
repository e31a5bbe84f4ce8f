#pragma once
// What the controller needs of the Modbus TCP alarm server: a loop that runs in the Modbus worker
// thread until it is stopped. The network interfaces' Modbus server implements it.

#include <QObject>

class ModbusWorker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Ends process() soon; safe to call from any thread, also when process() never ran.
    virtual void stopModbus() = 0;

public slots:
    /// Serves clients until stopModbus(); then emits finished(). Runs in the worker thread.
    virtual void process() = 0;

signals:
    void finished();
};
