#include "VN2KDispatch.h"

#include "VN2KAddressClaim.h"
#include "VN2KDob.h"
#include "VN2KDriver.h"
#include "VN2KEnv.h"
#include "VN2KFrame.h"
#include "VN2KGroupFunction.h"
#include "VN2KLib.h"
#include "VN2KPgnTables.h"

namespace {

struct RequestEntry {
    uint32_t port;
    uint32_t pgn; // 0 = free
    unsigned int userWord;
    VN2KRequestCallback callback;
};

PGN_RECEIVE_ENTRY* m_sCBData = nullptr;
int16_t m_si16CBCount = 0;
uint32_t m_receiveLimit = 0;
uint32_t* m_si32PGNKeeps[N2K_MAX_PORTS] = {};

RequestEntry* s_RegData = nullptr;
uint32_t s_requestLimit = 0;

uint32_t m_lastTickTime = 0;

// While configuring, a port that has been online keeps its network services; one that never was
// listens only to address claims.
bool passesStateFilter(uint32_t port, uint32_t pgn) {
    if (!VN2KLibIsConfiguring(port))
        return true;
    if (pgn == N2K_PGN_ADDRESS_CLAIM)
        return true;
    if (!VN2KLibWasPreviouslyOnline(port))
        return false;
    return pgn == N2K_PGN_ISO_REQUEST || pgn == N2K_PGN_TP_DT || pgn == N2K_PGN_TP_CM ||
           pgn == N2K_PGN_GROUP_FUNCTION;
}

// A complete message goes to its callbacks; gives true when the object may be released now.
bool checkComplete(const PGNRoute& route, _PGNDOB* object) {
    if (!PDOBIsComplete(object))
        return false;
    PDOBExecuteCallback(object, DOB_EVENT_COMPLETE);
    return !route.callback || route.callback(object, route.userWord) != 0;
}

// A message that one frame completes lives on the stack: delivered, then forgotten.
void deliverFirstFrame(uint32_t port, const PGNRoute& route, const CANFRAME* frame) {
    _PGNDOB object;
    uint8_t data[FAST_PKT_SIZE];
    PDOBInitReceived(&object, port, route.pgn, route.descriptor, data);
    object.sourceAddress = frame->sourceAddress;
    object.destinationAddress = CANFrameGetDestinationDeviceAddress(frame);
    if (PDOBSetFrameData(&object, frame) != VNCR_OK) {
        VN2KWarn("NMEA 2000: malformed first frame of %u from %u dropped", route.pgn, frame->sourceAddress);
        return;
    }
    // Received objects carry no transmit-side callback: only the receive callback runs.
    if (route.callback)
        route.callback(&object, route.userWord);
}

// A fast-packet frame that does not complete its message in itself.
void receiveFastPacketFrame(uint32_t port, const PGNRoute& route, const CANFRAME* frame) {
    _PGNDOB* object = nullptr;
    const int found = DOBHLDFindFromFrame(route.descriptor, frame, &object);
    if (found == VNCR_OK) {
        if (PDOBSetFrameData(object, frame) != VNCR_OK) {
            VN2KWarn("NMEA 2000: fast packet %u from %u out of sequence, dropped", route.pgn,
                     frame->sourceAddress);
            DOBHLDRelease(object);
        } else if (checkComplete(route, object)) {
            DOBHLDRelease(object);
        }
        return;
    }
    if (found != VNCR_NO_DATA) {
        VN2KTrace("VN2K: CAN frame not processed\n");
        return;
    }
    DOBHLDDropStale(port, frame);
    if (PDOBAllocFor(port, &object, route.pgn, route.descriptor) != VNCR_OK)
        return;
    object->sourceAddress = frame->sourceAddress;
    object->destinationAddress = CANFrameGetDestinationDeviceAddress(frame);
    object->isReceive = 1;
    if (PDOBSetFrameData(object, frame) != VNCR_OK) {
        VN2KWarn("NMEA 2000: malformed first frame of %u from %u dropped", route.pgn, frame->sourceAddress);
        PDOBFree(object);
        return;
    }
    if (DOBHLDAdd(object) != VNCR_OK)
        PDOBFree(object);
}

// A first frame of a fast packet that carries the whole message (at most 6 bytes).
bool completesInFirstFrame(const CANFRAME* frame) {
    return (frame->data[0] & 0x1F) == 0 && frame->dlc >= 2 && frame->data[1] <= frame->dlc - 2;
}

} // namespace

void AllocatePGNRecieverMemory(uint32_t limit) {
    DeallocatePGNRecieverMemory();
    m_receiveLimit = limit;
    m_sCBData = static_cast<PGN_RECEIVE_ENTRY*>(LibEnvMalloc(sizeof(PGN_RECEIVE_ENTRY) * (limit + 1)));
    VN2K_ASSERT(m_sCBData, "CANNOT Allocate memory for PGN Receiver");
    LibMemset(m_sCBData, 0, sizeof(PGN_RECEIVE_ENTRY) * (limit + 1));
    for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p) {
        m_si32PGNKeeps[p] = static_cast<uint32_t*>(LibEnvMalloc(sizeof(uint32_t) * (limit + 1)));
        VN2K_ASSERT(m_si32PGNKeeps[p], "CANNOT Allocate memory for PGN Receiver");
        LibMemset(m_si32PGNKeeps[p], 0, sizeof(uint32_t) * (limit + 1));
    }
    m_si16CBCount = 0;
}

void DeallocatePGNRecieverMemory() {
    LibEnvFree(m_sCBData);
    m_sCBData = nullptr;
    for (auto& keeps : m_si32PGNKeeps) {
        LibEnvFree(keeps);
        keeps = nullptr;
    }
    m_si16CBCount = 0;
    m_receiveLimit = 0;
}

void PGNRDestruct() {
    DeallocatePGNRecieverMemory();
}

int PGNRSetPGNRcvrCallback(uint32_t port, uint32_t pgn, VN2KReceiveCallback callback, unsigned int userWord) {
    if (!m_sCBData)
        return VNCR_REFUSED;
    for (int16_t i = 0; i < m_si16CBCount; ++i) {
        if (m_sCBData[i].port == port && m_sCBData[i].pgn == pgn) {
            // The same registration again (a renewed address claim does that on the receive path)
            // changes nothing and so rebuilds nothing.
            if (m_sCBData[i].callback != callback || m_sCBData[i].userWord != userWord) {
                m_sCBData[i].callback = callback;
                m_sCBData[i].userWord = userWord;
                PGNDMRebuildRoutes(port);
            }
            VN2KTrace("Setup PGN %u Receive Callback on CANPort %u. VNCR_OK\n", pgn, port);
            return VNCR_OK;
        }
    }
    if (static_cast<uint32_t>(m_si16CBCount) >= m_receiveLimit) {
        VN2KTrace("Cannot Setup PGN %u Receive Callback on CANPort %u. VNCR_TABLE_FULL\n", pgn, port);
        return VNCR_TABLE_FULL;
    }
    m_sCBData[m_si16CBCount++] = {pgn, callback, userWord, static_cast<uint8_t>(port)};
    InstallPassFilter(port);
    PGNDMRebuildRoutes(port);
    VN2KTrace("Setup PGN %u Receive Callback on CANPort %u. VNCR_OK\n", pgn, port);
    return VNCR_OK;
}

int PGNRDelPGNRcvrCallback(uint32_t port, uint32_t pgn) {
    for (int16_t i = 0; m_sCBData && i < m_si16CBCount; ++i) {
        if (m_sCBData[i].port == port && m_sCBData[i].pgn == pgn) {
            for (int16_t j = i; j + 1 < m_si16CBCount; ++j)
                m_sCBData[j] = m_sCBData[j + 1];
            --m_si16CBCount;
            InstallPassFilter(port);
            PGNDMRebuildRoutes(port);
            VN2KTrace("Removing PGN %u Receive Callback on CANPort %u. VNCR_OK\n", pgn, port);
            return VNCR_OK;
        }
    }
    return VNCR_REFUSED;
}

const PGN_RECEIVE_ENTRY* PGNRReceiveEntries(int* count) {
    *count = m_sCBData ? m_si16CBCount : 0;
    return m_sCBData;
}

int PGNRExecutePGNRcvrCallback(uint32_t port, _PGNDOB* object) {
    const PGNRoute* route = PGNDMFindRoute(port, object->pgn);
    return route && route->callback ? route->callback(object, route->userWord) : VNCR_REFUSED;
}

void InstallPassFilter(uint32_t port) {
    if (port >= N2K_MAX_PORTS || !m_si32PGNKeeps[port])
        return;
    uint32_t n = 0;
    for (int16_t i = 0; i < m_si16CBCount; ++i)
        if (m_sCBData[i].port == port)
            m_si32PGNKeeps[port][n++] = m_sCBData[i].pgn;
    m_si32PGNKeeps[port][n] = 0;
    VNDRV_i16SetPGNPassFilter(port, m_si32PGNKeeps[port]);
}

void AllocateRegisteredPGNsMemory(uint32_t limit) {
    DeallocateRegisteredPGNsMemory();
    s_requestLimit = limit;
    s_RegData = static_cast<RequestEntry*>(LibEnvMalloc(sizeof(RequestEntry) * (limit ? limit : 1)));
    VN2K_ASSERT(s_RegData, "CANNOT Allocate memory for Registered PGNs");
    LibMemset(s_RegData, 0, sizeof(RequestEntry) * (limit ? limit : 1));
}

void DeallocateRegisteredPGNsMemory() {
    LibEnvFree(s_RegData);
    s_RegData = nullptr;
    s_requestLimit = 0;
}

int VN2KSetPGNRequestReceivedCallabackInternal(uint32_t port, uint32_t pgn, unsigned int userWord,
                                               VN2KRequestCallback callback) {
    if (!s_RegData || pgn == 0)
        return VNCR_REFUSED;
    RequestEntry* freeEntry = nullptr;
    for (uint32_t i = 0; i < s_requestLimit; ++i) {
        RequestEntry& entry = s_RegData[i];
        if (entry.pgn == pgn && entry.port == port) {
            freeEntry = &entry;
            break;
        }
        if (entry.pgn == 0 && !freeEntry)
            freeEntry = &entry;
    }
    if (!freeEntry) {
        VN2KTrace("Cannot Setup PGN %u Request Receive Callback on CANPort %u. VNCR_TABLE_FULL\n", pgn, port);
        return VNCR_TABLE_FULL;
    }
    *freeEntry = {port, pgn, userWord, callback};
    VN2KTrace("Setup PGN %u Request Receive Callback on CANPort %u. VNCR_OK\n", pgn, port);
    return VNCR_OK;
}

int VN2KSetPGNRequestReceivedCallaback(uint32_t port, uint32_t pgn, VN2KRequestCallback callback,
                                       unsigned int userWord) {
    VN2KLock lock(VN2KLibGetMutexHandle());
    return VN2KSetPGNRequestReceivedCallabackInternal(port, pgn, userWord, callback);
}

void PGNREGAttachPort(uint32_t port) {
    PGNRSetPGNRcvrCallback(port, N2K_PGN_ISO_REQUEST, PGNRequestCB_ISO, port);
    PGNRSetPGNRcvrCallback(port, N2K_PGN_GROUP_FUNCTION, NMEA2KReqCmdAckCB, port);
}

int PGNRequestCB_ISO(_PUBLICDOB* object, unsigned int port) {
    if (object->length < 3) {
        VN2KWarn("NMEA 2000: ISO request of %d bytes from %u dropped", object->length, object->sourceAddress);
        return 1;
    }
    const uint32_t requested = PGNFromBytes(object->data);
    // The PGN lists go to the requester (PDU1), or to everybody when the request was global.
    if (requested == N2K_PGN_PGN_LIST && PGNDMGetDescriptor(port, N2K_PGN_PGN_LIST)) {
        NMEA2KSendPgnLists(port, object->destinationAddress == N2K_GLOBAL_ADDRESS ? N2K_GLOBAL_ADDRESS
                                                                                  : object->sourceAddress);
        return 1;
    }
    for (uint32_t i = 0; requested && s_RegData && i < s_requestLimit; ++i) {
        const RequestEntry& entry = s_RegData[i];
        if (entry.pgn == requested && entry.port == port && entry.callback) {
            if (entry.callback(port, entry.userWord) != -1)
                return 1;
            break;
        }
    }
    // J1939-21: a global request that nobody answers stays unanswered; only an addressed one gets a NAK.
    if (object->destinationAddress == N2K_GLOBAL_ADDRESS)
        return 1;
    uint8_t nak[8] = {1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0};
    PGNDATAMemcpyPGN(nak + 5, requested);
    VN2KLibSendPGNInternal(port, N2K_GLOBAL_ADDRESS, object->sourceAddress, N2K_PGN_ISO_ACK, nak, sizeof nak,
                           nullptr);
    return 1;
}

void PGNProcessCANFrame(uint32_t port, const CANFRAME* frame) {
    const uint32_t pgn = CANFrameGetPGN(frame);
    if (!passesStateFilter(port, pgn)) {
        VN2KTrace("VN2K: CAN frame discarded as we are in VNSTATE_CONFIGURING\n");
        return;
    }
    if (!NETIsFrameForMe(port, frame))
        return;
    const PGNRoute* found = PGNDMFindRoute(port, pgn);
    if (!found || !found->descriptor)
        return;
    // A copy: a callback that registers another receive callback rebuilds the index.
    const PGNRoute route = *found;
    if (!PGNDMIsFastPacket(route.descriptor)) {
        deliverFirstFrame(port, route, frame);
        return;
    }
    if (completesInFirstFrame(frame)) {
        // It also replaces an unfinished message of the same sender and sequence.
        DOBHLDDropStale(port, frame);
        deliverFirstFrame(port, route, frame);
        return;
    }
    receiveFastPacketFrame(port, route, frame);
}

int DOBHLDSend(_PGNDOB* object, uint32_t port, bool* done) {
    *done = false;
    if (object->port != port || object->multiPacketMode != 0)
        return VNCR_OK;
    while (!*done) {
        if (VNDRV_getBusState(port) == VNCR_BUS_OFF && PDOBHasFrameToTransmit(object))
            return VNCR_BUS_OFF;
        switch (object->state) {
        case DOB_STATE_SENDING:
            if (PDOBWrite(object) != VNCR_OK)
                continue; // ended or failed: the new state decides
            break;
        case DOB_STATE_FINISHED:
            *done = PDOBExecuteCallback(object, DOB_EVENT_RELEASED) != 0;
            return VNCR_OK;
        default:
            if (!PDOBIsTimedOut(object))
                return VNCR_OK;
            *done = PDOBExecuteCallback(object, DOB_EVENT_TIMEOUT) != 0;
            return VNCR_OK;
        }
    }
    return VNCR_OK;
}

int DOBHLDSendSinglePacket(_PGNDOB* object, uint32_t port) {
    if (VNDRV_getBusState(port) == VNCR_BUS_OFF)
        return VNCR_BUS_OFF;
    CANFrameCreate(object);
    const int result = CANFrameSend(&object->frame, port);
    if (result == VNCR_OK || result == VNCR_BUS_ERROR) {
        PDOBExecuteCallback(object, DOB_EVENT_RELEASED);
        return VNCR_OK;
    }
    return result;
}

void PGNXTick(uint32_t port) {
    AddressClaimCheck(port);
    // Every queued object gets its turn: one waiting object never holds back the others.
    for (uint32_t i = 0; i < DOBHLDScanEnd(); ++i) {
        _PGNDOB* object = DOBHLDSlot(i);
        if (!object || object->port != port || object->multiPacketMode != 0)
            continue;
        bool done = false;
        DOBHLDSend(object, port, &done);
        if (done && DOBHLDSlot(i) == object)
            DOBHLDRelease(object);
    }
}

void PGNRTick() {
    const uint32_t now = get_uptime_milliseconds();
    const uint32_t elapsed = VN2KElapsedMs(now, m_lastTickTime);
    if (elapsed <= 2)
        return;
    m_lastTickTime = now;
    for (uint32_t i = 0; i < DOBHLDScanEnd(); ++i) {
        _PGNDOB* object = DOBHLDSlot(i);
        if (object && object->multiPacketMode == 0)
            PDOBAdjustTimeout(object, elapsed);
    }
}

uint32_t PGNRGetTickTime() {
    return m_lastTickTime;
}
void PGNRSetTickTime(uint32_t ms) {
    m_lastTickTime = ms;
}
