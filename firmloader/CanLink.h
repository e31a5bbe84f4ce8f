#pragma once
// The seam under the transfer port: open / write / read one 16-byte can_frame on a named interface.
// SocketCanLink is the device's raw SocketCAN socket; VirtualCanLink is the virtual bus used when
// HELMPANEL_CAN_BUS is set. Both are non-blocking and give a descriptor to wait on.

#include <linux/can.h>

#include <memory>
#include <string>

namespace firmloader {

class CanLink {
public:
    virtual ~CanLink() = default;
    /// Opens the interface; on failure prints the failed step with the system's error text to stderr.
    virtual bool open(const std::string& name) = 0;
    virtual void close() = 0;
    /// Descriptor that becomes readable when a frame waits; -1 when closed.
    virtual int fd() const = 0;
    /// 0 when the frame was written, else an errno value (EAGAIN / ENOBUFS while the queue is full).
    virtual int write(const can_frame& frame) = 0;
    /// 1 with a frame, 0 when none waits, -errno on another error.
    virtual int read(can_frame& frame) = 0;
    /// Whether frames must be spaced after each write: true on a real bus, false on the virtual bus,
    /// which paces its senders itself (HELMPANEL_CAN_BUS_BITRATE).
    virtual bool needsSpacing() const = 0;
};

/// The virtual bus when HELMPANEL_CAN_BUS is set, else SocketCAN.
std::unique_ptr<CanLink> makeCanLink();

} // namespace firmloader
