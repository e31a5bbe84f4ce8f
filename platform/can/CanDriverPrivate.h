#pragma once
// The per-port state and algorithms behind CanDriver: the port's settings for the next open, its back end,
// its callbacks, and the gate that keeps opening, closing and reconfiguring apart from waits in progress.
// Each operation is named after the back-end function it stands for, with the suffix "_private".

#include "CanBackend.h"
#include "CanBusState.h"
#include "CanCallbackList.h"
#include "CanTypes.h"
#include "LogRateLimiter.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

namespace VUZO {

class CanDriverPrivate {
public:
    CanDriverPrivate(unsigned int port, std::unique_ptr<CanBackend> backend);
    ~CanDriverPrivate();
    CanDriverPrivate(const CanDriverPrivate&) = delete;
    CanDriverPrivate& operator=(const CanDriverPrivate&) = delete;

    int can_open_private();
    int can_close_private();
    bool can_is_open_private() const;
    int can_set_bitrate_private(unsigned int bitrate);
    int can_set_bittiming_private(const CANBITTIMING_T& timing);
    int can_auto_restart_set_ms_private(unsigned int ms);
    int can_restart_private();
    CAN_STATUS_T can_get_status_private() const;
    int can_statistics_get_private(CANSTATS_T* stats) const;
    int can_transmit_message_private(CANMSG_T* msg);
    int can_receive_message_private(CANMSG_T* msg);
    int can_receive_message_wait_private(CANMSG_T* msg, unsigned int timeoutMs);

    void can_add_receive_callback_private(CanCallbackFunc function, void* user) {
        m_receive.add(function, user);
    }
    void can_add_transmit_callback_private(CanCallbackFunc function, void* user) {
        m_transmit.add(function, user);
    }
    void can_erase_receive_callback_private(CanCallbackFunc function, void* user) {
        m_receive.remove(function, user);
    }
    void can_erase_transmit_callback_private(CanCallbackFunc function, void* user) {
        m_transmit.remove(function, user);
    }

    /// Makes every wait in progress return -1 now.
    void interruptWaits();

private:
    /// Runs `change` once no thread is inside a wait on the port; waiters are woken and hold off meanwhile.
    template <typename Change> int exclusively(Change change);
    int openLocked();
    void closeLocked();
    /// Reads frames until a data frame (converted into `msg`) or none is left. Called with m_mutex held.
    bool takeFrameLocked(CANMSG_T* msg);
    /// Reads the controller state into the state log; nothing while the port is closed. With m_mutex held.
    void readStateLocked() const;
    /// Logs a refused transmit (rate-limited) with the controller state it met. With m_mutex held.
    void transmitFailedLocked(int error);

    const unsigned int m_port;
    const std::unique_ptr<CanBackend> m_backend;

    // Settings used at the next open.
    uint32_t m_bitrate = 250000;
    uint32_t m_autoRestartMs = 1000;
    bool m_bitTimingSet = false;
    CANBITTIMING_T m_bitTiming;

    CanCallbackList m_receive;
    CanCallbackList m_transmit;

    // Bus trouble, each kind logged rate-limited (guarded by m_mutex): controller state changes, refused
    // transmits and the first transmit after them, and malformed frames from the bus. Waits read the
    // state at least once a period, so a change that no error frame announces (the virtual bus has none)
    // is seen too.
    static constexpr std::chrono::milliseconds STATE_READ_PERIOD{1000};
    mutable CanStateLog m_stateLog;
    std::chrono::steady_clock::time_point m_nextStateRead{};
    uint64_t m_refusedTransmits = 0; ///< since the last frame that was sent
    host::LogRateLimiter m_transmitLog;
    host::LogRateLimiter m_recoveryLog;
    host::LogRateLimiter m_droppedFrameLog;

    // Gate: m_mutex guards the back end and the counters below. A waiter polls with the mutex released,
    // counted in m_waiters; a change raises m_wakeFd (an eventfd polled by every waiter), waits for
    // m_waiters to reach 0, and keeps m_changes above 0 until it is done so that no new wait begins.
    mutable std::mutex m_mutex;
    std::condition_variable m_gate;
    int m_waiters = 0;
    int m_changes = 0;
    uint64_t m_interrupts = 0;
    int m_wakeFd = -1;
};

} // namespace VUZO
