#include "VN2KLib.h"

#include "VN2KAddressClaim.h"
#include "VN2KDispatch.h"
#include "VN2KDob.h"
#include "VN2KDriver.h"
#include "VN2KEnv.h"
#include "VN2KFrame.h"
#include "VN2KGroupFunction.h"
#include "VN2KMultiPacket.h"
#include "VN2KPgnTables.h"
#include "VN2KPool.h"

#include <cstdio>
#include <iterator>

// Message objects live in pool blocks sized from the record itself, whatever the build's pointer size.
static_assert(alignof(_PGNDOB) <= alignof(std::max_align_t), "pool blocks are max-aligned");
static_assert(PoolBlockSpacing(sizeof(_PGNDOB)) >= sizeof(_PGNDOB) + POOL_LINK_WORD,
              "a block holds its record");

namespace {

constexpr const char* kLibVersion = "4.00B";

struct LibState {
    bool initialised = false;
    _PORTS_CONFIG_T configs[N2K_MAX_PORTS] = {};
    uint32_t configCount = 0;
    _INPUT_PARAMS_T params{};
    bool nmeaPortConfigured = false;
    POOL_DEF poolDefs[POOL_COUNT] = {};
    uint16_t maxPgnCallbacks = 0;
    uint16_t maxRequestCallbacks = 0;
    uint16_t maxDescTables = 0;
    uint32_t state[N2K_MAX_PORTS] = {VNSTATE_OFFLINE, VNSTATE_OFFLINE};
    bool wasOnline[N2K_MAX_PORTS] = {};
    bool standardInstalled[N2K_MAX_PORTS] = {};
    bool nmeaInstalled[N2K_MAX_PORTS] = {};
    VN2KThreadHooks hooks{};
};

LibState m_lib;

// Never destroyed: a facade that lives in a static may still stop the stack at exit.
VN2KMutex& m_mutexHandle = *new VN2KMutex;

VN2KMutex& mutexHandle() {
    return m_mutexHandle;
}

using Lock = VN2KLock;

void requireInitialised(const char* entry) {
    if (m_lib.initialised)
        return;
    char text[160];
    std::snprintf(text, sizeof text, "%s(). Library not initialised. Abort !!!", entry);
    VN2KFatal(text);
}

const _PORTS_CONFIG_T* configOf(uint32_t port) {
    for (uint32_t i = 0; i < m_lib.configCount; ++i)
        if (m_lib.configs[i].port == port)
            return &m_lib.configs[i];
    return nullptr;
}

void joinThreads() {
    if (m_lib.hooks.stop)
        m_lib.hooks.stop();
}

} // namespace

void VN2KLibSetThreadHooks(const VN2KThreadHooks& hooks) {
    m_lib.hooks = hooks;
}

void VN2KLibStartMultiPacketSender(uint32_t port, uint32_t mode) {
    if (m_lib.hooks.startMultiPacketSender)
        m_lib.hooks.startMultiPacketSender(port, mode);
}

void VN2KLibWorkQueued(bool transfer) {
    if (m_lib.hooks.workQueued)
        m_lib.hooks.workQueued(transfer);
}

bool VN2KLibHasOutputWork() {
    Lock lock(mutexHandle());
    if (!m_lib.initialised)
        return false;
    if (DOBHLDCount() > 0)
        return true;
    for (uint32_t i = 0; i < m_lib.configCount; ++i)
        if (m_lib.state[m_lib.configs[i].port] == VNSTATE_CONFIGURING)
            return true;
    return false;
}

int VN2KLibInit(const _INPUT_PARAMS_T* params, const _PORTS_CONFIG_T* configs, uint32_t count) {
    if (m_lib.initialised)
        return VNCR_OK;
    for (int i = 0; i < 3; ++i)
        VN2KTrace("\n---\n");
    VN2KTrace("START\n");
    VN2KTrace("VN2KLib %s Startup: \n", kLibVersion);
    Lock lock(mutexHandle());
    VN2KTrace("Setting up internal port Configuration:\n");
    m_lib.configCount = 0;
    for (uint32_t i = 0; i < count && m_lib.configCount < N2K_MAX_PORTS; ++i) {
        if (configs[i].port >= N2K_MAX_PORTS)
            continue;
        m_lib.configs[m_lib.configCount++] = configs[i];
    }
    VN2KTrace("Setting up internal structures:\n");
    _INPUT_PARAMS_T p = *params;
    const uint32_t n = m_lib.configCount;
    p.singlePackets = static_cast<uint16_t>(p.singlePackets + 5 * n);
    p.fastPackets = static_cast<uint16_t>(p.fastPackets + 5 * n);
    p.multiPackets = static_cast<uint16_t>(p.multiPackets + 5 * n);
    p.pgnCallbacks = static_cast<uint16_t>(p.pgnCallbacks + 20 * n);
    p.descTables = static_cast<uint16_t>(p.descTables + 3 * n);
    p.requestCallbacks = static_cast<uint16_t>(p.requestCallbacks + 15 * n);
    m_lib.nmeaPortConfigured = false;
    for (uint32_t i = 0; i < n; ++i)
        m_lib.nmeaPortConfigured = m_lib.nmeaPortConfigured || m_lib.configs[i].mode == N2K_MODE_NMEA2000;
    VN2KTrace("Updating Packets number...\n");
    // Each 7-byte packet of a transfer goes out as a single-frame message of its own.
    p.singlePackets = static_cast<uint16_t>(p.singlePackets + 255 * p.multiPackets);
    VN2KTrace("Max. Single Packets: %d\n", p.singlePackets);
    VN2KTrace("Max. Fast Packets: %d\n", p.fastPackets);
    VN2KTrace("Max. Multi Packets: %d\n", p.multiPackets);
    m_lib.params = p;
    if (p.pgnCallbacks)
        m_lib.maxPgnCallbacks = p.pgnCallbacks;
    if (p.requestCallbacks)
        m_lib.maxRequestCallbacks = p.requestCallbacks;
    if (p.descTables != 1)
        m_lib.maxDescTables = p.descTables;
    m_lib.poolDefs[POOL_SINGLE] = {p.singlePackets, SINGLE_PKT_SIZE};
    m_lib.poolDefs[POOL_FAST] = {p.fastPackets, FAST_PKT_SIZE};
    m_lib.poolDefs[POOL_MULTI] = {p.multiPackets, MULTI_PKT_SIZE};
    m_lib.poolDefs[POOL_DOB] = {uint32_t(p.singlePackets) + p.fastPackets + p.multiPackets, sizeof(_PGNDOB)};

    VN2KTrace("Allocate CAN Frame Memory\n");
    AllocateCANFrameMemory(m_lib.maxPgnCallbacks);
    VN2KTrace("Allocate PGN Receiver Memory\n");
    AllocatePGNRecieverMemory(m_lib.maxPgnCallbacks);
    VN2KTrace("Allocate PGN Table Memory\n");
    AllocatePGNTableBuilderMemory(m_lib.maxDescTables);
    VN2KTrace("Allocate Memory for Registered PGNs\n");
    AllocateRegisteredPGNsMemory(m_lib.maxRequestCallbacks);
    if (m_lib.nmeaPortConfigured) {
        VN2KTrace("Allocate Memory for NMEA2K Registered Request/Command PGNs\n");
        NMEA2KAllocateCallbackMemory(m_lib.maxRequestCallbacks);
    }
    const int pools = PoolConstruct(POOL_COUNT, m_lib.poolDefs);
    VN2KTrace(pools == 0 ? "Constructing DOB of Pools: SUCCESS\n"
                         : "Constructing DOB of Pools: ALOC_FAILED\n");
    m_lib.initialised = true;
    VN2KTrace("Setting up DOBs\n");
    for (uint32_t port = 0; port < N2K_MAX_PORTS; ++port) {
        m_lib.state[port] = VNSTATE_OFFLINE;
        m_lib.wasOnline[port] = false;
        m_lib.standardInstalled[port] = m_lib.nmeaInstalled[port] = false;
    }
    DOBHLDConstruct(m_lib.poolDefs[POOL_DOB].count);
    PGNDMConstruct();
    NETConstruct();
    PGNApplConstruct();
    VN2KEnableMultiPacketSupport();
    PGNRSetTickTime(get_uptime_milliseconds());
    VN2KTrace("\n--------------------------\n");
    VN2KTrace("VN2KLib is Initialised !");
    VN2KTrace("\n--------------------------\n");
    return VNCR_OK;
}

int VN2KLibStart() {
    VN2K_ASSERT(m_lib.initialised, "Cannot open Ports! Library not initialised !!!");
    // The port threads end before the controller is set up again.
    if (VN2KLibIsRunning())
        joinThreads();
    int result = VNCR_BUS_OFF;
    {
        Lock lock(mutexHandle());
        for (uint32_t i = 0; i < m_lib.configCount; ++i) {
            const _PORTS_CONFIG_T& config = m_lib.configs[i];
            const uint32_t port = config.port;
            if (!m_lib.standardInstalled[port]) {
                VN2KLibInstallPGNTable(port, StandardPGNs, std::size(StandardPGNs));
                m_lib.standardInstalled[port] = true;
                if (config.mode == N2K_MODE_NMEA2000) {
                    VN2K_ASSERT(PGNApplIsProdInfoSet(port), "Product Information Not set for NMEA2K Port");
                    VN2KLibInstallPGNTable(port, NMEA2000PGNs, std::size(NMEA2000PGNs));
                    // Configuration information is answered from the start, its texts empty until set.
                    VN2KSetPGNRequestReceivedCallabackInternal(port, N2K_PGN_CONFIG_INFO, port,
                                                               PGNAppl_CONFIGINFO_CB);
                    m_lib.nmeaInstalled[port] = true;
                }
            }
            result = VNDRV_i16InitController(port, config.bitrate);
            if (result == VNCR_BUS_ERROR)
                VN2KTrace("ERROR: CANPort %u reported CAN_STATUS_ERROR_ACTIVE !!!!\n", port);
            m_lib.state[port] = VNSTATE_OFFLINE;
            // A controller in error-warning or error-passive still transmits; one that is down does not.
            if (result != VNCR_BUS_OFF) {
                if (config.addressClaim) {
                    m_lib.state[port] = VNSTATE_CONFIGURING;
                    AddressClaimRestart(port);
                } else {
                    VN2KLibSetState(port, VNSTATE_ONLINE);
                    VN2KTrace("Library Online On CANPort %u - No Address Claim made !!!\n------------\n\n",
                              port);
                }
            } else {
                VN2KTrace("ERROR: Library OFFLINE On CANPort %u !!!\n------------\n\n", port);
            }
        }
    }
    if (m_lib.hooks.start)
        m_lib.hooks.start();
    return result;
}

int VN2KLibStop() {
    requireInitialised("VN2KLibStop");
    {
        Lock lock(mutexHandle());
        for (uint32_t i = 0; i < m_lib.configCount; ++i)
            m_lib.state[m_lib.configs[i].port] = VNSTATE_OFFLINE;
    }
    joinThreads();
    Lock lock(mutexHandle());
    if (m_lib.nmeaPortConfigured)
        NMEA2KDealocateTX_RX_PGNListMemory();
    return VNCR_OK;
}

int VN2KLibDeinit() {
    if (!m_lib.initialised)
        return VNCR_OK;
    VN2KLibStop();
    Lock lock(mutexHandle());
    VN2KDisableMultiPacketSupport();
    DOBHLDDestruct();
    PoolDestruct();
    DeallocateRegisteredPGNsMemory();
    DeallocatePGNTableBuilderMemory();
    DeallocatePGNRecieverMemory();
    DeallocateCANFrameMemory();
    if (m_lib.nmeaPortConfigured)
        NMEA2KDeallocateCallbackMemory();
    const VN2KThreadHooks hooks = m_lib.hooks;
    m_lib = LibState();
    m_lib.hooks = hooks;
    m_lib.maxRequestCallbacks = 15;
    m_lib.maxPgnCallbacks = 77;
    m_lib.maxDescTables = 10;
    PGNRSetTickTime(0);
    VN2KTraceSetLevel(0);
    return VNCR_OK;
}

int VN2KLibRestartCANPorts(const _PORTS_CONFIG_T* configs, uint32_t count) {
    requireInitialised("VN2KLibRestartCANPorts");
    VN2KLibStop();
    {
        Lock lock(mutexHandle());
        for (uint32_t i = 0; i < count && i < m_lib.configCount; ++i) {
            m_lib.configs[i].port = configs[i].port < N2K_MAX_PORTS ? configs[i].port : m_lib.configs[i].port;
            m_lib.configs[i].bitrate = configs[i].bitrate;
            m_lib.configs[i].addressClaim = configs[i].addressClaim;
        }
    }
    return VN2KLibStart();
}

bool VN2KLibIsInitialised() {
    return m_lib.initialised;
}

bool VN2KLibIsRunning() {
    return m_lib.hooks.running && m_lib.hooks.running();
}

uint32_t VN2KLibGetState(uint32_t port) {
    requireInitialised("VN2KLibGetState");
    if (port >= N2K_MAX_PORTS)
        return VNCR_DONE;
    Lock lock(mutexHandle());
    return VN2KLibPortState(port);
}

uint32_t VN2KLibPortState(uint32_t port) {
    return VNDRV_getBusState(port) == VNCR_BUS_OFF ? VNSTATE_OFFLINE : m_lib.state[port];
}

bool VN2KLibIsConfiguring(uint32_t port) {
    return m_lib.state[port] == VNSTATE_CONFIGURING && VNDRV_getBusState(port) != VNCR_BUS_OFF;
}

int VN2KLibSetState(uint32_t port, uint32_t state) {
    requireInitialised("VN2KLibSetState");
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    m_lib.state[port] = state;
    if (state == VNSTATE_ONLINE) {
        m_lib.wasOnline[port] = true;
        PGNRSetTickTime(get_uptime_milliseconds());
    }
    if (state == VNSTATE_CONFIGURING)
        VN2KLibWorkQueued(false); // the claim settles in the output cycle
    return VNCR_DONE;
}

bool VN2KLibWasPreviouslyOnline(uint32_t port) {
    return port < N2K_MAX_PORTS && m_lib.wasOnline[port];
}

void VN2KLibBumpPreviouslyOnline(uint32_t port) {
    if (port < N2K_MAX_PORTS)
        m_lib.wasOnline[port] = false;
}

const _PORTS_CONFIG_T* VN2KLibGetPortConfig() {
    requireInitialised("VN2KLibGetPortConfig");
    return m_lib.configs;
}

uint32_t VN2KLibGetPortMode(uint32_t port) {
    requireInitialised("VN2KLibGetPortMode");
    const _PORTS_CONFIG_T* config = configOf(port);
    return config ? config->mode : VNCR_NOT_CONFIGURED;
}

uint32_t VN2KLibGetDoAddressClaim(uint32_t port) {
    requireInitialised("VN2KLibGetDoAddressClaim");
    const _PORTS_CONFIG_T* config = configOf(port);
    return config ? config->addressClaim : 0;
}

uint32_t GetNumberOfPorts() {
    return m_lib.configCount;
}
bool VN2KLibHasNMEA2000Port() {
    return m_lib.nmeaPortConfigured;
}

int VN2KLibInstallPGNTable(uint32_t port, const PGNDesc* rows, uint16_t count) {
    requireInitialised("VN2KLibInstallPGNTable");
    return PGNDMInstallPGNTable(port, rows, count);
}

void VN2KLibGetPGNTableRequiredMemorySize(_INPUT_PARAMS_T* out, const PGNDesc* rows, uint32_t count,
                                          uint16_t factor) {
    *out = _INPUT_PARAMS_T();
    for (uint32_t i = 0; i < count && !(rows[i].pgn & 0x80000000u); ++i) {
        const bool twoWay = rows[i].direction == PGN_TX_RX || rows[i].direction == 3;
        const uint16_t weight = static_cast<uint16_t>(twoWay ? 2 * factor : 1);
        uint16_t& slot = rows[i].protocol == PGN_FAST_PACKET    ? out->fastPackets
                         : rows[i].protocol == PGN_MULTI_PACKET ? out->multiPackets
                                                                : out->singlePackets;
        slot = static_cast<uint16_t>(slot + weight);
    }
    out->pgnCallbacks = static_cast<uint16_t>(count * factor);
    out->requestCallbacks = static_cast<uint16_t>(count * factor);
    out->descTables = factor;
}

int VN2KSetPGNReceiveCallback(uint32_t port, uint32_t pgn, VN2KReceiveCallback callback,
                              unsigned int userWord) {
    requireInitialised("VN2KSetPGNReceiveCallback");
    Lock lock(mutexHandle());
    if (!PGNDMHasAnyDescriptor(port, pgn)) {
        VN2KTrace("PGN %x is not registered on port %u", pgn, port);
        VN2KFatal("PGN is not registered on the CAN port");
    }
    return PGNRSetPGNRcvrCallback(port, pgn, callback, userWord);
}

int VN2KDelPGNReceiveCallback(uint32_t port, uint32_t pgn) {
    requireInitialised("VN2KDelPGNReceiveCallback");
    Lock lock(mutexHandle());
    return PGNRDelPGNRcvrCallback(port, pgn);
}

uint8_t VN2KLibGetMyAddress(uint32_t port) {
    requireInitialised("VN2KLibGetMyAddress");
    Lock lock(mutexHandle());
    return NETMyAddress(port);
}

int VN2KLibSendPGN(uint32_t port, uint8_t destination, uint32_t pgn, const void* data, uint16_t length,
                   _PUBLICDOB** out) {
    requireInitialised("VN2KLibSendPGN");
    Lock lock(mutexHandle());
    if (out)
        *out = nullptr;
    if (NMEA2KSendIsHeld(pgn))
        return VNCR_SEND_HELD;
    const int result = VN2KLibSendPGNInternal(port, N2K_GLOBAL_ADDRESS, destination, pgn, data, length, out);
    if (VN2KTraceLevel() != DBG_LVL_NO_TX_FRAMES && port < N2K_MAX_PORTS) {
        if (m_lib.state[port] == VNSTATE_OFFLINE)
            VN2KTrace("Cannot send PGN: %u. Library is in VNSTATE_OFFLINE mode\n", pgn);
        else if (m_lib.state[port] == VNSTATE_CONFIGURING)
            VN2KTrace("Cannot send PGN: %u. Library is in VNSTATE_CONFIGURING mode\n", pgn);
    }
    return result;
}

int VN2KLibSendPGNWithSrc(uint32_t port, uint8_t source, uint8_t destination, uint32_t pgn, const void* data,
                          uint16_t length, _PUBLICDOB** out) {
    requireInitialised("VN2KLibSendPGNWithSrc");
    Lock lock(mutexHandle());
    return VN2KLibSendPGNInternal(port, source, destination, pgn, data, length, out);
}

int VN2KLibSendPGNInternal(uint32_t port, uint8_t source, uint8_t destination, uint32_t pgn, const void* data,
                           uint16_t length, _PUBLICDOB** out) {
    Lock lock(mutexHandle());
    if (out)
        *out = nullptr;
    if (port >= N2K_MAX_PORTS || !m_lib.initialised)
        return VNCR_REFUSED;
    const uint32_t state = m_lib.state[port];
    if (!(state == VNSTATE_ONLINE || (state == VNSTATE_CONFIGURING && pgn == N2K_PGN_ADDRESS_CLAIM))) {
        if (VN2KTraceLevel() != DBG_LVL_NO_TX_FRAMES)
            VN2KTrace("CANNOT Send Frame as we are in configuring state...\n");
        return VNCR_REFUSED;
    }
    const PGNDesc* descriptor = PGNDMGetDescriptor(port, pgn);
    if (!descriptor)
        return VNCR_REFUSED;
    if ((descriptor->protocol == PGN_SINGLE_FRAME && length > SINGLE_PKT_SIZE) ||
        (descriptor->protocol == PGN_FAST_PACKET && length > FAST_PKT_SIZE))
        VN2KFatal("Potential MEMORY Corruption. DATA Length is BIGGER than packet MAX SIZE !!!");
    _PGNDOB* object = nullptr;
    int result = PDOBAlloc(port, &object, pgn, descriptor->protocol);
    if (result != VNCR_OK) {
        VN2KTrace("CANNOT allocate memory for new DOB. Reasson: VNCR_HEAP_ALLOC_FAIL\n");
        return result;
    }
    object->port = port;
    object->sourceAddress = source == N2K_GLOBAL_ADDRESS ? NETMyAddress(port) : source;
    object->destinationAddress = destination;
    result = PDOBSetDataBinary(object, data, length);
    if (result != VNCR_OK) {
        VN2KTrace("CANNOT write binary data in allocated DOB. Reasson: VNCR_NO_DATA\n");
        PDOBFree(object);
        return result;
    }
    if (descriptor->protocol == PGN_FAST_PACKET) {
        if (DOBHLDAdd(object) != VNCR_OK) {
            PDOBFree(object);
            return VNCR_TABLE_FULL;
        }
        if (VN2KTraceLevel() != DBG_LVL_NO_TX_FRAMES)
            VN2KTrace("Putting Fast Packet Dob in container.\n");
        if (out)
            *out = object;
        return VNCR_OK;
    }
    // Single frames go out at once; the caller learns whether the frame left.
    result = DOBHLDSendSinglePacket(object, port);
    PDOBFree(object);
    if (VN2KTraceLevel() != DBG_LVL_NO_TX_FRAMES)
        VN2KTrace("Sending Single Frame Directly and Freeing Memory\n");
    return result;
}

int VN2KLibProcessInput(uint32_t port) {
    CANFRAME frame;
    if (VNDRV_i16ReceivedFrame(port, &frame) != VNCR_FRAME_RECEIVED)
        return VNCR_OK;
    // One lock for the whole frame: everything below runs under it.
    VN2KTrace("VN2K: New Frame received on CANPort %u. Sending Frame to VN2KLib for process !!!\n", port);
    return VN2KLibProcessFrame(port, &frame);
}

int VN2KLibProcessFrame(uint32_t port, const CANFRAME* frame) {
    Lock lock(mutexHandle());
    if (!m_lib.initialised || port >= N2K_MAX_PORTS)
        return VNCR_REFUSED;
    PGNProcessCANFrame(port, frame);
    return VNCR_OK;
}

void VN2KLibCycleOutputBuffers(uint32_t port) {
    Lock lock(mutexHandle());
    if (!m_lib.initialised || port >= N2K_MAX_PORTS)
        return;
    PGNXTick(port);
    PGNMultiPcktTick(port);
}

void VN2KLibTickInputDobs() {
    Lock lock(mutexHandle());
    if (m_lib.initialised)
        PGNRTick();
}

uint32_t VN2KLibGetTickTimer() {
    return PGNRGetTickTime();
}
void VN2KLibSetTickTimer(uint32_t ms) {
    PGNRSetTickTime(ms);
}

int VN2KLibEnableDebug(bool on) {
    VN2KTraceSetEnabled(on);
    return VNCR_OK;
}

int VN2KLibDebugLevel(int level) {
    VN2KTraceSetLevel(level);
    return VNCR_OK;
}

int VN2KGetDebugLevel() {
    return VN2KTraceLevel();
}

int VN2KLibDebugOutputLoc(int where) {
    VN2KTraceSetOutput(where);
    return VNCR_OK;
}

int VN2KGetDebugOutputLoc() {
    return VN2KTraceOutput();
}
const char* VN2KGetLibVersion() {
    return kLibVersion;
}
VNLIB_N2K_VERSION VNLIBGetNMEA2KLibVersion() {
    return {"2.100", 2100};
}
uint16_t GetMaxPGNCallbacks() {
    return m_lib.maxPgnCallbacks;
}
uint16_t GetMaxRequestPGNCallbacks() {
    return m_lib.maxRequestCallbacks;
}
uint16_t GetMaxDescTables() {
    return m_lib.maxDescTables;
}

void VN2KLibMutexLock() {
    mutexHandle().lock();
}
void VN2KLibMutexUnlock() {
    mutexHandle().unlock();
}
VN2KMutex& VN2KLibGetMutexHandle() {
    return mutexHandle();
}
void VN2KLibMutexCreate() {}
void VN2KLibMutexDestroy() {}

uint32_t VN2KLibPoolCount(uint32_t pool) {
    return pool < POOL_COUNT ? m_lib.poolDefs[pool].count : 0;
}
