#pragma once
// Group function PGN 126208 (request, command, acknowledge), the PGN lists of 126464 and the heartbeat
// record of 126993. Runs on the input thread inside the receive path.

#include "VN2KTypes.h"

constexpr uint32_t N2K_HOLD_MS = 150;

int NMEA2KReqCmdAckCB(_PUBLICDOB* object, unsigned int port);
void NMEA2KDecodeStandardNMEARequests(_PGNDOB* object);
void NMEA2KDecodeStandardNMEACommand(_PGNDOB* object);
/// Sends a 126208 acknowledgement from the port's own address.
int NMEA2KSendACKMSG(uint32_t port, uint32_t pgn, uint8_t destination, uint8_t pgnError,
                     uint8_t intervalError, uint8_t parameterCount, const uint8_t* errors,
                     uint8_t errorCount);
int VN2KNMEA2KSendAcknowledge(uint32_t port, uint32_t pgn, uint8_t destination, NMEA_ACKNOWLEDGE_T pgnError,
                              NMEA_ACKNOWLEDGE_T intervalError, uint8_t parameterCount,
                              const NMEA_REQUEST_FAILED_FIELDS_T* errors, uint8_t errorCount);
int NMEA2KSetReqCmdCallback(uint32_t port, uint32_t pgn, unsigned int userWord,
                            VN2KGroupFunctionCallback callback, uint32_t kind);
int VN2KSetNMEA2KRequestCallback(uint32_t port, uint32_t pgn, VN2KGroupFunctionCallback callback,
                                 unsigned int userWord);
int VN2KSetNMEA2KCommandCallback(uint32_t port, uint32_t pgn, VN2KGroupFunctionCallback callback,
                                 unsigned int userWord);
void NMEA2KAllocateCallbackMemory(uint32_t limit);
void NMEA2KDeallocateCallbackMemory();
void NMEA2KDealocateTX_RX_PGNListMemory();

/// Send hold after the application was handed an addressed request or command for `pgn`.
void NMEA2KUpdateCallbackStopTx(uint32_t pgn);
bool NMEA2KIsCallbackStopTxTimedOut();
/// True when a send of `pgn` must wait for the hold to pass (the application's reply never waits).
bool NMEA2KSendIsHeld(uint32_t pgn);

/// Answers an ISO request for the PGN lists: the transmit list, then the receive list, to `destination`
/// (a fast packet each, or the transport protocol when a list is longer).
void NMEA2KSendPgnLists(uint32_t port, uint8_t destination);

/// The stack's own heartbeat (126993), sent when no application answers for it: its update rate in
/// milliseconds, and how many values its sequence counter takes (0 .. 251, then 0 again).
constexpr uint16_t N2K_OWN_HEARTBEAT_MS = 6000;
constexpr uint8_t N2K_HEARTBEAT_SEQUENCES = 252;

/// Heartbeat record (126993).
struct NMEA_HEARTBEAT_T {
    uint16_t updateRate;
    uint8_t sequence;
    uint8_t class1State;
    uint8_t class2State;
    uint8_t equipmentStatus;
};
/// Sends the stack's own heartbeat to `destination` when the port is online (forced, or once its update
/// interval accumulated); each one carries the next sequence number.
void NMEA2KHeartBeat(uint32_t port, uint8_t destination, uint32_t elapsedMs, bool force);
const NMEA_HEARTBEAT_T* NMEA2KGetHeartBeatStucture();
/// The application reports the heartbeat it sent (update rate in ms, sequence counter), so that requests
/// that compare heartbeat fields compare with it. An application that sends its own heartbeat registers a
/// group-function request callback for 126993: a heartbeat request then makes it send its next heartbeat.
void NMEA2KSetApplicationHeartbeat(uint32_t port, uint16_t interval, uint8_t sequence);

/// Field value of a request pair: little-endian, ceil(width/8) bytes, masked to the width; advances
/// `position`. -1 for a PGN without field table, a field outside it, or a field past `object->length`.
int64_t GetFieldValueFromNMEARequestMSG(uint32_t pgn, uint8_t field, int* position, const _PGNDOB* object);
