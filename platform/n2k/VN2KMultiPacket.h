#pragma once
// ISO 11783-3 transport protocol: TP.CM (60416) and TP.DT (60160), broadcast (BAM) and connection mode
// (RTS/CTS/EOMA). Receiving runs in the receive path; sending and the watch over open transfers are
// steps that the multi-packet threads call, each taking the stack's mutex only for its own work.

#include "VN2KTypes.h"

constexpr uint32_t MP_PACKET_GAP_MS = 65;
constexpr uint32_t MP_STALE_MS = 1050;
constexpr uint32_t MP_MONITOR_PERIOD_MS = 50;
constexpr uint8_t MP_ABORT_RESOURCES = 2;

void VN2KEnableMultiPacketSupport();
void VN2KDisableMultiPacketSupport();
int VN2KLibSendPGNMultiPkt(uint32_t port, uint8_t destination, uint32_t pgn, const void* data,
                           uint16_t length, VN2KMultiPacketDoneCallback callback, unsigned int userWord,
                           int bam);
int VN2KLibSendPGNMultiPktWithSrc(uint32_t port, uint8_t source, uint8_t destination, uint32_t pgn,
                                  const void* data, uint16_t length, VN2KMultiPacketDoneCallback callback,
                                  unsigned int userWord, int bam);
/// Starts the sender of the first queued transfer of the port (once per output cycle).
void PGNMultiPcktTick(uint32_t port);
int SendEOMA(uint32_t port, uint8_t destination, uint8_t packets, uint16_t length, uint32_t pgn);
int PGNConnectionManager(_PUBLICDOB* object, unsigned int port);
int PGNISODataTransportCB(_PUBLICDOB* object, unsigned int port);

/// Where a sender thread is in its transfer.
struct MP_SEND_CURSOR {
    _PGNDOB* object = nullptr;
    uint32_t serial = 0;
    int16_t nextPacket = 0;
};
/// One step of the port's BAM sender: ms to wait before the next step, or -1 when it is done.
int MultiPacketBAMStep(uint32_t port, MP_SEND_CURSOR* cursor);
/// One step of the port's connection-mode sender: ms to wait, or -1 when it is done.
int MultiPacketCMDTStep(uint32_t port, MP_SEND_CURSOR* cursor);
/// One pass of the monitor: drops stale transfers, runs completion callbacks.
void MultiPacketMonitorStep();
/// True while the monitor has something to watch: an open transfer or a completion to report.
bool MultiPacketMonitorHasWork();
