#pragma once
// The Modbus TCP alarm server (ModbusWorker): while the "Gyro.modbus" setting is 1 or 2, the controller
// runs process() in its Modbus thread. process() waits for the display's own IPv4 address, listens on it
// at port 502 and answers the 31 alarm holding registers (ModbusAlarmRegisters), rebuilt before every
// reply from the data model's alarms and the alarm exchange's peers, until stopModbus().
//
// - Port 502 taken (or no address yet): a log line, and another try a second later; nothing is killed.
// - The own address is looked at every second; when it changes the server listens on the new one.
// - stopModbus() wakes the server through an eventfd of its own; the server thread alone touches its
//   sockets, and closes every one of them before process() returns.

#include "ModbusAlarmRegisters.h"
#include "ModbusServer.h"
#include "ModbusWorker.h"
#include "UniqueFd.h"

#include <atomic>
#include <chrono>
#include <functional>

class AlarmMulticast;
class AppDatabase;

class ModbusInterface : public ModbusWorker {
    Q_OBJECT
public:
    /// A copy of the peers the alarm exchange hears; called in the server thread before every reply.
    using PeerSource = std::function<QList<ModbusAlarmRegisters::PeerAlarms>()>;

    struct Options {
        ModbusServer::Limits limits;
        /// Between tries to listen, and between looks at the own address.
        std::chrono::milliseconds retryInterval{1000};
    };

    /// The peers that `multicast` hears (none when it is null), for the constructor.
    static PeerSource peersHeardBy(AlarmMulticast* multicast);

    ModbusInterface(AppDatabase* database, PeerSource peers, Options options, QObject* parent = nullptr);
    ModbusInterface(AppDatabase* database, PeerSource peers)
        : ModbusInterface(database, std::move(peers), Options{}) {}

    void stopModbus() override;

public slots:
    void process() override;

private:
    ModbusAlarmRegisters::Registers currentRegisters() const;

    AppDatabase* m_database;
    PeerSource m_peers;
    Options m_options;
    std::atomic<bool> m_stopRequested{false};
    VUZO::host::UniqueFd m_wake; ///< eventfd written by stopModbus()
};
