#include "SocketCanBackend.h"

#include "CanLog.h"
#include "DeviceRoot.h"

#include <libsocketcan.h>
#include <linux/can/raw.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sysfs/libsysfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/sockios.h>
#include <string>

namespace VUZO {

namespace {

constexpr int kReceiveBufferBytes = 32768;
constexpr int kTransmitQueueFrames = 1024;
constexpr can_err_mask_t kAllErrorClasses = CAN_ERR_MASK;

// The interface counters, in the order of the statistics record.
constexpr const char* kInterfaceCounters[] = {"rx_bytes",   "rx_packets", "rx_errors", "tx_bytes",
                                              "tx_packets", "tx_errors",  "collisions"};

uint64_t readSysfsCounter(const std::string& path) {
    sysfs_attribute* attr = sysfs_open_attribute(path.c_str());
    if (!attr) {
        canLog("Error opening attribute %s!\n", path.c_str());
        return 0;
    }
    uint64_t value = 0;
    if (sysfs_read_attribute(attr) != 0 || !attr->value) {
        canLog("Error reading attribute %s!\n", path.c_str());
    } else {
        value = std::strtoull(std::string(attr->value, strnlen(attr->value, 20)).c_str(), nullptr, 10);
    }
    sysfs_close_attribute(attr);
    return value;
}

} // namespace

SocketCanBackend::SocketCanBackend(unsigned int port) : m_port(port), m_ifname(canInterfaceName(port)) {}

SocketCanBackend::~SocketCanBackend() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool SocketCanBackend::controllerAllowed() {
    // Only the panel's own build, on the panel, reconfigures its controllers: a desktop build, with a
    // sandbox root or without one, must not touch the interfaces of the machine it runs on.
    if (host::isPanelBuild() && !host::isSandboxRoot())
        return true;
    errno = EPERM;
    return false;
}

int SocketCanBackend::stopInterface() {
    return controllerAllowed() ? can_do_stop(m_ifname.c_str()) : -1;
}

int SocketCanBackend::startInterface() {
    return controllerAllowed() ? can_do_start(m_ifname.c_str()) : -1;
}

int SocketCanBackend::setBitrate(uint32_t bitrate) {
    return controllerAllowed() ? can_set_bitrate(m_ifname.c_str(), bitrate) : -1;
}

int SocketCanBackend::setBitTiming(const CANBITTIMING_T& timing) {
    if (!controllerAllowed())
        return -1;
    can_bittiming bt{};
    bt.bitrate = timing.bitrate;
    bt.sample_point = timing.sample_point;
    bt.tq = timing.tq;
    bt.prop_seg = timing.prop_seg;
    bt.phase_seg1 = timing.phase_seg1;
    bt.phase_seg2 = timing.phase_seg2;
    bt.sjw = timing.sjw;
    bt.brp = timing.brp;
    return can_set_bittiming(m_ifname.c_str(), &bt);
}

int SocketCanBackend::getBitTiming(CANBITTIMING_T& timing) {
    can_bittiming bt{};
    if (can_get_bittiming(m_ifname.c_str(), &bt) != 0)
        return -1;
    timing = CANBITTIMING_T{bt.bitrate,    bt.sample_point, bt.tq,  bt.prop_seg,
                            bt.phase_seg1, bt.phase_seg2,   bt.sjw, bt.brp};
    return 0;
}

int SocketCanBackend::setRestartMs(uint32_t ms) {
    return controllerAllowed() ? can_set_restart_ms(m_ifname.c_str(), ms) : -1;
}

int SocketCanBackend::restart() {
    return controllerAllowed() ? can_do_restart(m_ifname.c_str()) : -1;
}

int SocketCanBackend::getState(CAN_STATUS_T& state) {
    int raw = 0;
    if (can_get_state(m_ifname.c_str(), &raw) != 0 || raw < CAN_STATUS_ERROR_ACTIVE ||
        raw > CAN_STATUS_SLEEPING)
        return -1;
    state = CAN_STATUS_T(raw);
    return 0;
}

void SocketCanBackend::statistics(CANSTATS_T& stats) {
    uint64_t* counters[] = {&stats.rx_bytes,   &stats.rx_packets, &stats.rx_errors, &stats.tx_bytes,
                            &stats.tx_packets, &stats.tx_errors,  &stats.collisions};
    const std::string folder = host::devicePath("/sys/class/net/" + m_ifname + "/statistics/");
    for (size_t i = 0; i < std::size(kInterfaceCounters); ++i)
        *counters[i] = readSysfsCounter(folder + kInterfaceCounters[i]);

    can_berr_counter berr{};
    if (can_get_berr_counter(m_ifname.c_str(), &berr) == 0) {
        stats.tx_error_counter = berr.txerr;
        stats.rx_error_counter = berr.rxerr;
    }
    can_device_stats device{};
    if (can_get_device_stats(m_ifname.c_str(), &device) == 0) {
        stats.bus_errors = device.bus_error;
        stats.error_warning = device.error_warning;
        stats.error_passive = device.error_passive;
        stats.bus_off = device.bus_off;
        stats.arbitration_lost = device.arbitration_lost;
        stats.restarts = device.restarts;
    }
}

bool SocketCanBackend::openSocket() {
    m_fd = ::socket(PF_CAN, SOCK_RAW | SOCK_CLOEXEC, CAN_RAW);
    if (m_fd < 0) {
        canLog("Failed opening socket for can%u. %s\n", m_port, std::strerror(errno));
        return false;
    }
    // Each step names itself on failure; the socket is closed again so the port does not count as open.
    auto fail = [this](const char* format) {
        canLog(format, m_port, std::strerror(errno));
        closeSocket();
        return false;
    };
    if (::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &kReceiveBufferBytes, sizeof kReceiveBufferBytes) != 0)
        return fail("Failed setting receive buffers for can%u. %s\n");
    ifreq ifr{};
    std::strncpy(ifr.ifr_name, m_ifname.c_str(), IFNAMSIZ - 1);
    ifr.ifr_qlen = kTransmitQueueFrames;
    if (::ioctl(m_fd, SIOCSIFTXQLEN, &ifr) != 0)
        return fail("Failed setting txqueuelen for can%u. %s\n");
    if (::ioctl(m_fd, SIOCGIFINDEX, &ifr) != 0)
        return fail("Failed getting canPort index for can%u. %s\n");
    sockaddr_can addr{};
    addr.can_family = AF_CAN;
    addr.can_ifindex = ifr.ifr_ifindex;
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return fail("Failed binding can%u. %s\n");
    if (::setsockopt(m_fd, SOL_CAN_RAW, CAN_RAW_ERR_FILTER, &kAllErrorClasses, sizeof kAllErrorClasses) != 0)
        return fail("Failed enabling errors on can%u. %s\n");
    const int loopback = 0;
    if (::setsockopt(m_fd, SOL_CAN_RAW, CAN_RAW_LOOPBACK, &loopback, sizeof loopback) != 0)
        return fail("Failed disabling loopback on can%u. %s\n");
    const int flags = ::fcntl(m_fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK) != 0)
        return fail("Failed setting O_NONBLOCK on can%u. %s\n");
    return true;
}

void SocketCanBackend::closeSocket() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool SocketCanBackend::readFrame(can_frame& frame, uint64_t& timestampUs) {
    if (m_fd < 0)
        return false;
    ssize_t n;
    do {
        n = ::read(m_fd, &frame, sizeof frame);
    } while (n < 0 && errno == EINTR);
    if (n != ssize_t(sizeof frame))
        return false;
    timeval tv{};
    timestampUs =
        ::ioctl(m_fd, SIOCGSTAMP, &tv) == 0 ? uint64_t(tv.tv_sec) * 1000000u + uint64_t(tv.tv_usec) : 0;
    return true;
}

bool SocketCanBackend::writeFrame(const can_frame& frame) {
    if (m_fd < 0)
        return false;
    ssize_t n;
    do {
        n = ::write(m_fd, &frame, sizeof frame);
    } while (n < 0 && errno == EINTR);
    return n == ssize_t(sizeof frame);
}

} // namespace VUZO
