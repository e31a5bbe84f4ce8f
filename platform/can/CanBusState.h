#pragma once
// The controller state of a CAN port as the driver follows it: the states' names (log lines, the virtual
// bus's fault files), the state that an error frame of the kernel announces, and a log of changes that
// prints each change once, rate-limited, so that a port flapping between states cannot flood the log.

#include "CanTypes.h"
#include "LogRateLimiter.h"

#include <linux/can.h>

#include <optional>
#include <string>

namespace VUZO {

/// "error-active", "error-warning", "error-passive", "bus-off", "stopped" or "sleeping".
const char* canStateName(CAN_STATUS_T state);
/// The state of one of the names above; nullopt for any other text.
std::optional<CAN_STATUS_T> canStateFromName(const std::string& name);
/// The state that an error frame announces (bus-off, restarted, the controller's warning or passive
/// levels); nullopt for an error frame that tells none, or a frame that is not an error frame.
std::optional<CAN_STATUS_T> canStateFromErrorFrame(const can_frame& frame);

/// Follows one port's controller state. Not thread-safe: the driver calls it under its port lock.
class CanStateLog {
public:
    explicit CanStateLog(unsigned int port) : m_port(port) {}

    /// A state read or announced now; a change from the last one is logged.
    void note(CAN_STATUS_T state);
    /// Starts again from `state` without a line (the port was opened or closed).
    void reset(CAN_STATUS_T state) { m_state = state; }
    CAN_STATUS_T state() const { return m_state; }

private:
    const unsigned int m_port;
    CAN_STATUS_T m_state = CAN_STATUS_STOPPED;
    host::LogRateLimiter m_limiter;
};

} // namespace VUZO
