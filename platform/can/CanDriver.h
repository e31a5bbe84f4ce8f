#pragma once
// One CAN port as an object and a thread.
//
// The gyro link sets the bit rate, registers its receive callback and start()s the thread, whose loop waits
// for frames (10 ms at a time) and hands each one to the callbacks. The NMEA 2000 adapter never starts the
// thread: it opens and configures the port itself and calls receiveMessageWait() from its own thread.
//
// Results are 0 on success and -1 on failure unless said otherwise. Every operation may be called from any
// thread: opening, closing and reconfiguring wait until no other thread is inside a wait on the port (such
// waiters are woken first), and transmits from several threads each write one whole frame.

#include "CanTypes.h"

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace VUZO {

class CanDriverPrivate;
class CanBackend;

class CanDriver : public QThread {
public:
    explicit CanDriver(unsigned int port);
    CanDriver(unsigned int port, unsigned int bitrate);
    /// For tests and tools: a driver over a back end of the caller's choice.
    CanDriver(unsigned int port, unsigned int bitrate, std::unique_ptr<CanBackend> backend);
    /// Stops the thread (if it runs) and closes the port.
    ~CanDriver() override;

    /// Appends a registration; the same pair registered twice is called twice per frame.
    int addReceiveCallback(CanCallbackFunc function, void* user);
    int addTransmitCallback(CanCallbackFunc function, void* user);
    /// Removes the registrations of `function` (only those with `user` when it is not null). When it returns,
    /// the callback is not running in another thread and will not be called again, so its owner may go.
    int removeReceiveCallback(CanCallbackFunc function, void* user = nullptr);
    int removeTransmitCallback(CanCallbackFunc function, void* user = nullptr);

    /// Records the rate (bit/s). Closed port: only stored, result -1 (the next open uses it).
    /// Open port: closed, reconfigured and opened again; the result of that open.
    int setBitrate(unsigned int bitrate);
    /// Like setBitrate, but with a full bit timing that later opens use instead of the rate.
    int setBitTiming(CANBITTIMING_T* timing);
    /// Bus-off automatic restart delay in ms; closed port: stored, -1; open port: reopened.
    int autoRestartSetMs(unsigned int ms);

    int openPort();
    int closePort();
    bool isPortOpen() const;
    /// Manual controller restart (after bus-off).
    int restartPort();
    /// CAN_STATUS_STOPPED when the port is closed or its state cannot be read.
    CAN_STATUS_T getPortStatus() const;
    /// Always 0; counters that cannot be read stay 0.
    int getStatistics(CANSTATS_T* stats) const;
    unsigned int getPort() const { return m_port; }

    /// Sends one frame without blocking (length 0..8). -1 when closed, invalid or not taken whole (dropped).
    /// Transmit callbacks run in the caller's thread on success.
    int transmitMessage(CANMSG_T* msg);
    /// Takes one waiting frame without blocking; the receive callbacks have run when it returns 0.
    int receiveMessage(CANMSG_T* msg);
    /// Waits at most `timeoutMs` for a frame; 0 with the frame in `msg` (callbacks run), -1 on time-out,
    /// when the port is closed, or when stop() or interruptWaits() interrupts the wait.
    int receiveMessageWait(CANMSG_T* msg, unsigned int timeoutMs);
    /// Makes the waits in progress return at once (-1), so that a thread that waits long for frames can
    /// be told to look at its stop flag. A wait that begins afterwards is not affected.
    void interruptWaits();

    /// Ends the receive loop and waits for the thread; interrupts a wait in progress. The thread may be
    /// started again afterwards.
    void stop();

protected:
    void run() override;

private:
    bool validPort() const { return m_port < CAN_MAX_PORTS; }

    std::unique_ptr<CanDriverPrivate> d;
    const unsigned int m_port;
    std::atomic<unsigned int> m_bitrate;
    std::atomic<bool> m_stop{false};
    // The loop sleeps here while the port is closed, so a closed port does not spin the thread.
    std::mutex m_idleMutex;
    std::condition_variable m_idle;
};

} // namespace VUZO
