#include "VirtualCanBackend.h"

#include "CanLog.h"

#include <cerrno>
#include <ctime>

namespace VUZO {

VirtualCanBackend::VirtualCanBackend(unsigned int port, std::string folder)
    : m_port(port), m_ifname(canInterfaceName(port)),
      m_folder(folder.empty() ? vcan::busFolder() : std::move(folder)),
      m_faults(VirtualCanFaults::controlPath(m_ifname, m_folder)) {}

int VirtualCanBackend::setBitrate(uint32_t bitrate) {
    m_timing = CANBITTIMING_T{};
    m_timing.bitrate = bitrate;
    m_timing.sample_point = 875;
    return 0;
}

int VirtualCanBackend::setBitTiming(const CANBITTIMING_T& timing) {
    m_timing = timing;
    return 0;
}

int VirtualCanBackend::getBitTiming(CANBITTIMING_T& timing) {
    timing = m_timing;
    return 0;
}

int VirtualCanBackend::setRestartMs(uint32_t ms) {
    m_restartMs = ms;
    return 0;
}

int VirtualCanBackend::restart() {
    ++m_counts.restarts;
    return 0;
}

int VirtualCanBackend::getState(CAN_STATUS_T& state) {
    state = m_faults.current().state;
    return 0;
}

void VirtualCanBackend::statistics(CANSTATS_T& stats) {
    stats = m_counts;
    // Frames that a full peer queue lost count as transmit errors of this port.
    stats.tx_errors += m_overrunsBeforeOpen + m_socket.overruns();
}

bool VirtualCanBackend::openSocket() {
    if (!m_socket.open(m_ifname, m_folder)) {
        canLog("Failed opening socket for can%u. %s\n", m_port, m_socket.errorText().c_str());
        return false;
    }
    canLog("can%u: virtual CAN bus %s/%s; controller settings (%u bit/s, restart %u ms) are not applied\n",
           m_port, m_folder.c_str(), m_ifname.c_str(), m_timing.bitrate, m_restartMs);
    return true;
}

void VirtualCanBackend::closeSocket() {
    m_overrunsBeforeOpen += m_socket.overruns();
    m_socket.close();
}

bool VirtualCanBackend::readFrame(can_frame& frame, uint64_t& timestampUs) {
    if (!m_socket.receive(frame))
        return false;
    timespec now{};
    timestampUs = ::clock_gettime(CLOCK_REALTIME, &now) == 0
                      ? uint64_t(now.tv_sec) * 1000000u + uint64_t(now.tv_nsec) / 1000u
                      : 0;
    ++m_counts.rx_packets;
    m_counts.rx_bytes += frame.len <= CAN_MAX_DLEN ? frame.len : 0;
    return true;
}

bool VirtualCanBackend::writeFrame(const can_frame& frame) {
    if (m_faults.current().refusesTransmit()) {
        ++m_counts.tx_errors;
        errno = ENOBUFS;
        return false;
    }
    if (!m_socket.send(frame)) {
        errno = EINVAL;
        return false;
    }
    ++m_counts.tx_packets;
    m_counts.tx_bytes += frame.len;
    return true;
}

} // namespace VUZO
