#include "VN2KFrame.h"

#include "VN2KDriver.h"
#include "VN2KEnv.h"

#include <cstdio>
#include <cstring>

namespace {

struct SequenceEntry {
    uint32_t pgn;
    uint8_t sequence;
    uint8_t used;
};

SequenceEntry* s_SequenceCntr[N2K_MAX_PORTS] = {};
uint32_t s_sequenceEntries = 0;

// The sequence byte for the next fast packet of `pgn` on `port`: 0 the first time, then +32 (bits 7..5).
uint8_t nextSequence(uint32_t port, uint32_t pgn) {
    SequenceEntry* table = port < N2K_MAX_PORTS ? s_SequenceCntr[port] : nullptr;
    if (!table)
        return 0;
    for (uint32_t i = 0; i < s_sequenceEntries; ++i) {
        if (table[i].used && table[i].pgn == pgn) {
            table[i].sequence = static_cast<uint8_t>(table[i].sequence + 32);
            return table[i].sequence;
        }
        if (!table[i].used) {
            table[i] = {pgn, 0, 1};
            return 0;
        }
    }
    // More distinct fast-packet PGNs than entries: still valid on the wire, only not counted on.
    return 0;
}

} // namespace

void AllocateCANFrameMemory(uint32_t entries) {
    DeallocateCANFrameMemory();
    s_sequenceEntries = entries;
    for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p) {
        s_SequenceCntr[p] =
            static_cast<SequenceEntry*>(LibEnvMalloc(sizeof(SequenceEntry) * (entries ? entries : 1)));
        VN2K_ASSERT(s_SequenceCntr[p], "CANNOT Allocate memory for CAN Frame Receiver");
        LibMemset(s_SequenceCntr[p], 0, sizeof(SequenceEntry) * (entries ? entries : 1));
    }
}

void DeallocateCANFrameMemory() {
    for (uint32_t p = 0; p < N2K_MAX_PORTS; ++p) {
        LibEnvFree(s_SequenceCntr[p]);
        s_SequenceCntr[p] = nullptr;
    }
    s_sequenceEntries = 0;
}

void PGNDATAMemcpyPGN(uint8_t* out, uint32_t pgn) {
    out[0] = static_cast<uint8_t>(pgn);
    out[1] = static_cast<uint8_t>(pgn >> 8);
    out[2] = static_cast<uint8_t>(pgn >> 16);
}

void CANFrameSetPGN(CANFRAME* frame, uint32_t pgn, uint8_t destination) {
    frame->dataPage = (pgn >> 16) & 1;
    frame->pduFormat = static_cast<uint8_t>(pgn >> 8);
    frame->pduSpecific = frame->pduFormat < 240 ? destination : static_cast<uint8_t>(pgn);
}

int CANFrameCreate(_PGNDOB* object) {
    CANFRAME& frame = object->frame;
    if (object->protocol == PGN_FAST_PACKET) {
        int header;
        if (object->frameCounter == 0) {
            object->fastPacketSequence = nextSequence(object->port, object->pgn);
            frame.data[0] = object->fastPacketSequence;
            frame.data[1] = static_cast<uint8_t>(object->totalLength);
            header = 2;
        } else {
            frame.data[0] = static_cast<uint8_t>(object->fastPacketSequence | (object->frameCounter & 0x1F));
            header = 1;
        }
        int count = 8 - header;
        if (count > object->length)
            count = object->length < 0 ? 0 : object->length;
        std::memcpy(frame.data + header, object->data + object->offset, static_cast<size_t>(count));
        std::memset(frame.data + header + count, 0xFF, static_cast<size_t>(8 - header - count));
        object->offset = static_cast<int16_t>(object->offset + count);
        object->length = static_cast<int16_t>(object->length - count);
        frame.dlc = 8;
    } else {
        int count = object->length - object->offset;
        if (count > 8)
            count = 8;
        if (count < 0)
            count = 0;
        std::memcpy(frame.data, object->data + object->offset, static_cast<size_t>(count));
        object->offset = static_cast<int16_t>(object->offset + count);
        frame.dlc = static_cast<uint8_t>(count);
    }
    frame.priority = object->priority & 7;
    CANFrameSetPGN(&frame, object->pgn, object->destinationAddress);
    frame.sourceAddress = object->sourceAddress;
    object->frameCounter++;
    frame.callback = object->callback;
    frame.userWord = object->userWord;
    return VNCR_OK;
}

int CANFrameSend(const CANFRAME* frame, uint32_t port) {
    return VNDRV_i16SendFrame(port, frame);
}

int CANFrameGetData(const CANFRAME* frame, uint8_t* outLength, uint8_t* destination) {
    const uint8_t n = frame->dlc > 8 ? 8 : frame->dlc;
    std::memcpy(destination, frame->data, n);
    if (outLength)
        *outLength = n;
    return n;
}

uint8_t CANFrameGetSourceDeviceAddress(const CANFRAME* frame) {
    return frame->sourceAddress;
}

uint32_t CANFrameIdentifier(const CANFRAME* frame) {
    return uint32_t(frame->priority & 7) << 26 | uint32_t(frame->dataPage & 1) << 24 |
           uint32_t(frame->pduFormat) << 16 | uint32_t(frame->pduSpecific) << 8 | frame->sourceAddress;
}

void CANFrameTrace(bool transmit, uint32_t port, const CANFRAME* frame) {
    if (!VN2KTraceEnabled())
        return;
    const int level = VN2KTraceLevel();
    if ((transmit && level == DBG_LVL_NO_TX_FRAMES) || (!transmit && level == DBG_LVL_NO_RX_FRAMES))
        return;
    char line[254];
    int n = std::snprintf(line, sizeof line,
                          transmit ? "VN2K: CANTX on CANPort: %u ID:%08X DLC:%d DATA:"
                                   : "VN2K: CANRX on CANPort:%u ID:%08X DLC:%d DATA:",
                          port, CANFrameIdentifier(frame), frame->dlc);
    for (int i = 0; i < frame->dlc && i < 8 && n > 0 && n < int(sizeof line) - 4; ++i)
        n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n), " %02X", frame->data[i]);
    VN2KTrace("%s\n", line);
}
