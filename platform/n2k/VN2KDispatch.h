#pragma once
// Receive dispatch (`PGNR...`): the receive-callback and request-received tables, the path of a
// received frame to the application, ISO requests, and the output and timer ticks.

#include "VN2KTypes.h"

/// One receive callback entry.
struct PGN_RECEIVE_ENTRY {
    uint32_t pgn;
    VN2KReceiveCallback callback;
    unsigned int userWord;
    uint8_t port;
};
/// The receive callback entries of both ports (`*count` of them).
const PGN_RECEIVE_ENTRY* PGNRReceiveEntries(int* count);

void AllocatePGNRecieverMemory(uint32_t limit);
void DeallocatePGNRecieverMemory();
void PGNRDestruct();
int PGNRSetPGNRcvrCallback(uint32_t port, uint32_t pgn, VN2KReceiveCallback callback, unsigned int userWord);
int PGNRDelPGNRcvrCallback(uint32_t port, uint32_t pgn);
/// The callback's result, or 6 without entry.
int PGNRExecutePGNRcvrCallback(uint32_t port, _PGNDOB* object);
void InstallPassFilter(uint32_t port);

void AllocateRegisteredPGNsMemory(uint32_t limit);
void DeallocateRegisteredPGNsMemory();
int VN2KSetPGNRequestReceivedCallabackInternal(uint32_t port, uint32_t pgn, unsigned int userWord,
                                               VN2KRequestCallback callback);
int VN2KSetPGNRequestReceivedCallaback(uint32_t port, uint32_t pgn, VN2KRequestCallback callback,
                                       unsigned int userWord);
/// Registers the stack's handlers of 59904 and 126208 on the port.
void PGNREGAttachPort(uint32_t port);
int PGNRequestCB_ISO(_PUBLICDOB* object, unsigned int port);

/// The receive path of one frame (caller holds the mutex).
void PGNProcessCANFrame(uint32_t port, const CANFRAME* frame);
/// Serves every queued object of the port (caller holds the mutex).
void PGNXTick(uint32_t port);
int DOBHLDSend(_PGNDOB* object, uint32_t port, bool* done);
int DOBHLDSendSinglePacket(_PGNDOB* object, uint32_t port);
/// Counts down the timers of single and fast-packet objects.
void PGNRTick();
uint32_t PGNRGetTickTime();
void PGNRSetTickTime(uint32_t ms);
