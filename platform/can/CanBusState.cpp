#include "CanBusState.h"

#include "CanLog.h"

#include <linux/can/error.h>

namespace VUZO {

namespace {

struct StateName {
    CAN_STATUS_T state;
    const char* name;
};

constexpr StateName kStateNames[] = {
    {CAN_STATUS_ERROR_ACTIVE, "error-active"},
    {CAN_STATUS_ERROR_WARNING, "error-warning"},
    {CAN_STATUS_ERROR_PASSIVE, "error-passive"},
    {CAN_STATUS_BUS_OFF, "bus-off"},
    {CAN_STATUS_STOPPED, "stopped"},
    {CAN_STATUS_SLEEPING, "sleeping"},
};

} // namespace

const char* canStateName(CAN_STATUS_T state) {
    for (const auto& entry : kStateNames)
        if (entry.state == state)
            return entry.name;
    return "unknown";
}

std::optional<CAN_STATUS_T> canStateFromName(const std::string& name) {
    for (const auto& entry : kStateNames)
        if (name == entry.name)
            return entry.state;
    return std::nullopt;
}

std::optional<CAN_STATUS_T> canStateFromErrorFrame(const can_frame& frame) {
    if (!(frame.can_id & CAN_ERR_FLAG))
        return std::nullopt;
    if (frame.can_id & CAN_ERR_BUSOFF)
        return CAN_STATUS_BUS_OFF;
    if (frame.can_id & CAN_ERR_CRTL) {
        // Data byte 1 holds the controller's levels; the worse one of receive and transmit counts.
        const uint8_t levels = frame.data[1];
        if (levels & (CAN_ERR_CRTL_RX_PASSIVE | CAN_ERR_CRTL_TX_PASSIVE))
            return CAN_STATUS_ERROR_PASSIVE;
        if (levels & (CAN_ERR_CRTL_RX_WARNING | CAN_ERR_CRTL_TX_WARNING))
            return CAN_STATUS_ERROR_WARNING;
        if (levels & CAN_ERR_CRTL_ACTIVE)
            return CAN_STATUS_ERROR_ACTIVE;
    }
    if (frame.can_id & CAN_ERR_RESTARTED)
        return CAN_STATUS_ERROR_ACTIVE;
    return std::nullopt;
}

void CanStateLog::note(CAN_STATUS_T state) {
    if (state == m_state)
        return;
    const CAN_STATUS_T previous = m_state;
    m_state = state;
    canLogLimited(m_limiter, "can%u: controller %s, was %s", m_port, canStateName(state),
                  canStateName(previous));
}

} // namespace VUZO
