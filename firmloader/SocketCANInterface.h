#pragma once
// The engine's CAN port: one raw CAN socket (or the virtual bus) with a receive thread that hands every
// frame of the accepted PGN window to the engine's receive queue.
//
// Close() may be called from a state handler while the receive thread runs: it only requests the stop
// and wakes the thread, which closes the socket itself on its way out, so no descriptor is ever closed
// under a running read. The destructor waits for the thread.

#include "CANInterface.h"
#include "CanLink.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace firmloader {

class FirmLoaderPrivate;

class SocketCANInterface : public CANInterface {
public:
    using Sleeper = std::function<void(std::chrono::microseconds)>;

    explicit SocketCANInterface(FirmLoaderPrivate* owner);
    /// For tests: a given link, a sleeper that stands in for the pauses between write attempts, and how
    /// long the receive thread waits for a frame before it looks at the stop request again.
    SocketCANInterface(FirmLoaderPrivate* owner, std::unique_ptr<CanLink> link, Sleeper sleeper,
                       std::chrono::microseconds receiveWait = kReceiveWait);
    ~SocketCANInterface() override;

    bool Open(std::string name) override;
    bool Close() override;
    bool SetPGNRange(int lowest, int highest) override;
    bool SetConfig(int value) override;
    bool TxFrame(int pgn, void* data, int length) override;
    void registerErrorCallback(const std::function<void(std::string, unsigned char)>& callback) override;

    int lowestPGN() const { return m_lowestPGN; }
    int highestPGN() const { return m_highestPGN; }
    bool isOpen() const { return m_open; }

    static constexpr int kOpenAttempts = 3;
    static constexpr int kWriteAttempts = 15;
    static constexpr std::chrono::microseconds kSpacing{150};
    static constexpr std::chrono::microseconds kReceiveWait{1000000};

private:
    void RxThread();
    bool selectRx(unsigned int timeoutUs);
    void joinReceiver();

    FirmLoaderPrivate* m_owner;
    std::unique_ptr<CanLink> m_link;
    Sleeper m_sleep;
    std::chrono::microseconds m_receiveWait;
    int m_lowestPGN = 0;
    int m_highestPGN = 65535;
    int m_config = 250000;
    std::atomic<bool> m_open{false};
    std::thread m_receiver;
    std::atomic<bool> m_stopRequest{false};
    std::string m_name = "can0";
    int m_wakeFd = -1; // eventfd that Close() signals to end the receive thread's wait at once
};

} // namespace firmloader
