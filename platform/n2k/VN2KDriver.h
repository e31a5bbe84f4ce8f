#pragma once
// CAN adapter of the stack (`VNDRV_...`): moves frames between the stack and a CAN back end, and keeps
// the bus state of ports 0 and 1. The back end is a narrow seam: the Qt layer plugs in the platform's
// CAN driver, tests and the fuzzer plug in their own.

#include "VN2KTypes.h"

/// Controller states as the back end reports them (Linux CAN states).
enum VN2K_CAN_STATUS_T {
    VN2K_CAN_ERROR_ACTIVE = 0,
    VN2K_CAN_ERROR_WARNING = 1,
    VN2K_CAN_ERROR_PASSIVE = 2,
    VN2K_CAN_BUS_OFF = 3,
    VN2K_CAN_STOPPED = 4
};

/// One raw frame at the back end: 29-bit identifier (flags separate), up to 8 data bytes.
struct VN2KRawFrame {
    uint32_t identifier = 0;
    bool extended = true;
    bool remote = false;
    uint8_t length = 0;
    uint8_t data[8] = {};
};

class VN2KCanBackend {
public:
    virtual ~VN2KCanBackend() = default;
    /// Closes, sets the bit rate, reopens; gives the controller state afterwards.
    virtual int initController(uint32_t port, uint32_t bitrate) = 0;
    virtual int portStatus(uint32_t port) = 0;
    /// Waits up to `waitMs` for a frame.
    virtual bool receive(uint32_t port, VN2KRawFrame& frame, uint32_t waitMs) = 0;
    virtual bool transmit(uint32_t port, const VN2KRawFrame& frame) = 0;
    /// Ends a receive wait in progress on the port at once (a stop does not wait for the time-out).
    virtual void interruptReceive(uint32_t) {}
};

/// Installs the back end (not owned); null detaches it (every send then fails, receives find nothing).
void VNDRV_SetBackend(VN2KCanBackend* backend);
VN2KCanBackend* VNDRV_GetBackend();

int VNDRV_i16InitController(uint32_t port, uint32_t bitrate);
/// How long a receive step waits for a frame: an idle bus wakes the input thread once a second; a stop
/// interrupts the wait (VNDRV_InterruptReceive).
constexpr uint32_t VNDRV_RECEIVE_WAIT_MS = 1000;
/// 7 with a frame in `frame`, 8 none within the receive wait (or interrupted), 10 bus off, 9 bad port.
int VNDRV_i16ReceivedFrame(uint32_t port, CANFRAME* frame);
void VNDRV_InterruptReceive(uint32_t port);
/// Bus state (0 while usable) on success, 15 when the frame was not transmitted, 9 bad port.
int VNDRV_i16SendFrame(uint32_t port, const CANFRAME* frame);
int VNDRV_processBusState(uint32_t port);
int VNDRV_getBusState(uint32_t port);
int VNDRV_getCanPortRecycleCount(uint32_t port, uint32_t* out);
int VNDRV_i16SetPGNPassFilter(uint32_t port, const uint32_t* keeps);
int VNDRV_i16SetPGNPassFilterDivider();
