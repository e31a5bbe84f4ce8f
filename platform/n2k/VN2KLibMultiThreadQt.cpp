#include "VN2KLibMultiThreadQt.h"

#include "VN2KDriver.h"
#include "VN2KEnv.h"
#include "VN2KLib.h"
#include "VN2KMultiPacket.h"

#include <condition_variable>
#include <mutex>

namespace {

constexpr uint32_t kOutputCycleMs = 5;
// How often a stop repeats its interrupt of the input thread's receive wait while the thread has not
// ended (it may have begun a new wait just after the previous interrupt).
constexpr unsigned long kStopRetryMs = 20;

/// Wakes a thread that sleeps while it has nothing to do.
class WakeSignal {
public:
    void kick() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_kicked = true;
        }
        m_wake.notify_all();
    }

    /// Returns once `ready()` holds or the thread is asked to stop. A kick between the check and the
    /// wait is not lost: the wait then returns at once and the check runs again.
    template <typename Ready> void waitUntil(const ThreadAbstract& thread, Ready ready) {
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_kicked = false;
            }
            if (thread.stopRequested() || ready())
                return;
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [&] { return m_kicked || thread.stopRequested(); });
        }
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_kicked = false;
};

// The stack's threads, created on first use and joined at exit.
struct StackThreads {
    InputThread input[N2K_MAX_PORTS];
    OutptThread output[N2K_MAX_PORTS];
    MultiPacketBAMSendThread bam[N2K_MAX_PORTS];
    MultiPacketCMDTSendThread cmdt[N2K_MAX_PORTS];
    MultiPacketCallbackMonitor monitor;
    WakeSignal outputWake;
    WakeSignal monitorWake;
    // Serialises start and stop against each other and against sender starts.
    std::mutex control;
    bool running = false;

    StackThreads() {
        // Named so that the system's tools (top -H, /proc/PID/task/*/comm) tell them apart.
        for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p) {
            input[p].setPort(p);
            input[p].setObjectName(QStringLiteral("n2k-input%1").arg(p));
            output[p].setPort(p);
            output[p].setObjectName(QStringLiteral("n2k-output%1").arg(p));
            bam[p].setPort(p);
            bam[p].setObjectName(QStringLiteral("n2k-bam%1").arg(p));
            cmdt[p].setPort(p);
            cmdt[p].setObjectName(QStringLiteral("n2k-cmdt%1").arg(p));
        }
        monitor.setObjectName(QStringLiteral("n2k-monitor"));
    }
};

StackThreads& threads() {
    // Never destroyed: the facade, a static built earlier and so destroyed later, still joins these
    // threads at exit.
    static StackThreads* instance = new StackThreads;
    return *instance;
}

void startThread(ThreadAbstract& thread) {
    if (thread.isRunning())
        return;
    thread.clearStop();
    thread.start(QThread::HighPriority);
}

void workQueued(bool transfer) {
    StackThreads& t = threads();
    t.outputWake.kick();
    if (transfer)
        t.monitorWake.kick();
}

void startMultiPacketSender(uint32_t port, uint32_t mode) {
    if (port >= N2K_MAX_PORTS)
        return;
    StackThreads& t = threads();
    std::unique_lock<std::mutex> lock(t.control, std::try_to_lock);
    // A stop in progress owns the lock: it is joining threads, so none is started now.
    if (!lock.owns_lock() || !t.running)
        return;
    startThread(mode == 1 ? static_cast<ThreadAbstract&>(t.bam[port]) : t.cmdt[port]);
}

} // namespace

void ThreadAbstract::stopAndJoin() {
    requestStop();
    if (QThread::currentThread() != this)
        wait();
}

void InputThread::run() {
    while (!stopRequested())
        VN2KLibProcessInput(m_port);
}

void OutptThread::run() {
    while (!stopRequested()) {
        threads().outputWake.waitUntil(*this, VN2KLibHasOutputWork);
        if (stopRequested())
            break;
        VN2KSleepMs(kOutputCycleMs);
        VN2KLibCycleOutputBuffers(m_port);
        VN2KLibTickInputDobs();
    }
}

void MultiPacketBAMSendThread::run() {
    MP_SEND_CURSOR cursor;
    while (!stopRequested()) {
        const int wait = MultiPacketBAMStep(m_port, &cursor);
        if (wait < 0)
            break;
        VN2KSleepMs(static_cast<uint32_t>(wait));
    }
}

void MultiPacketCMDTSendThread::run() {
    MP_SEND_CURSOR cursor;
    while (!stopRequested()) {
        const int wait = MultiPacketCMDTStep(m_port, &cursor);
        if (wait < 0)
            break;
        VN2KSleepMs(static_cast<uint32_t>(wait));
    }
}

void MultiPacketCallbackMonitor::run() {
    while (!stopRequested()) {
        threads().monitorWake.waitUntil(*this, MultiPacketMonitorHasWork);
        if (stopRequested())
            break;
        VN2KSleepMs(MP_MONITOR_PERIOD_MS);
        MultiPacketMonitorStep();
    }
}

void VN2KThreadStart() {
    StackThreads& t = threads();
    std::lock_guard<std::mutex> lock(t.control);
    const _PORTS_CONFIG_T* configs = VN2KLibGetPortConfig();
    for (uint32_t i = 0; i < GetNumberOfPorts(); ++i) {
        const uint32_t port = configs[i].port;
        startThread(t.input[port]);
        startThread(t.output[port]);
    }
    startThread(t.monitor);
    t.running = true;
}

void VN2KThreadStop() {
    StackThreads& t = threads();
    std::lock_guard<std::mutex> lock(t.control);
    t.running = false;
    for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p) {
        t.bam[p].requestStop();
        t.cmdt[p].requestStop();
        t.input[p].requestStop();
        t.output[p].requestStop();
    }
    t.monitor.requestStop();
    t.outputWake.kick();
    t.monitorWake.kick();
    // Called from one of the stack's own threads (an application callback), joining would wait for a
    // thread that waits for the mutex the caller holds: the threads are only told to end then.
    bool fromStackThread = QThread::currentThread() == &t.monitor;
    for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p)
        for (QThread* thread : {static_cast<QThread*>(&t.bam[p]), static_cast<QThread*>(&t.cmdt[p]),
                                static_cast<QThread*>(&t.input[p]), static_cast<QThread*>(&t.output[p])})
            fromStackThread = fromStackThread || QThread::currentThread() == thread;
    if (fromStackThread)
        return;
    for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p) {
        t.bam[p].stopAndJoin();
        t.cmdt[p].stopAndJoin();
        do
            VNDRV_InterruptReceive(p);
        while (!t.input[p].wait(kStopRetryMs));
        t.output[p].stopAndJoin();
    }
    t.monitor.stopAndJoin();
}

bool VN2KThreadIsRunning() {
    StackThreads& t = threads();
    for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p)
        if (t.input[p].isRunning() && t.output[p].isRunning())
            return true;
    return false;
}

void VN2KThreadInstallHooks() {
    VN2KThreadHooks hooks;
    hooks.start = VN2KThreadStart;
    hooks.stop = VN2KThreadStop;
    hooks.running = VN2KThreadIsRunning;
    hooks.startMultiPacketSender = startMultiPacketSender;
    hooks.workQueued = workQueued;
    VN2KLibSetThreadHooks(hooks);
}
