#pragma once
// Faults that a test injects into one interface of the virtual CAN bus.
//
// They live in the file "$HELMPANEL_CAN_BUS/canN.control", so every port on the interface sees them, in
// any process (Python peers may write it too). The file holds "key=value" lines:
//   state=error-active|error-warning|error-passive|bus-off|stopped|sleeping   (controller state reported)
//   transmit=ok|fail                                                          (writes are refused)
// A bus-off port refuses writes as well, as a real controller does not send while bus-off.

#include "CanTypes.h"

#include <cstdint>
#include <string>

namespace VUZO {

struct VirtualCanFaults {
    CAN_STATUS_T state = CAN_STATUS_ERROR_ACTIVE;
    bool transmitFails = false;

    bool refusesTransmit() const { return transmitFails || state == CAN_STATUS_BUS_OFF; }
    /// The file text for these faults.
    std::string encode() const;
    /// Parses the file text; unknown or malformed lines are reported in `error` and skipped.
    static VirtualCanFaults decode(const std::string& text, std::string* error = nullptr);
    /// "<folder>/canN.control"; `folder` defaults to the bus folder of the environment.
    static std::string controlPath(const std::string& ifname, const std::string& folder = {});
    /// Writes the faults for `ifname` (atomically); false when there is no bus folder or the write fails.
    static bool inject(const std::string& ifname, const VirtualCanFaults& faults,
                       const std::string& folder = {});
    /// Removes the control file: the interface behaves normally again.
    static void clear(const std::string& ifname, const std::string& folder = {});
};

/// Reads an interface's control file again only when it changed.
class VirtualCanFaultReader {
public:
    explicit VirtualCanFaultReader(std::string path) : m_path(std::move(path)) {}
    const VirtualCanFaults& current();

private:
    std::string m_path;
    int64_t m_stamp = -1;
    uint64_t m_inode = 0;
    VirtualCanFaults m_faults;
};

} // namespace VUZO
