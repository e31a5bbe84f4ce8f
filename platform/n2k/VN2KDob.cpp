#include "VN2KDob.h"

#include "VN2KDispatch.h"
#include "VN2KEnv.h"
#include "VN2KFrame.h"
#include "VN2KLib.h"
#include "VN2KPgnTables.h"
#include "VN2KPool.h"

#include <cstring>

namespace {

_PGNDOB** m_ppDOBHolder = nullptr;
uint32_t m_maxDOBs = 0;
uint32_t m_usedSlots = 0;
uint32_t m_highWater = 0; // one past the highest occupied slot: walks stop there
uint32_t s_serial = 0;

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "single-frame data is padded as a 64-bit word");

constexpr int32_t kAllocTimerMs = 100;
constexpr int32_t kFastPacketFrameTimerMs = 750;

uint32_t dataPoolOf(uint32_t protocol) {
    switch (protocol) {
    case PGN_FAST_PACKET:
        return POOL_FAST;
    case PGN_MULTI_PACKET:
        return POOL_MULTI;
    default:
        return POOL_SINGLE;
    }
}

int blockSizeOf(uint32_t protocol) {
    switch (protocol) {
    case PGN_FAST_PACKET:
        return FAST_PKT_SIZE;
    case PGN_MULTI_PACKET:
        return MULTI_PKT_SIZE;
    default:
        return SINGLE_PKT_SIZE;
    }
}

int slotOf(const _PGNDOB* object) {
    if (!object || object->holderSlot >= m_highWater || m_ppDOBHolder[object->holderSlot] != object)
        return -1;
    return static_cast<int>(object->holderSlot);
}

template <typename Pred> _PGNDOB* nextFrom(uint32_t start, Pred pred) {
    for (uint32_t i = start; i < m_highWater; ++i)
        if (m_ppDOBHolder[i] && pred(m_ppDOBHolder[i]))
            return m_ppDOBHolder[i];
    return nullptr;
}

void initObject(_PGNDOB* object, uint32_t port, uint32_t pgn, const PGNDesc* descriptor, uint8_t* data) {
    std::memset(static_cast<void*>(object), 0, sizeof *object);
    object->port = port;
    object->pgn = pgn;
    object->protocol = descriptor->protocol;
    object->descriptor = descriptor;
    object->data = data;
    object->state = DOB_STATE_FRESH;
    object->priority = static_cast<uint8_t>(descriptor->priority & 7);
    object->destinationAddress = N2K_GLOBAL_ADDRESS;
    object->timer = kAllocTimerMs;
    object->inUse = 1;
}

bool isMultiPkt(const _PGNDOB* object) {
    return object->multiPacketMode != 0;
}
bool any(const _PGNDOB*) {
    return true;
}

} // namespace

int PDOBAlloc(uint32_t port, _PGNDOB** out, uint32_t pgn, uint32_t protocol) {
    const PGNDesc* descriptor = nullptr;
    if (protocol == PGN_MULTI_PACKET)
        descriptor = PGNDMGetDescriptorMultiPkt(port, pgn);
    else if (protocol <= PGN_FAST_PACKET)
        descriptor = PGNDMGetDescriptor(port, pgn);
    return PDOBAllocFor(port, out, pgn, descriptor);
}

int PDOBAllocFor(uint32_t port, _PGNDOB** out, uint32_t pgn, const PGNDesc* descriptor) {
    *out = nullptr;
    if (!descriptor)
        return VNCR_HEAP_ALLOC_FAIL;
    const uint32_t dataPool = dataPoolOf(descriptor->protocol);
    void* data = PoolAlloc(dataPool);
    if (!data)
        return VNCR_HEAP_ALLOC_FAIL;
    auto* object = static_cast<_PGNDOB*>(PoolAlloc(POOL_DOB));
    if (!object) {
        PoolFree(dataPool, data);
        return VNCR_HEAP_ALLOC_FAIL;
    }
    const uint32_t reserved = object->reserved;
    initObject(object, port, pgn, descriptor, static_cast<uint8_t*>(data));
    object->reserved = reserved;
    object->serial = ++s_serial;
    *out = object;
    return VNCR_OK;
}

void PDOBInitReceived(_PGNDOB* object, uint32_t port, uint32_t pgn, const PGNDesc* descriptor,
                      uint8_t* data) {
    initObject(object, port, pgn, descriptor, data);
    object->isReceive = 1;
}

int PDOBFree(_PGNDOB* object) {
    if (!object || !object->inUse)
        return VNCR_REFUSED;
    object->inUse = 0;
    int result = PoolFree(dataPoolOf(object->protocol), object->data);
    object->data = nullptr;
    const int dobResult = PoolFree(POOL_DOB, object);
    return result ? result : dobResult;
}

int PDOBSetDataBinary(_PGNDOB* object, const void* data, uint16_t length) {
    if (!object->data)
        return VNCR_NO_DATA;
    if (length > blockSizeOf(object->protocol))
        return VNCR_HEAP_ALLOC_FAIL;
    if (length)
        std::memcpy(object->data, data, length);
    object->length = static_cast<int16_t>(length);
    object->totalLength = length;
    object->offset = 0;
    object->state = DOB_STATE_SENDING;
    return VNCR_OK;
}

int PDOBSetFrameData(_PGNDOB* object, const CANFRAME* frame) {
    object->frame = *frame;
    const uint8_t dlc = frame->dlc > 8 ? 8 : frame->dlc;
    if (object->protocol != PGN_FAST_PACKET) {
        // Bytes a short frame does not carry read as "not available", never as a former message.
        uint64_t bytes;
        std::memcpy(&bytes, frame->data, sizeof bytes);
        if (dlc < 8)
            bytes |= ~uint64_t(0) << (8 * dlc); // little-endian: byte i is bits 8i..8i+7
        std::memcpy(object->data, &bytes, sizeof bytes);
        object->length = object->offset = dlc;
        return VNCR_OK;
    }
    const uint8_t counter = frame->data[0] & 0x1F;
    int header = 1;
    if (object->frameCounter == 0) {
        // A first frame carries counter, sequence and the total length: anything shorter is malformed,
        // and a length beyond the fast-packet limit can never complete.
        if (counter != 0 || dlc < 2 || frame->data[1] > FAST_PKT_SIZE)
            return VNCR_REFUSED;
        object->length = frame->data[1];
        object->offset = 0;
        std::memset(object->data, 0xFF, FAST_PKT_SIZE);
        object->fastPacketSequence = frame->data[0] & 0xE0;
        header = 2;
    } else if (counter != object->frameCounter || dlc < 1) {
        return VNCR_REFUSED;
    }
    const int payload = dlc - header;
    if (payload <= 0)
        return VNCR_OK;
    if (object->offset + payload > FAST_PKT_SIZE)
        return VNCR_HEAP_ALLOC_FAIL;
    std::memcpy(object->data + object->offset, frame->data + header, static_cast<size_t>(payload));
    object->offset = static_cast<int16_t>(object->offset + payload);
    object->frameCounter++;
    object->timer = kFastPacketFrameTimerMs;
    return VNCR_OK;
}

int PDOBWrite(_PGNDOB* object) {
    int result = CANFrameCreate(object);
    if (result == VNCR_OK) {
        result = CANFrameSend(&object->frame, object->port);
        if (result == VNCR_OK || result == VNCR_BUS_ERROR)
            result = VNCR_OK;
    }
    if (result != VNCR_OK) {
        PDOBExecuteCallback(object, DOB_EVENT_TX_FAILED);
        object->state = DOB_STATE_FINISHED;
        return result;
    }
    if (object->protocol == PGN_FAST_PACKET && object->length > 0) {
        object->state = DOB_STATE_SENDING;
        return VNCR_OK;
    }
    if (object->callback) {
        object->state = DOB_STATE_WAITING;
    } else {
        object->timer = 0;
        object->state = DOB_STATE_FINISHED;
    }
    return VNCR_DONE;
}

int PDOBExecuteCallback(_PGNDOB* object, int event) {
    if (!object->callback)
        return VNCR_DONE;
    return object->callback(event, object, 0, object->userWord);
}

void PDOBAdjustTimeout(_PGNDOB* object, uint32_t elapsedMs) {
    if ((object->state == DOB_STATE_FRESH || object->state == DOB_STATE_WAITING) && object->timer > 0)
        object->timer -= static_cast<int32_t>(elapsedMs > 0x7FFFFFFF ? 0x7FFFFFFF : elapsedMs);
}

bool PDOBIsTimedOut(const _PGNDOB* object) {
    return object->timer <= 0;
}
bool PDOBHasFrameToTransmit(const _PGNDOB* object) {
    return object->state == DOB_STATE_SENDING;
}
bool PDOBIsComplete(const _PGNDOB* object) {
    return object->offset >= object->length;
}
void PDOBSetTimer(_PGNDOB* object, int32_t ms) {
    object->timer = ms;
}
void PDOBSetPort(_PGNDOB* object, uint32_t port) {
    object->port = port;
}
uint32_t PDOBGetPort(const _PGNDOB* object) {
    return object->port;
}
uint32_t PDOBGetPGN(const _PGNDOB* object) {
    return object->pgn;
}
void PDOBSetPGNDescriptor(_PGNDOB* object, const PGNDesc* descriptor) {
    object->descriptor = descriptor;
}
const PGNDesc* PDOBGetPGNDescriptor(const _PGNDOB* object) {
    return object->descriptor;
}
uint32_t PDOBGetProtocol(const _PGNDOB* object) {
    return object->descriptor ? object->descriptor->protocol : 0;
}
void PDOBSetSourceNetAddress(_PGNDOB* object, uint8_t address) {
    object->sourceAddress = address;
}
void PDOBSetDestinationNetAddress(_PGNDOB* object, uint8_t address) {
    object->destinationAddress = address;
}

void PDOBSetCallback(_PGNDOB* object, VN2KDobCallback callback, uint32_t userWord) {
    object->callback = callback;
    object->userWord = userWord;
}

int DOBHLDConstruct(uint32_t count) {
    DOBHLDDestruct();
    m_ppDOBHolder = static_cast<_PGNDOB**>(LibEnvMalloc(sizeof(_PGNDOB*) * (count ? count : 1)));
    if (!m_ppDOBHolder)
        return VNCR_HEAP_ALLOC_FAIL;
    LibMemset(m_ppDOBHolder, 0, sizeof(_PGNDOB*) * (count ? count : 1));
    m_maxDOBs = count;
    m_usedSlots = 0;
    m_highWater = 0;
    return VNCR_OK;
}

void DOBHLDDestruct() {
    LibEnvFree(m_ppDOBHolder);
    m_ppDOBHolder = nullptr;
    m_maxDOBs = 0;
    m_usedSlots = 0;
    m_highWater = 0;
}

int DOBHLDAdd(_PGNDOB* object) {
    for (uint32_t i = 0; i < m_maxDOBs; ++i) {
        if (!m_ppDOBHolder[i]) {
            // Timers count from here: an output thread that slept while the holder was empty does not
            // charge its sleep to the newcomer.
            if (m_usedSlots == 0)
                PGNRSetTickTime(get_uptime_milliseconds());
            m_ppDOBHolder[i] = object;
            object->holderSlot = i;
            ++m_usedSlots;
            if (i + 1 > m_highWater)
                m_highWater = i + 1;
            VN2KLibWorkQueued(object->multiPacketMode != 0);
            return VNCR_OK;
        }
    }
    return VNCR_TABLE_FULL;
}

int DOBHLDDelete(_PGNDOB* object) {
    const int slot = slotOf(object);
    if (slot < 0)
        return VNCR_REFUSED;
    m_ppDOBHolder[slot] = nullptr;
    --m_usedSlots;
    while (m_highWater > 0 && !m_ppDOBHolder[m_highWater - 1])
        --m_highWater;
    return VNCR_OK;
}

bool DOBHLDContains(const _PGNDOB* object) {
    return slotOf(object) >= 0;
}

_PGNDOB* DOBHLDFirst() {
    return m_usedSlots ? nextFrom(0, any) : nullptr;
}

_PGNDOB* DOBHLDNext(const _PGNDOB* object) {
    const int slot = slotOf(object);
    return slot < 0 ? nullptr : nextFrom(static_cast<uint32_t>(slot) + 1, any);
}

_PGNDOB* DOBHLDFirstMultiPkt() {
    return m_usedSlots ? nextFrom(0, isMultiPkt) : nullptr;
}

_PGNDOB* DOBHLDNextMultiPkt(const _PGNDOB* object) {
    const int slot = slotOf(object);
    return slot < 0 ? nullptr : nextFrom(static_cast<uint32_t>(slot) + 1, isMultiPkt);
}

uint32_t DOBHLDCount() {
    return m_usedSlots;
}
uint32_t DOBHLDScanEnd() {
    return m_highWater;
}
_PGNDOB* DOBHLDSlot(uint32_t index) {
    return index < m_maxDOBs ? m_ppDOBHolder[index] : nullptr;
}

void DOBHLDRelease(_PGNDOB* object) {
    DOBHLDDelete(object);
    PDOBFree(object);
}

int DOBHLDFindFromFrame(const PGNDesc* descriptor, const CANFRAME* frame, _PGNDOB** out) {
    *out = nullptr;
    if (!PGNDMIsFastPacket(descriptor) || (frame->data[0] & 0x1F) == 0)
        return VNCR_NO_DATA;
    const uint32_t pgn = CANFrameGetPGN(frame);
    const uint8_t sequence = frame->data[0] & 0xE0;
    _PGNDOB* found = nullptr;
    for (uint32_t i = 0; i < m_highWater && !found; ++i) {
        _PGNDOB* object = m_ppDOBHolder[i];
        if (!object)
            continue;
        if (object->isReceive && object->state == DOB_STATE_FRESH && object->protocol == PGN_FAST_PACKET &&
            object->pgn == pgn && object->sourceAddress == frame->sourceAddress &&
            object->fastPacketSequence == sequence && object->offset < object->length &&
            (object->destinationAddress == N2K_GLOBAL_ADDRESS ||
             object->destinationAddress == frame->pduSpecific))
            found = object;
    }
    *out = found;
    return found ? VNCR_OK : VNCR_REFUSED;
}

void DOBHLDDropStale(uint32_t port, const CANFRAME* frame) {
    const uint32_t pgn = CANFrameGetPGN(frame);
    const uint8_t sequence = frame->data[0] & 0xE0;
    for (uint32_t i = 0; i < m_highWater; ++i) {
        _PGNDOB* object = m_ppDOBHolder[i];
        if (object && object->isReceive && object->state == DOB_STATE_FRESH && object->port == port &&
            object->protocol == PGN_FAST_PACKET && object->pgn == pgn &&
            object->sourceAddress == frame->sourceAddress && object->fastPacketSequence == sequence &&
            object->offset < object->length) {
            VN2KWarn("NMEA 2000: unfinished fast packet %u from %u replaced by a new one", pgn,
                     frame->sourceAddress);
            DOBHLDRelease(object);
        }
    }
}
