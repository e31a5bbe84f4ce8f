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

/// Heartbeat record (126993).
struct NMEA_HEARTBEAT_T {
    uint16_t updateRate;
    uint8_t sequence;
    uint8_t class1State;
    uint8_t class2State;
    uint8_t equipmentStatus;
};
/// Sends the heartbeat to `destination` when the port is online (forced, or once 6000 ms accumulated).
void NMEA2KHeartBeat(uint32_t port, uint8_t destination, uint32_t elapsedMs, bool force);
const NMEA_HEARTBEAT_T* NMEA2KGetHeartBeatStucture();
/// The application reports the heartbeat it sends (its update-rate field as sent, the sequence counter
/// it carried): the stack's answers to heartbeat requests then repeat that heartbeat, not a second one.
void NMEA2KSetApplicationHeartbeat(uint32_t port, uint16_t interval, uint8_t sequence);

/// Field value of a request pair: little-endian, ceil(width/8) bytes, masked to the width; advances
/// `position`. -1 for a PGN without field table, a field outside it, or a field past `object->length`.
int64_t GetFieldValueFromNMEARequestMSG(uint32_t pgn, uint8_t field, int* position, const _PGNDOB* object);
