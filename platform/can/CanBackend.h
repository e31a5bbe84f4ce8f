#pragma once
// The hardware seam of the CAN driver: controller control (libsocketcan on the device) and the frame socket.
// SocketCanBackend drives the device's interfaces; VirtualCanBackend joins the virtual bus of
// HELMPANEL_CAN_BUS. createCanBackend() is the only place that chooses between them.

#include "CanTypes.h"

#include <linux/can.h>

#include <memory>
#include <string>

namespace VUZO {

class CanBackend {
public:
    virtual ~CanBackend() = default;

    // Controller of the interface; 0 or -1 with errno set.
    virtual int stopInterface() = 0;
    virtual int startInterface() = 0;
    virtual int setBitrate(uint32_t bitrate) = 0;
    virtual int setBitTiming(const CANBITTIMING_T& timing) = 0;
    virtual int getBitTiming(CANBITTIMING_T& timing) = 0;
    virtual int setRestartMs(uint32_t ms) = 0;
    virtual int restart() = 0;
    virtual int getState(CAN_STATUS_T& state) = 0;
    /// Adds what can be read to `stats` (zeroed by the caller).
    virtual void statistics(CANSTATS_T& stats) = 0;

    /// Creates and binds the frame socket (non-blocking, select()-able). On failure prints the failing step
    /// and leaves the socket closed.
    virtual bool openSocket() = 0;
    virtual void closeSocket() = 0;
    virtual bool isOpen() const = 0;
    virtual int fd() const = 0;
    /// One raw frame if one is waiting; `timestampUs` is its receive time (0 when unknown).
    virtual bool readFrame(can_frame& frame, uint64_t& timestampUs) = 0;
    /// Writes one whole frame without blocking; false when it was not taken.
    virtual bool writeFrame(const can_frame& frame) = 0;
};

/// The virtual bus back end when HELMPANEL_CAN_BUS is set, else SocketCAN.
std::unique_ptr<CanBackend> createCanBackend(unsigned int port);

/// "can0", "can1", ...
std::string canInterfaceName(unsigned int port);

} // namespace VUZO
