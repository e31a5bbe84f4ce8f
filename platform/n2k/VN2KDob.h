#pragma once
// Message objects (`PDOB...`) and the holder of objects in flight (`DOBHLD...`). Callers hold the
// stack's mutex.

#include "VN2KTypes.h"

/// Allocates an object for `pgn` on `port` with the port's descriptor of that protocol kind
/// (2: multi-packet row, 0/1: single or fast row). 0, or VNCR_HEAP_ALLOC_FAIL with *out null.
int PDOBAlloc(uint32_t port, _PGNDOB** out, uint32_t pgn, uint32_t protocol);
/// The same with the descriptor already found.
int PDOBAllocFor(uint32_t port, _PGNDOB** out, uint32_t pgn, const PGNDesc* descriptor);
/// Fills a message object that lives outside the pools (a received message complete in one frame,
/// delivered and forgotten at once); `data` holds at least the descriptor's block size.
void PDOBInitReceived(_PGNDOB* object, uint32_t port, uint32_t pgn, const PGNDesc* descriptor, uint8_t* data);
/// Releases the data block and the object; 6 when it is not in use.
int PDOBFree(_PGNDOB* object);
/// Copies the payload in (length bytes still to send), state 1. VNCR_NO_DATA without data block;
/// VNCR_HEAP_ALLOC_FAIL when the payload is larger than the block.
int PDOBSetDataBinary(_PGNDOB* object, const void* data, uint16_t length);
/// Stores a received frame and, for fast packets, appends its payload. 0 on success; 6 for a frame that
/// does not continue the message; 4 when the payload would overrun the message block.
int PDOBSetFrameData(_PGNDOB* object, const CANFRAME* frame);
/// Builds and sends the next frame: 0 frames left, 1 transmission ended, else the failure code.
int PDOBWrite(_PGNDOB* object);
/// The callback's result for `event`, or 1 without callback.
int PDOBExecuteCallback(_PGNDOB* object, int event);
void PDOBAdjustTimeout(_PGNDOB* object, uint32_t elapsedMs);
bool PDOBIsTimedOut(const _PGNDOB* object);
bool PDOBHasFrameToTransmit(const _PGNDOB* object);
bool PDOBIsComplete(const _PGNDOB* object);
void PDOBSetTimer(_PGNDOB* object, int32_t ms);
void PDOBSetPort(_PGNDOB* object, uint32_t port);
uint32_t PDOBGetPort(const _PGNDOB* object);
uint32_t PDOBGetPGN(const _PGNDOB* object);
void PDOBSetPGNDescriptor(_PGNDOB* object, const PGNDesc* descriptor);
const PGNDesc* PDOBGetPGNDescriptor(const _PGNDOB* object);
uint32_t PDOBGetProtocol(const _PGNDOB* object);
void PDOBSetSourceNetAddress(_PGNDOB* object, uint8_t address);
void PDOBSetDestinationNetAddress(_PGNDOB* object, uint8_t address);
void PDOBSetCallback(_PGNDOB* object, VN2KDobCallback callback, uint32_t userWord);

// Holder.
int DOBHLDConstruct(uint32_t count);
void DOBHLDDestruct();
int DOBHLDAdd(_PGNDOB* object);
int DOBHLDDelete(_PGNDOB* object);
bool DOBHLDContains(const _PGNDOB* object);
_PGNDOB* DOBHLDFirst();
_PGNDOB* DOBHLDNext(const _PGNDOB* object);
_PGNDOB* DOBHLDFirstMultiPkt();
_PGNDOB* DOBHLDNextMultiPkt(const _PGNDOB* object);
uint32_t DOBHLDCount();
/// Slot access for walks that may release objects on the way: slots 0 .. DOBHLDScanEnd() - 1.
uint32_t DOBHLDScanEnd();
_PGNDOB* DOBHLDSlot(uint32_t index);
/// Deletes an object from the holder and releases it.
void DOBHLDRelease(_PGNDOB* object);
/// The partial fast packet that `frame` continues: 0 found, 8 a first frame or not a fast packet (a new
/// object is needed), 6 no partial message for it.
int DOBHLDFindFromFrame(const PGNDesc* descriptor, const CANFRAME* frame, _PGNDOB** out);
/// Releases a partial fast packet of the same PGN, source and sequence that a new first frame replaces.
void DOBHLDDropStale(uint32_t port, const CANFRAME* frame);
