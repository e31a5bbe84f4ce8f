#pragma once
// CAN frames of the stack: identifier packing, single-frame and fast-packet building, the per-port
// fast-packet sequence counters.

#include "VN2KTypes.h"

/// Fills `object->frame` with the next frame of the object.
int CANFrameCreate(_PGNDOB* object);
/// Sends one frame on `port` through the CAN adapter; the adapter's result.
int CANFrameSend(const CANFRAME* frame, uint32_t port);
inline uint32_t CANFrameGetPGN(const CANFRAME* frame) {
    const uint32_t pgn = frame->pduFormat >= 240 ? (uint32_t(frame->pduFormat) << 8 | frame->pduSpecific)
                                                 : uint32_t(frame->pduFormat) << 8;
    return frame->dataPage & 1 ? pgn + 0x10000 : pgn;
}
/// Copies the frame's data (dlc bytes, at most 8) to `destination`; gives the count.
int CANFrameGetData(const CANFRAME* frame, uint8_t* outLength, uint8_t* destination);
uint8_t CANFrameGetSourceDeviceAddress(const CANFRAME* frame);
/// The PDU specific byte for PDU1 PGNs (PDU format below 240), else 255.
inline uint8_t CANFrameGetDestinationDeviceAddress(const CANFRAME* frame) {
    return frame->pduFormat < 240 ? frame->pduSpecific : N2K_GLOBAL_ADDRESS;
}
/// 29-bit identifier of a frame and back.
uint32_t CANFrameIdentifier(const CANFRAME* frame);
inline void CANFrameFromIdentifier(uint32_t identifier, CANFRAME* frame) {
    frame->priority = (identifier >> 26) & 7;
    frame->dataPage = (identifier >> 24) & 1;
    frame->pduFormat = static_cast<uint8_t>(identifier >> 16);
    frame->pduSpecific = static_cast<uint8_t>(identifier >> 8);
    frame->sourceAddress = static_cast<uint8_t>(identifier);
}
/// Fills a frame's addressing fields for `pgn` (PDU1 PGNs carry the destination).
void CANFrameSetPGN(CANFRAME* frame, uint32_t pgn, uint8_t destination);

/// The per-port sequence tables with `entries` fast-packet PGNs each.
void AllocateCANFrameMemory(uint32_t entries);
void DeallocateCANFrameMemory();
/// Copies a PGN as three little-endian bytes.
void PGNDATAMemcpyPGN(uint8_t* out, uint32_t pgn);
inline uint32_t PGNFromBytes(const uint8_t* in) {
    return in[0] | (in[1] << 8) | (uint32_t(in[2]) << 16);
}

/// Frame trace lines (when tracing is on).
void CANFrameTrace(bool transmit, uint32_t port, const CANFRAME* frame);
