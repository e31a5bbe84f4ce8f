#pragma once
// The threads that drive the stack: per configured port an input thread (receive path) and an output
// thread (5 ms output and timer ticks), per port a BAM and a connection-mode sender, and one monitor of
// open transfers. Start, stop and query all address a port's threads by its port number; stop joins
// every thread, so nothing of the stack runs when it returns.
//
// At rest nothing polls: the input thread waits for frames (a stop interrupts the wait), the output
// thread runs its 5 ms cycle only while messages are in flight or an address is being claimed, and the
// monitor its 50 ms pass only while a transfer is open; otherwise both sleep until work is queued.

#include <QThread>

#include <atomic>
#include <cstdint>

/// A QThread with a stop flag that its loop tests.
class ThreadAbstract : public QThread {
public:
    void requestStop() { m_stop = true; }
    void clearStop() { m_stop = false; }
    bool stopRequested() const { return m_stop; }
    /// Stops and joins (no-op when not running, or when called from the thread itself).
    void stopAndJoin();

protected:
    std::atomic<bool> m_stop{false};
};

class CanThreads : public ThreadAbstract {
public:
    void setPort(uint32_t port) { m_port = port; }
    uint32_t port() const { return m_port; }

protected:
    uint32_t m_port = 0;
};

class InputThread : public CanThreads {
public:
    ~InputThread() override { stopAndJoin(); }

protected:
    void run() override;
};

class OutptThread : public CanThreads {
public:
    ~OutptThread() override { stopAndJoin(); }

protected:
    void run() override;
};

class MultiPacketBAMSendThread : public CanThreads {
public:
    ~MultiPacketBAMSendThread() override { stopAndJoin(); }

protected:
    void run() override;
};

class MultiPacketCMDTSendThread : public CanThreads {
public:
    ~MultiPacketCMDTSendThread() override { stopAndJoin(); }

protected:
    void run() override;
};

class MultiPacketCallbackMonitor : public ThreadAbstract {
public:
    ~MultiPacketCallbackMonitor() override { stopAndJoin(); }

protected:
    void run() override;
};

void VN2KThreadStart();
void VN2KThreadStop();
bool VN2KThreadIsRunning();
/// Installs the thread hooks into the stack's core.
void VN2KThreadInstallHooks();
