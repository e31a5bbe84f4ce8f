#pragma once
// The NMEA 2000 stack's plain-function API: sizing and initialisation, ports, start and stop, tables,
// callbacks and sends. One recursive mutex serialises the whole stack; application callbacks run on
// the stack's input (or output) thread with it held and may call back into this API.

#include "VN2KTypes.h"

#include <atomic>
#include <mutex>
#include <thread>

/// The stack's recursive mutex: an owner check in front of a plain mutex, which costs a fraction of a
/// recursive pthread mutex on the per-frame path. Only the owner ever finds its own id in `m_owner`.
class VN2KMutex {
public:
    void lock() {
        const std::thread::id self = std::this_thread::get_id();
        if (m_owner.load(std::memory_order_relaxed) == self) {
            ++m_depth;
            return;
        }
        m_mutex.lock();
        m_owner.store(self, std::memory_order_relaxed);
        m_depth = 1;
    }
    void unlock() {
        if (--m_depth != 0)
            return;
        m_owner.store(std::thread::id(), std::memory_order_relaxed);
        m_mutex.unlock();
    }

private:
    std::mutex m_mutex;
    std::atomic<std::thread::id> m_owner{};
    uint32_t m_depth = 0;
};
using VN2KLock = std::lock_guard<VN2KMutex>;

/// Hooks through which the core starts and stops the threads that drive it (the Qt layer installs
/// them; without them the caller drives `VN2KLibProcessInput`/`VN2KLibCycleOutputBuffers` itself).
struct VN2KThreadHooks {
    void (*start)() = nullptr; // input and output thread of every configured port
    void (*stop)() = nullptr;  // joins them (and the multi-packet threads)
    bool (*running)() = nullptr;
    void (*startMultiPacketSender)(uint32_t port, uint32_t mode) = nullptr; // 1 BAM, 2 connection mode
    void (*startMultiPacketMonitor)() = nullptr;
    /// Work arrived for the output thread (and, for a transfer, the monitor): wake them if they sleep.
    void (*workQueued)(bool transfer) = nullptr;
};
void VN2KLibSetThreadHooks(const VN2KThreadHooks& hooks);
/// Asks the thread layer to run the port's sender for a queued transfer (mode 1 BAM, 2 connection mode).
void VN2KLibStartMultiPacketSender(uint32_t port, uint32_t mode);
/// Tells the thread layer that work was queued (see VN2KThreadHooks::workQueued).
void VN2KLibWorkQueued(bool transfer);
/// True while the output cycle has something to do: message objects in flight, or a port claiming its
/// address. Without it the output thread sleeps until work is queued.
bool VN2KLibHasOutputWork();

int VN2KLibInit(const _INPUT_PARAMS_T* params, const _PORTS_CONFIG_T* configs, uint32_t count);
int VN2KLibStart();
int VN2KLibStop();
int VN2KLibDeinit();
int VN2KLibRestartCANPorts(const _PORTS_CONFIG_T* configs, uint32_t count);
bool VN2KLibIsInitialised();
bool VN2KLibIsRunning();
uint32_t VN2KLibGetState(uint32_t port);
/// The same for a caller that holds the stack's mutex (the receive path): no lock taken.
uint32_t VN2KLibPortState(uint32_t port);
/// VN2KLibPortState(port) == VNSTATE_CONFIGURING, for a caller that holds the mutex.
bool VN2KLibIsConfiguring(uint32_t port);
int VN2KLibSetState(uint32_t port, uint32_t state);
bool VN2KLibWasPreviouslyOnline(uint32_t port);
void VN2KLibBumpPreviouslyOnline(uint32_t port);
const _PORTS_CONFIG_T* VN2KLibGetPortConfig();
uint32_t VN2KLibGetPortMode(uint32_t port);
uint32_t VN2KLibGetDoAddressClaim(uint32_t port);
uint32_t GetNumberOfPorts();
bool VN2KLibHasNMEA2000Port();
int VN2KLibInstallPGNTable(uint32_t port, const PGNDesc* rows, uint16_t count);
void VN2KLibGetPGNTableRequiredMemorySize(_INPUT_PARAMS_T* out, const PGNDesc* rows, uint32_t count,
                                          uint16_t factor);

int VN2KSetPGNReceiveCallback(uint32_t port, uint32_t pgn, VN2KReceiveCallback callback,
                              unsigned int userWord);
int VN2KDelPGNReceiveCallback(uint32_t port, uint32_t pgn);

uint8_t VN2KLibGetMyAddress(uint32_t port);
/// Sends from the port's own address; refused (12) during the hold after a group function that the
/// application answers, except for that PGN's reply. `out`, when given, receives the object only while
/// it stays queued (fast packet); it is null for a message already sent and released.
int VN2KLibSendPGN(uint32_t port, uint8_t destination, uint32_t pgn, const void* data, uint16_t length,
                   _PUBLICDOB** out);
/// The same from a given source address (255 = the port's own) and without the hold.
int VN2KLibSendPGNWithSrc(uint32_t port, uint8_t source, uint8_t destination, uint32_t pgn, const void* data,
                          uint16_t length, _PUBLICDOB** out);
int VN2KLibSendPGNInternal(uint32_t port, uint8_t source, uint8_t destination, uint32_t pgn, const void* data,
                           uint16_t length, _PUBLICDOB** out);

/// One receive step: waits up to 5 ms for a frame and processes it.
int VN2KLibProcessInput(uint32_t port);
/// Processes one frame as if received on `port` (the receive path under the mutex).
int VN2KLibProcessFrame(uint32_t port, const CANFRAME* frame);
void VN2KLibCycleOutputBuffers(uint32_t port);
void VN2KLibTickInputDobs();
uint32_t VN2KLibGetTickTimer();
void VN2KLibSetTickTimer(uint32_t ms);

int VN2KLibEnableDebug(bool on);
int VN2KLibDebugLevel(int level);
int VN2KGetDebugLevel();
int VN2KLibDebugOutputLoc(int where);
int VN2KGetDebugOutputLoc();
const char* VN2KGetLibVersion();
VNLIB_N2K_VERSION VNLIBGetNMEA2KLibVersion();
uint16_t GetMaxPGNCallbacks();
uint16_t GetMaxRequestPGNCallbacks();
uint16_t GetMaxDescTables();

void VN2KLibMutexLock();
void VN2KLibMutexUnlock();
VN2KMutex& VN2KLibGetMutexHandle();
void VN2KLibMutexCreate();
void VN2KLibMutexDestroy();

/// Pool block counts of the current initialisation (single, fast, multi, message objects).
uint32_t VN2KLibPoolCount(uint32_t pool);
