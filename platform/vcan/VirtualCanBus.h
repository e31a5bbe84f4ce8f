#pragma once
// Virtual CAN bus for machines without SocketCAN (development machines, CI, tests).
//
// Selected by the environment: when HELMPANEL_CAN_BUS names a folder, the interface "canN" is the
// folder "$HELMPANEL_CAN_BUS/canN/". Each open port binds an AF_UNIX datagram socket at a unique path
// in that folder. One datagram is one 16-byte Linux struct can_frame (can_id in host byte order with the
// EFF/RTR/ERR flags, len, 3 padding bytes, 8 data bytes). A send reaches every other socket in the
// folder, in any process, never the sender; a socket file whose owner is gone is removed. A peer's queue
// holds only net.unix.max_dgram_qlen frames (10 by default), far fewer than a real controller's, so a
// sender whose peer is full waits up to PEER_WAIT for it to read, as frames would queue for the wire;
// a peer that does not read in that time loses the frame (an overrun of the sender's view of the bus)
// and is not waited for again until it takes a frame.
//
// Optional pacing: HELMPANEL_CAN_BUS_BITRATE (bit/s) makes each socket wait for the time its frame
// would occupy a real bus, so transfers take bus time.
//
// Plain C++ (no Qt) so that both deliverables can compile it in. Test peers in Python join the same
// bus through tools/vcanbus.py.

#include <linux/can.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace VUZO::vcan {

static_assert(sizeof(can_frame) == 16, "the bus carries 16-byte struct can_frame datagrams");

/// The bus folder from HELMPANEL_CAN_BUS, or an empty string when the real SocketCAN is to be used.
std::string busFolder();

/// Bits that one frame occupies on the wire (arbitration, control, data, CRC, ACK, EOF, interframe space
/// and an average of stuff bits): 137 bits for an 8-byte extended frame.
unsigned frameBits(const can_frame& frame);

class VirtualCanSocket {
public:
    VirtualCanSocket() = default;
    ~VirtualCanSocket();
    VirtualCanSocket(const VirtualCanSocket&) = delete;
    VirtualCanSocket& operator=(const VirtualCanSocket&) = delete;

    /// Joins interface `ifname` ("can0") on the bus in `folder` (busFolder() when empty).
    /// Returns false and sets errorText() on failure.
    bool open(const std::string& ifname, const std::string& folder = {});
    void close();
    bool isOpen() const { return m_fd >= 0; }

    /// select()-able descriptor; readable when a frame is waiting. Read it only through receive().
    int fd() const { return m_fd; }

    /// How long a send waits for a full peer before that peer loses the frame.
    static constexpr std::chrono::milliseconds PEER_WAIT{20};

    /// Sends to every other port on the interface. Returns false only when the port is closed or the frame
    /// is invalid (len > 8); peers that stay full lose the frame and are counted in overruns().
    bool send(const can_frame& frame);

    /// Non-blocking receive: true with a frame, false when none is waiting (or on error).
    bool receive(can_frame& frame);

    /// Frames that a full peer queue could not take since open().
    uint64_t overruns() const { return m_overruns; }
    const std::string& errorText() const { return m_error; }
    const std::string& socketPath() const { return m_path; }

private:
    void refreshPeers();

    int m_fd = -1;
    std::string m_folder;
    std::string m_path;
    std::string m_error;
    struct Peer {
        std::string path;
        bool stalled = false; // did not read within PEER_WAIT: not waited for until it takes a frame
    };
    std::vector<Peer> m_peers;
    int64_t m_folderStamp = -1;
    bool m_stampRacy = false; // the stamp may still hide a change: scan again
    uint64_t m_overruns = 0;
    uint64_t m_bitrate = 0;
    std::chrono::steady_clock::time_point m_nextSlot{};
};

} // namespace VUZO::vcan
