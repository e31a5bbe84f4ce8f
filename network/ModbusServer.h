#pragma once
// The Modbus TCP server of one run of the Modbus worker thread: a listening socket on the display's own
// address and the clients it accepted, served with poll(). libmodbus binds and listens, and answers each
// request from the alarm register map; framing (ModbusRequest), the client limit and time-outs are ours.
//
// - At most `maxClients` clients: a further one takes the place of the client that has been quiet longest.
// - A request that has not fully arrived `halfRequestTimeout` after its first byte drops its client.
// - A client that sends something other than Modbus TCP, or does not take its replies, is dropped.
// - Everything runs in the thread that calls serve(); the destructor closes every client and the listener.

#include "ModbusAlarmRegisters.h"
#include "UniqueFd.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

struct _modbus;
struct _modbus_mapping_t;

class ModbusServer {
public:
    static constexpr quint16 PORT = 502;

    struct Limits {
        int maxClients = 8;
        std::chrono::milliseconds halfRequestTimeout{2000};
    };
    /// The register values of this moment; called before every reply.
    using RegisterSource = std::function<ModbusAlarmRegisters::Registers()>;

    ModbusServer(Limits limits, RegisterSource registers);
    ~ModbusServer();
    ModbusServer(const ModbusServer&) = delete;
    ModbusServer& operator=(const ModbusServer&) = delete;

    /// Listens on `address` (IPv4 text) instead of where it listened before; clients stay. False, with the
    /// reason in `error`, when that fails; the server then has no listener.
    bool listen(const QString& address, quint16 port, QString& error);
    /// Closes the listener; clients stay.
    void closeListener();
    bool isListening() const { return m_listener.isValid(); }
    int clientCount() const { return int(m_clients.size()); }

    /// Waits at most `timeoutMs` for the listener, the clients or `wakeFd` (an eventfd; -1 for none) and
    /// serves what is ready. False when `wakeFd` became readable (it is not read).
    bool serve(int wakeFd, int timeoutMs);

private:
    struct Client;
    using Clock = std::chrono::steady_clock;

    void acceptClients();
    void admit(VUZO::host::UniqueFd fd, const QString& peer);
    /// Reads what the client sent and answers its complete requests; false when the client must go.
    bool readFrom(Client& client);
    bool answer(Client& client, const uint8_t* request, int length, int exception);
    void drop(size_t index, const char* reason);
    void dropHalfRequests();
    int waitMs(int timeoutMs) const;

    Limits m_limits;
    RegisterSource m_registers;
    std::unique_ptr<_modbus, void (*)(_modbus*)> m_context;
    std::unique_ptr<_modbus_mapping_t, void (*)(_modbus_mapping_t*)> m_mapping;
    VUZO::host::UniqueFd m_listener;
    Clock::time_point m_acceptPausedUntil{};
    std::vector<std::unique_ptr<Client>> m_clients;
};
