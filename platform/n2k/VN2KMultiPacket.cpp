#include "VN2KMultiPacket.h"

#include "VN2KAddressClaim.h"
#include "VN2KDispatch.h"
#include "VN2KDob.h"
#include "VN2KEnv.h"
#include "VN2KFrame.h"
#include "VN2KLib.h"
#include "VN2KPgnTables.h"
#include "VN2KPool.h"

#include <cstring>

namespace {

enum ControlByte : uint8_t { CM_RTS = 16, CM_CTS = 17, CM_EOMA = 19, CM_BAM = 32, CM_ABORT = 255 };
enum Mode : uint32_t { MODE_BAM = 1, MODE_CMDT = 2 };

VN2KMultiPacketDoneCallback m_multiPktClbk[N2K_MAX_PORTS] = {};
unsigned int m_multiPktClbkUserdata[N2K_MAX_PORTS] = {};
bool m_completionPending[N2K_MAX_PORTS] = {};
_PGNDOB* m_isCMDTStarted = nullptr; // the connection-mode transfer being sent (one at a time)

using Lock = VN2KLock;

void stamp(_PGNDOB* object) {
    object->stamp = get_uptime_milliseconds();
    object->stamped = 1;
}

int sendCM(uint32_t port, uint8_t source, uint8_t destination, const uint8_t (&message)[8]) {
    return VN2KLibSendPGNInternal(port, source, destination, N2K_PGN_TP_CM, message, 8, nullptr);
}

void sendAbort(uint32_t port, uint8_t destination, uint32_t pgn, uint8_t reason) {
    uint8_t message[8] = {CM_ABORT, reason, 0xFF, 0xFF, 0xFF, 0, 0, 0};
    PGNDATAMemcpyPGN(message + 5, pgn);
    sendCM(port, N2K_GLOBAL_ADDRESS, destination, message);
}

void sendCTS(uint32_t port, uint8_t destination, uint8_t next, uint32_t pgn) {
    uint8_t message[8] = {CM_CTS, 1, next, 0xFF, 0xFF, 0, 0, 0};
    PGNDATAMemcpyPGN(message + 5, pgn);
    sendCM(port, N2K_GLOBAL_ADDRESS, destination, message);
}

int sendDataPacket(_PGNDOB* object, int16_t number) {
    uint8_t message[8];
    message[0] = static_cast<uint8_t>(number);
    const int start = 7 * (number - 1);
    for (int i = 0; i < 7; ++i)
        message[1 + i] = start + i < object->totalLength ? object->data[start + i] : 0xFF;
    return VN2KLibSendPGNInternal(object->port, object->sourceAddress, object->destinationAddress,
                                  N2K_PGN_TP_DT, message, 8, nullptr);
}

bool stillValid(const MP_SEND_CURSOR& cursor) {
    return cursor.object && DOBHLDContains(cursor.object) && cursor.object->inUse &&
           cursor.object->serial == cursor.serial;
}

// Ends a transfer. An outgoing one's completion callback runs next, whatever the outcome: it tells that
// the transfer is over, not that it arrived.
void finishTransfer(_PGNDOB* object) {
    if (m_isCMDTStarted == object)
        m_isCMDTStarted = nullptr;
    if (!object->isReceive)
        m_completionPending[object->port] = true;
    DOBHLDRelease(object);
}

// A transfer the display is sending in connection mode, addressed by a frame from its peer.
_PGNDOB* findOutgoing(uint32_t port, uint32_t pgn, uint8_t peer) {
    for (_PGNDOB* o = DOBHLDFirstMultiPkt(); o; o = DOBHLDNextMultiPkt(o))
        if (!o->isReceive && o->port == port && o->multiPacketMode == MODE_CMDT &&
            o->state == DOB_STATE_SENDING && o->pgn == pgn && o->destinationAddress == peer && o->rtsSent)
            return o;
    return nullptr;
}

// The transfer being received from `source` to `destination` on the port.
_PGNDOB* findIncoming(uint32_t port, uint8_t source, uint8_t destination) {
    for (_PGNDOB* o = DOBHLDFirstMultiPkt(); o; o = DOBHLDNextMultiPkt(o))
        if (o->isReceive && o->port == port && o->sourceAddress == source &&
            o->destinationAddress == destination &&
            (o->state == DOB_STATE_FRESH || o->state == DOB_STATE_WAITING))
            return o;
    return nullptr;
}

// An announcement (RTS or BAM) opens a transfer; gives the refusal reason, or 0 once opened.
uint8_t openIncoming(uint32_t port, const _PGNDOB* cm, Mode mode) {
    const uint8_t* d = cm->data;
    const uint16_t total = static_cast<uint16_t>(d[1] | d[2] << 8);
    const uint8_t packets = d[3];
    const uint32_t pgn = PGNFromBytes(d + 5);
    if (total == 0 || total > MULTI_PKT_SIZE || packets != (total + 6) / 7) {
        VN2KWarn("NMEA 2000: transport announcement of %u bytes in %u packets from %u refused", total,
                 packets, cm->sourceAddress);
        return MP_ABORT_RESOURCES;
    }
    if (!PGNDMGetDescriptorMultiPkt(port, pgn) || GetNumberOfFreeEntries(POOL_MULTI) == 0) {
        VN2KTrace("------------------------------\nABORT CALLED\n");
        PoolPrintFreeListSize(POOL_MULTI);
        PoolPrintUsedListSize(POOL_MULTI);
        return MP_ABORT_RESOURCES;
    }
    // A new announcement from the same sender replaces its unfinished transfer.
    const uint8_t destination = mode == MODE_BAM ? N2K_GLOBAL_ADDRESS : cm->destinationAddress;
    if (_PGNDOB* old = findIncoming(port, cm->sourceAddress, destination))
        finishTransfer(old);
    _PGNDOB* object = nullptr;
    if (PDOBAlloc(port, &object, pgn, PGN_MULTI_PACKET) != VNCR_OK)
        return MP_ABORT_RESOURCES;
    object->port = port;
    object->sourceAddress = cm->sourceAddress;
    object->destinationAddress = destination;
    object->length = static_cast<int16_t>(total);
    object->totalLength = total;
    object->state = DOB_STATE_FRESH;
    object->offset = 0;
    object->packetCount = packets;
    object->frameCounter = 1;
    object->isReceive = 1;
    object->multiPacketMode = mode;
    std::memset(object->data, 0, MULTI_PKT_SIZE);
    stamp(object);
    if (DOBHLDAdd(object) != VNCR_OK) {
        PDOBFree(object);
        return MP_ABORT_RESOURCES;
    }
    if (mode == MODE_CMDT)
        sendCTS(port, cm->sourceAddress, 1, pgn);
    return 0;
}

} // namespace

void VN2KEnableMultiPacketSupport() {
    for (uint32_t port = 0; port < N2K_MAX_PORTS; ++port) {
        PGNDMInstallPGNTable(port, PGNMultiPacketMessages, 2);
        PGNRSetPGNRcvrCallback(port, N2K_PGN_TP_CM, PGNConnectionManager, port);
        PGNRSetPGNRcvrCallback(port, N2K_PGN_TP_DT, PGNISODataTransportCB, port);
        m_multiPktClbk[port] = nullptr;
        m_completionPending[port] = false;
    }
    m_isCMDTStarted = nullptr;
}

void VN2KDisableMultiPacketSupport() {
    for (uint32_t port = 0; port < N2K_MAX_PORTS; ++port) {
        m_multiPktClbk[port] = nullptr;
        m_completionPending[port] = false;
    }
    m_isCMDTStarted = nullptr;
}

int VN2KLibSendPGNMultiPkt(uint32_t port, uint8_t destination, uint32_t pgn, const void* data,
                           uint16_t length, VN2KMultiPacketDoneCallback callback, unsigned int userWord,
                           int bam) {
    return VN2KLibSendPGNMultiPktWithSrc(port, N2K_GLOBAL_ADDRESS, destination, pgn, data, length, callback,
                                         userWord, bam);
}

int VN2KLibSendPGNMultiPktWithSrc(uint32_t port, uint8_t source, uint8_t destination, uint32_t pgn,
                                  const void* data, uint16_t length, VN2KMultiPacketDoneCallback callback,
                                  unsigned int userWord, int bam) {
    VN2K_ASSERT(length <= MULTI_PKT_SIZE,
                "Potential MEMORY Corruption. Multi-Packet DATA Length is BIGGER than packet MAX SIZE !!!");
    VN2K_ASSERT(bam || destination != N2K_GLOBAL_ADDRESS,
                "Cannot send CMDT messages with Destination Address of 255. This is a BAM?!?!");
    Lock lock(VN2KLibGetMutexHandle());
    _PGNDOB* object = nullptr;
    const int result = PDOBAlloc(port, &object, pgn, PGN_MULTI_PACKET);
    if (result != VNCR_OK) {
        VN2KTrace("!!! Cannot queue Multi-Packet as Pool is full !!!\n");
        return result;
    }
    object->port = port;
    PDOBSetDataBinary(object, data, length);
    object->packetCount = static_cast<int16_t>((length + 6) / 7);
    object->multiPacketMode = bam ? MODE_BAM : MODE_CMDT;
    object->destinationAddress = bam ? N2K_GLOBAL_ADDRESS : destination;
    object->sourceAddress = source == N2K_GLOBAL_ADDRESS ? NETMyAddress(port) : source;
    object->callback = nullptr;
    object->userWord = userWord;
    if (DOBHLDAdd(object) != VNCR_OK) {
        PDOBFree(object);
        return VNCR_TABLE_FULL;
    }
    m_multiPktClbk[port] = callback;
    m_multiPktClbkUserdata[port] = userWord;
    return VNCR_OK;
}

void PGNMultiPcktTick(uint32_t port) {
    for (_PGNDOB* o = DOBHLDFirstMultiPkt(); o; o = DOBHLDNextMultiPkt(o)) {
        if (o->isReceive || o->port != port || o->state != DOB_STATE_SENDING)
            continue;
        VN2KLibStartMultiPacketSender(port, o->multiPacketMode);
        return;
    }
}

int SendEOMA(uint32_t port, uint8_t destination, uint8_t packets, uint16_t length, uint32_t pgn) {
    uint8_t message[8] = {
        CM_EOMA, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8), packets, 0xFF, 0, 0, 0};
    PGNDATAMemcpyPGN(message + 5, pgn);
    VN2KTrace(" Sending EOMA Packet to address: %d\n", destination);
    return sendCM(port, N2K_GLOBAL_ADDRESS, destination, message) == VNCR_OK ? VNCR_OK : VNCR_NO_DATA;
}

int PGNConnectionManager(_PUBLICDOB* cm, unsigned int port) {
    if (cm->length < 8)
        return 1;
    const uint8_t* d = cm->data;
    const uint32_t pgn = PGNFromBytes(d + 5);
    switch (d[0]) {
    case CM_RTS:
        // A connection is opened only towards the display itself; refusals go back to the sender.
        if (cm->destinationAddress == N2K_GLOBAL_ADDRESS)
            return 1;
        if (const uint8_t reason = openIncoming(port, cm, MODE_CMDT))
            sendAbort(port, cm->sourceAddress, pgn, reason);
        return 1;
    case CM_BAM:
        // Broadcasts are never answered, not even with an Abort.
        openIncoming(port, cm, MODE_BAM);
        return 1;
    case CM_CTS: {
        _PGNDOB* object = findOutgoing(port, pgn, cm->sourceAddress);
        if (!object)
            return 1;
        const uint8_t count = d[1];
        const uint8_t next = d[2];
        stamp(object);
        if (count == 0)
            return 1; // the receiver asks the display to hold
        if (next > object->packetCount) {
            // Nothing is left to send: the whole message is confirmed to the peer.
            SendEOMA(port, cm->sourceAddress, static_cast<uint8_t>(object->packetCount), object->totalLength,
                     pgn);
            return 1;
        }
        if (next == 0) {
            VN2KWarn("NMEA 2000: CTS for packet 0 of %d ignored", object->packetCount);
            return 1;
        }
        // The connection-mode sender thread sends what the peer granted.
        object->grantNext = next;
        object->grantCount = static_cast<int16_t>(
            count < object->packetCount - next + 1 ? count : object->packetCount - next + 1);
        return 1;
    }
    case CM_EOMA:
        if (_PGNDOB* object = findOutgoing(port, pgn, cm->sourceAddress))
            finishTransfer(object);
        return 1;
    case CM_ABORT:
        // The peer ends the connection, as ISO 11783-3 lets either side do: nothing more is sent for it.
        if (_PGNDOB* object = findOutgoing(port, pgn, cm->sourceAddress))
            finishTransfer(object);
        else if (_PGNDOB* incoming = findIncoming(port, cm->sourceAddress, cm->destinationAddress))
            finishTransfer(incoming);
        return 1;
    default:
        return 1;
    }
}

int PGNISODataTransportCB(_PUBLICDOB* dt, unsigned int port) {
    if (dt->length < 1)
        return 1;
    _PGNDOB* object = findIncoming(port, dt->sourceAddress, dt->destinationAddress);
    if (!object)
        return 1;
    const int16_t number = dt->data[0];
    if (number > object->packetCount || number != object->frameCounter) {
        VN2KWarn("NMEA 2000: transport packet %d while %d expected, transfer dropped", number,
                 object->frameCounter);
        finishTransfer(object);
        return 1;
    }
    const int start = 7 * (number - 1);
    const int count = MULTI_PKT_SIZE - start < 7 ? MULTI_PKT_SIZE - start : 7;
    const int available = dt->length - 1 < count ? dt->length - 1 : count;
    if (available > 0)
        std::memcpy(object->data + start, dt->data + 1, static_cast<size_t>(available));
    object->offset = static_cast<int16_t>(start + 7);
    object->state = DOB_STATE_WAITING;
    stamp(object);
    if (number < object->packetCount) {
        object->frameCounter = static_cast<int16_t>(number + 1);
        if (object->multiPacketMode == MODE_CMDT)
            sendCTS(port, object->sourceAddress, static_cast<uint8_t>(number + 1), object->pgn);
        return 1;
    }
    object->state = DOB_STATE_FINISHED;
    if (object->multiPacketMode == MODE_CMDT) {
        VN2KTrace("Full Message received as CMDT!\n");
        SendEOMA(port, object->sourceAddress, static_cast<uint8_t>(object->packetCount), object->totalLength,
                 object->pgn);
    } else {
        VN2KTrace("Full Message received as BAM!\n");
    }
    if (PGNRExecutePGNRcvrCallback(port, object) != 0 && DOBHLDContains(object))
        finishTransfer(object);
    return 1;
}

int MultiPacketBAMStep(uint32_t port, MP_SEND_CURSOR* cursor) {
    Lock lock(VN2KLibGetMutexHandle());
    if (!cursor->object) {
        for (_PGNDOB* o = DOBHLDFirstMultiPkt(); o; o = DOBHLDNextMultiPkt(o)) {
            if (!o->isReceive && o->port == port && o->multiPacketMode == MODE_BAM &&
                o->state == DOB_STATE_SENDING) {
                *cursor = {o, o->serial, 1};
                break;
            }
        }
        if (!cursor->object)
            return -1;
        _PGNDOB* o = cursor->object;
        uint8_t message[8] = {CM_BAM,
                              static_cast<uint8_t>(o->totalLength),
                              static_cast<uint8_t>(o->totalLength >> 8),
                              static_cast<uint8_t>(o->packetCount),
                              0xFF,
                              0,
                              0,
                              0};
        PGNDATAMemcpyPGN(message + 5, o->pgn);
        if (sendCM(port, o->sourceAddress, N2K_GLOBAL_ADDRESS, message) != VNCR_OK) {
            // A transfer that cannot even be announced ends here instead of being retried for ever.
            finishTransfer(o);
            *cursor = {};
            return -1;
        }
        stamp(o);
        return MP_PACKET_GAP_MS;
    }
    if (!stillValid(*cursor)) {
        *cursor = {};
        return -1;
    }
    _PGNDOB* o = cursor->object;
    const bool sent = sendDataPacket(o, cursor->nextPacket) == VNCR_OK;
    stamp(o);
    if (!sent || cursor->nextPacket >= o->packetCount) {
        // Broadcasts cannot be aborted: a lost packet ends the transfer, a sent last packet completes it.
        finishTransfer(o);
        *cursor = {};
        return -1;
    }
    ++cursor->nextPacket;
    return MP_PACKET_GAP_MS;
}

int MultiPacketCMDTStep(uint32_t port, MP_SEND_CURSOR* cursor) {
    constexpr int kPollMs = 5;
    Lock lock(VN2KLibGetMutexHandle());
    if (!cursor->object) {
        _PGNDOB* found = nullptr;
        for (_PGNDOB* o = DOBHLDFirstMultiPkt(); o && !found; o = DOBHLDNextMultiPkt(o))
            if (!o->isReceive && o->port == port && o->multiPacketMode == MODE_CMDT &&
                o->state == DOB_STATE_SENDING && !o->rtsSent)
                found = o;
        if (!found)
            return -1;
        if (m_isCMDTStarted)
            return kPollMs; // one connection-mode transfer at a time
        uint8_t message[8] = {CM_RTS,
                              static_cast<uint8_t>(found->totalLength),
                              static_cast<uint8_t>(found->totalLength >> 8),
                              static_cast<uint8_t>(found->packetCount),
                              0xFF,
                              0,
                              0,
                              0};
        PGNDATAMemcpyPGN(message + 5, found->pgn);
        if (sendCM(port, found->sourceAddress, found->destinationAddress, message) != VNCR_OK) {
            finishTransfer(found);
            return -1;
        }
        found->rtsSent = 1;
        m_isCMDTStarted = found;
        stamp(found);
        *cursor = {found, found->serial, 0};
        return kPollMs;
    }
    if (!stillValid(*cursor)) {
        *cursor = {};
        return -1; // ended by EOMA, Abort or the monitor
    }
    _PGNDOB* o = cursor->object;
    if (o->grantCount <= 0)
        return kPollMs;
    const int16_t number = o->grantNext;
    if (sendDataPacket(o, number) != VNCR_OK) {
        finishTransfer(o);
        *cursor = {};
        return -1;
    }
    o->frameCounter = number;
    o->grantNext = static_cast<int16_t>(number + 1);
    --o->grantCount;
    stamp(o);
    return MP_PACKET_GAP_MS;
}

void MultiPacketMonitorStep() {
    VN2KMultiPacketDoneCallback due[N2K_MAX_PORTS] = {};
    unsigned int dueUser[N2K_MAX_PORTS] = {};
    {
        Lock lock(VN2KLibGetMutexHandle());
        const uint32_t now = get_uptime_milliseconds();
        for (uint32_t i = 0; i < DOBHLDScanEnd(); ++i) {
            _PGNDOB* o = DOBHLDSlot(i);
            if (!o || o->multiPacketMode == 0 || !o->stamped || VN2KElapsedMs(now, o->stamp) <= MP_STALE_MS)
                continue;
            VN2KTrace("VN2K: transport transfer of %u with %u silent, dropped\n", o->pgn,
                      o->isReceive ? o->sourceAddress : o->destinationAddress);
            finishTransfer(o);
        }
        for (uint32_t port = 0; port < N2K_MAX_PORTS; ++port) {
            if (!m_completionPending[port])
                continue;
            m_completionPending[port] = false;
            due[port] = m_multiPktClbk[port];
            dueUser[port] = m_multiPktClbkUserdata[port];
            m_multiPktClbk[port] = nullptr;
        }
    }
    for (uint32_t port = 0; port < N2K_MAX_PORTS; ++port)
        if (due[port])
            due[port](dueUser[port]);
}

bool MultiPacketMonitorHasWork() {
    Lock lock(VN2KLibGetMutexHandle());
    for (bool pending : m_completionPending)
        if (pending)
            return true;
    return DOBHLDFirstMultiPkt() != nullptr;
}
