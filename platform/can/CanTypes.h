#pragma once
// Records shared by the CAN port driver and its users (gyro link, NMEA 2000 adapter).

#include <cstdint>

namespace VUZO {

/// CAN ports of the display; port N is the network interface "canN".
enum CAN_PORTS_T : unsigned int {
    CAN_PORT_0 = 0, ///< can0: proprietary gyro link
    CAN_PORT_1 = 1, ///< can1: NMEA 2000
    CAN_MAX_PORTS = 2
};

/// Linux CAN controller states (same numbers as the kernel's enum can_state).
enum CAN_STATUS_T : int {
    CAN_STATUS_ERROR_ACTIVE = 0,
    CAN_STATUS_ERROR_WARNING = 1,
    CAN_STATUS_ERROR_PASSIVE = 2,
    CAN_STATUS_BUS_OFF = 3,
    CAN_STATUS_STOPPED = 4, ///< also reported for a closed port or an unreadable state
    CAN_STATUS_SLEEPING = 5
};

/// One CAN frame as the application sees it.
struct CANMSG_T {
    uint32_t identifier = 0; ///< 29-bit (extended) or 11-bit (standard) identifier, without flag bits
    uint8_t extended = 0;    ///< 1 = 29-bit identifier
    uint8_t remote = 0;      ///< 1 = remote transmission request
    uint8_t length = 0;      ///< data bytes, 0 to 8
    uint8_t data[8] = {};    ///< only the first `length` bytes are meaningful
    uint64_t timestamp =
        0; ///< receive time in microseconds since the epoch; 0 when unknown; unused on transmit
};

/// Same layout as the back end's record.
using CAN_MSG_T = CANMSG_T;

/// Bit timing, field for field the Linux struct can_bittiming.
struct CANBITTIMING_T {
    uint32_t bitrate = 0;      ///< bit/s
    uint32_t sample_point = 0; ///< tenths of a percent (875 = 87.5 %)
    uint32_t tq = 0;           ///< time quantum in ns
    uint32_t prop_seg = 0;     ///< in time quanta
    uint32_t phase_seg1 = 0;   ///< in time quanta
    uint32_t phase_seg2 = 0;   ///< in time quanta
    uint32_t sjw = 0;          ///< synchronisation jump width in time quanta
    uint32_t brp = 0;          ///< bit-rate prescaler
};
using CAN_BITTIMING_T = CANBITTIMING_T;

/// Interface and controller counters of one port.
struct CANSTATS_T {
    // From /sys/class/net/canN/statistics/.
    uint64_t rx_bytes = 0;
    uint64_t rx_packets = 0;
    uint64_t rx_errors = 0;
    uint64_t tx_bytes = 0;
    uint64_t tx_packets = 0;
    uint64_t tx_errors = 0;
    uint64_t collisions = 0;
    // Controller error counters.
    uint64_t tx_error_counter = 0;
    uint64_t rx_error_counter = 0;
    // Controller device statistics.
    uint64_t bus_errors = 0;
    uint64_t error_warning = 0;
    uint64_t error_passive = 0;
    uint64_t bus_off = 0;
    uint64_t arbitration_lost = 0;
    uint64_t restarts = 0;
};
using CAN_STATS_T = CANSTATS_T;

/// A receive or transmit callback: gets the frame (valid only during the call) and the user pointer.
using CanCallbackFunc = void (*)(CANMSG_T* msg, void* user);

/// One callback registration.
struct CAN_CALLBACK_T {
    CanCallbackFunc function = nullptr;
    void* user = nullptr;
};

} // namespace VUZO
