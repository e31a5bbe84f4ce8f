#pragma once
// The transfer engine's CAN port.

#include <functional>
#include <string>

namespace firmloader {

class CANInterface {
public:
    virtual ~CANInterface() = default;
    /// Opens the named interface and starts receiving; false when it cannot be opened.
    virtual bool Open(std::string name) = 0;
    /// Stops receiving and releases the interface; safe to call from a state handler (never waits).
    virtual bool Close() = 0;
    /// Accepted PGN window, inclusive; refused unless 0 <= lowest <= highest <= 65535.
    virtual bool SetPGNRange(int lowest, int highest) = 0;
    /// Stores the bus bit rate; the system configures the interface, the port does not.
    virtual bool SetConfig(int value) = 0;
    /// Sends 8 data bytes (the first `length` from `data`) on `pgn`; false after all retries failed,
    /// with errno set to the last error.
    virtual bool TxFrame(int pgn, void* data, int length) = 0;
    /// Accepted for compatibility; the port reports its errors on the console.
    virtual void registerErrorCallback(const std::function<void(std::string, unsigned char)>& callback) = 0;
};

} // namespace firmloader
