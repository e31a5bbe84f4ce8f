#include "VN2KDriver.h"

#include "VN2KEnv.h"
#include "VN2KFrame.h"

#include <atomic>
#include <cstring>

namespace {

struct PortAdapter {
    std::atomic<int> busState{0};
    std::atomic<uint32_t> lastTransmitErrorMs{0};
    bool transmitFailed = false;
    uint32_t prevCanSpeed = 0;
    uint32_t busRecycleCount = 0;
};

std::atomic<VN2KCanBackend*> s_backend{nullptr};
PortAdapter m_ports[N2K_MAX_PORTS];

// Without a usable port there is nothing to wait on: the input thread looks again every 5 ms.
constexpr uint32_t kNoPortPollMs = 5;
constexpr uint32_t kBusOffHoldMs = 1000;

int busStateFromStatus(int status) {
    switch (status) {
    case VN2K_CAN_ERROR_ACTIVE:
        return VNCR_OK;
    case VN2K_CAN_ERROR_WARNING:
    case VN2K_CAN_ERROR_PASSIVE:
        return VNCR_BUS_ERROR;
    default:
        return VNCR_BUS_OFF;
    }
}

} // namespace

void VNDRV_SetBackend(VN2KCanBackend* backend) {
    s_backend = backend;
}
VN2KCanBackend* VNDRV_GetBackend() {
    return s_backend;
}

int VNDRV_i16InitController(uint32_t port, uint32_t bitrate) {
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    PortAdapter& p = m_ports[port];
    p.busState = 0;
    p.transmitFailed = false;
    p.lastTransmitErrorMs = 0;
    VN2KCanBackend* backend = s_backend;
    const int status = backend ? backend->initController(port, bitrate) : VN2K_CAN_STOPPED;
    p.prevCanSpeed = bitrate;
    return busStateFromStatus(status);
}

int VNDRV_i16ReceivedFrame(uint32_t port, CANFRAME* frame) {
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    if (m_ports[port].busState == VNCR_BUS_OFF) {
        VN2KSleepMs(kNoPortPollMs);
        return VNCR_BUS_OFF;
    }
    VN2KCanBackend* backend = s_backend;
    VN2KRawFrame raw;
    if (!backend) {
        VN2KSleepMs(kNoPortPollMs);
        return VNCR_NO_DATA;
    }
    if (!backend->receive(port, raw, VNDRV_RECEIVE_WAIT_MS))
        return VNCR_NO_DATA;
    // NMEA 2000 speaks only 29-bit data frames; anything else carries no PGN.
    if (!raw.extended || raw.remote || raw.length > 8)
        return VNCR_NO_DATA;
    CANFrameFromIdentifier(raw.identifier, frame);
    frame->dlc = raw.length;
    std::memcpy(frame->data, raw.data, sizeof frame->data); // bytes past the length are the back end's zeros
    frame->callback = nullptr;
    frame->userWord = 0;
    if (VN2KTraceEnabled())
        CANFrameTrace(false, port, frame);
    return VNCR_FRAME_RECEIVED;
}

void VNDRV_InterruptReceive(uint32_t port) {
    if (VN2KCanBackend* backend = s_backend; backend && port < N2K_MAX_PORTS)
        backend->interruptReceive(port);
}

int VNDRV_i16SendFrame(uint32_t port, const CANFRAME* frame) {
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    PortAdapter& p = m_ports[port];
    if (p.busState == VNCR_BUS_OFF)
        return VNCR_TX_FAILED;
    VN2KRawFrame raw;
    raw.identifier = CANFrameIdentifier(frame);
    raw.length = frame->dlc > 8 ? 8 : frame->dlc;
    std::memcpy(raw.data, frame->data, raw.length);
    VN2KCanBackend* backend = s_backend;
    if (!backend || !backend->transmit(port, raw)) {
        p.lastTransmitErrorMs = get_uptime_milliseconds();
        p.transmitFailed = true;
        return VNCR_TX_FAILED;
    }
    p.transmitFailed = false;
    if (VN2KTraceEnabled())
        CANFrameTrace(true, port, frame);
    return p.busState;
}

int VNDRV_processBusState(uint32_t port) {
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    PortAdapter& p = m_ports[port];
    if (p.transmitFailed) {
        if (VN2KElapsedMs(get_uptime_milliseconds(), p.lastTransmitErrorMs) < kBusOffHoldMs) {
            p.busState = VNCR_BUS_OFF;
            return p.busState;
        }
        VNDRV_i16InitController(port, p.prevCanSpeed);
        ++p.busRecycleCount;
    }
    VN2KCanBackend* backend = s_backend;
    p.busState = busStateFromStatus(backend ? backend->portStatus(port) : VN2K_CAN_STOPPED);
    return p.busState;
}

int VNDRV_getBusState(uint32_t port) {
    return port < N2K_MAX_PORTS ? m_ports[port].busState.load() : VNCR_BUS_OFF;
}

int VNDRV_getCanPortRecycleCount(uint32_t port, uint32_t* out) {
    if (port >= N2K_MAX_PORTS)
        return VNCR_BAD_PORT;
    *out = m_ports[port].busRecycleCount;
    return VNCR_OK;
}

int VNDRV_i16SetPGNPassFilter(uint32_t port, const uint32_t*) {
    return port < N2K_MAX_PORTS ? VNCR_OK : VNCR_BAD_PORT;
}
int VNDRV_i16SetPGNPassFilterDivider() {
    return VNCR_OK;
}
