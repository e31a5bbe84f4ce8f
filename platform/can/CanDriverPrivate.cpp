#include "CanDriverPrivate.h"

#include "CanLog.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace VUZO {

namespace {

using Clock = std::chrono::steady_clock;

int remainingMs(Clock::time_point deadline) {
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    // Rounded up, so a wait that ends on its poll time-out has reached the deadline.
    return int(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

} // namespace

CanDriverPrivate::CanDriverPrivate(unsigned int port, std::unique_ptr<CanBackend> backend)
    : m_port(port), m_backend(std::move(backend)), m_stateLog(port),
      m_wakeFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (m_wakeFd < 0)
        canLog(
            "can%u: no wake-up descriptor (%s); closing the port will wait for running waits to time out\n",
            m_port, std::strerror(errno));
}

CanDriverPrivate::~CanDriverPrivate() {
    can_close_private();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

template <typename Change> int CanDriverPrivate::exclusively(Change change) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_changes++ == 0 && m_wakeFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
    m_gate.wait(lock, [this] { return m_waiters == 0; });
    const int result = change();
    if (--m_changes == 0) {
        if (m_wakeFd >= 0) {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t n = ::read(m_wakeFd, &count, sizeof count);
        }
        m_gate.notify_all();
    }
    return result;
}

int CanDriverPrivate::openLocked() {
    if (m_backend->isOpen())
        return 0;
    m_backend->stopInterface();
    if (m_bitTimingSet) {
        if (m_backend->setBitTiming(m_bitTiming) != 0) {
            canLog("Failed to set bit timing for can%u. %s\n", m_port, std::strerror(errno));
            return -1;
        }
    } else if (m_backend->setBitrate(m_bitrate) != 0) {
        canLog("Failed to set bitrate for can%u. %s\n", m_port, std::strerror(errno));
        return -1;
    }
    CANBITTIMING_T bt;
    if (m_backend->getBitTiming(bt) != 0) {
        canLog("Failed to get bit timing for can%u. %s\n", m_port, std::strerror(errno));
        return -1;
    }
    canLog(
        "Bit-timing for can%u:-\n    BR:%u, SP:%u, TQ:%u, PRSEG:%u, PHSEG1:%u, PHSEG2:%u, SJW:%u, BRP:%u\n",
        m_port, bt.bitrate, bt.sample_point, bt.tq, bt.prop_seg, bt.phase_seg1, bt.phase_seg2, bt.sjw,
        bt.brp);
    if (m_backend->setRestartMs(m_autoRestartMs) != 0) {
        canLog("Failed to set auto restart time of %ums for can%u. %s\n", m_autoRestartMs, m_port,
               std::strerror(errno));
        return -1;
    }
    m_backend->startInterface();
    if (!m_backend->openSocket())
        return -1;
    // Changes are logged from here on; the state the port opens in is not a change.
    CAN_STATUS_T state = CAN_STATUS_ERROR_ACTIVE;
    m_backend->getState(state);
    m_stateLog.reset(state);
    m_refusedTransmits = 0;
    m_nextStateRead = Clock::now() + STATE_READ_PERIOD;
    return 0;
}

void CanDriverPrivate::closeLocked() {
    if (!m_backend->isOpen())
        return;
    m_backend->closeSocket();
    m_backend->stopInterface();
    m_stateLog.reset(CAN_STATUS_STOPPED);
}

void CanDriverPrivate::readStateLocked() const {
    CAN_STATUS_T state = CAN_STATUS_STOPPED;
    if (m_backend->isOpen() && m_backend->getState(state) == 0)
        m_stateLog.note(state);
}

void CanDriverPrivate::transmitFailedLocked(int error) {
    readStateLocked();
    ++m_refusedTransmits;
    canLogLimited(m_transmitLog, "can%u: a frame could not be sent (%s; controller %s)", m_port,
                  std::strerror(error), canStateName(m_stateLog.state()));
}

int CanDriverPrivate::can_open_private() {
    return exclusively([this] { return openLocked(); });
}

int CanDriverPrivate::can_close_private() {
    return exclusively([this] {
        closeLocked();
        return 0;
    });
}

bool CanDriverPrivate::can_is_open_private() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_backend->isOpen();
}

int CanDriverPrivate::can_set_bitrate_private(unsigned int bitrate) {
    return exclusively([&] {
        m_bitrate = bitrate;
        // A rate asked for now replaces an earlier bit timing.
        m_bitTimingSet = false;
        if (!m_backend->isOpen())
            return -1;
        closeLocked();
        return openLocked();
    });
}

int CanDriverPrivate::can_set_bittiming_private(const CANBITTIMING_T& timing) {
    return exclusively([&] {
        m_bitTiming = timing;
        m_bitTimingSet = true;
        m_bitrate = timing.bitrate;
        if (!m_backend->isOpen())
            return -1;
        closeLocked();
        return openLocked();
    });
}

int CanDriverPrivate::can_auto_restart_set_ms_private(unsigned int ms) {
    return exclusively([&] {
        m_autoRestartMs = ms;
        if (!m_backend->isOpen())
            return -1;
        closeLocked();
        return openLocked();
    });
}

int CanDriverPrivate::can_restart_private() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_backend->restart() == 0 ? 0 : -1;
}

CAN_STATUS_T CanDriverPrivate::can_get_status_private() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    CAN_STATUS_T state = CAN_STATUS_STOPPED;
    if (!m_backend->isOpen() || m_backend->getState(state) != 0)
        return CAN_STATUS_STOPPED;
    m_stateLog.note(state);
    return state;
}

int CanDriverPrivate::can_statistics_get_private(CANSTATS_T* stats) const {
    if (!stats)
        return -1;
    *stats = CANSTATS_T{};
    std::lock_guard<std::mutex> lock(m_mutex);
    m_backend->statistics(*stats);
    return 0;
}

int CanDriverPrivate::can_transmit_message_private(CANMSG_T* msg) {
    if (!msg)
        return -1;
    if (msg->length > CAN_MAX_DLEN) {
        canLog("can%u: not sending a frame of length %u (at most 8)\n", m_port, unsigned(msg->length));
        return -1;
    }
    // An identifier wider than its format would spill into the flag bits (even the error flag).
    const uint32_t widest = msg->extended ? CAN_EFF_MASK : CAN_SFF_MASK;
    if (msg->identifier > widest) {
        canLog("can%u: not sending identifier 0x%X, too wide for a %s frame\n", m_port, msg->identifier,
               msg->extended ? "29-bit" : "11-bit");
        return -1;
    }
    can_frame frame{};
    frame.can_id = msg->identifier | (msg->remote ? CAN_RTR_FLAG : 0u) | (msg->extended ? CAN_EFF_FLAG : 0u);
    frame.len = msg->length;
    std::memcpy(frame.data, msg->data, msg->length);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_backend->isOpen())
            return -1;
        if (!m_backend->writeFrame(frame)) {
            transmitFailedLocked(errno);
            return -1;
        }
        if (m_refusedTransmits != 0) {
            readStateLocked();
            canLogLimited(m_recoveryLog, "can%u: frames are sent again, %llu refused before", m_port,
                          static_cast<unsigned long long>(m_refusedTransmits));
            m_refusedTransmits = 0;
        }
    }
    m_transmit.dispatch(msg);
    return 0;
}

bool CanDriverPrivate::takeFrameLocked(CANMSG_T* msg) {
    can_frame frame{};
    uint64_t stamp = 0;
    while (m_backend->readFrame(frame, stamp)) {
        if (frame.can_id & CAN_ERR_FLAG) {
            // Error frames are not for callers; those that announce a controller state are logged.
            if (const auto state = canStateFromErrorFrame(frame))
                m_stateLog.note(*state);
            continue;
        }
        if (frame.len > CAN_MAX_DLEN) {
            canLogLimited(m_droppedFrameLog, "can%u: dropped a received frame with length %u", m_port,
                          unsigned(frame.len));
            continue;
        }
        msg->identifier = frame.can_id & CAN_EFF_MASK;
        msg->extended = (frame.can_id & CAN_EFF_FLAG) ? 1 : 0;
        msg->remote = (frame.can_id & CAN_RTR_FLAG) ? 1 : 0;
        msg->length = frame.len;
        std::memcpy(msg->data, frame.data, frame.len);
        msg->timestamp = stamp;
        return true;
    }
    return false;
}

int CanDriverPrivate::can_receive_message_private(CANMSG_T* msg) {
    if (!msg)
        return -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_backend->isOpen() || !takeFrameLocked(msg))
            return -1;
    }
    m_receive.dispatch(msg);
    return 0;
}

int CanDriverPrivate::can_receive_message_wait_private(CANMSG_T* msg, unsigned int timeoutMs) {
    if (!msg)
        return -1;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock<std::mutex> lock(m_mutex);
    const uint64_t interrupts = m_interrupts;
    for (bool first = true;; first = false) {
        // Hold off while the port is being opened, closed or reconfigured.
        const bool gateOpen = m_changes == 0;
        if (!gateOpen && !m_gate.wait_until(lock, deadline, [this] { return m_changes == 0; }))
            return -1;
        if (m_interrupts != interrupts || !m_backend->isOpen())
            return -1;
        if (!first && Clock::now() >= deadline)
            return -1;
        if (Clock::now() >= m_nextStateRead) {
            m_nextStateRead = Clock::now() + STATE_READ_PERIOD;
            readStateLocked();
        }
        pollfd fds[2] = {{m_backend->fd(), POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        ++m_waiters;
        lock.unlock();
        // The first wait through an open gate has the whole time-out: no clock read for every frame.
        const int timeout =
            first && gateOpen ? int(std::min(timeoutMs, unsigned(INT_MAX))) : remainingMs(deadline);
        const int ready = ::poll(fds, m_wakeFd >= 0 ? 2 : 1, timeout);
        const int error = errno;
        lock.lock();
        // Only a change waits for the waiters to leave.
        if (--m_waiters == 0 && m_changes != 0)
            m_gate.notify_all();
        if (ready < 0) {
            if (error == EINTR)
                continue;
            canLog("can%u: waiting for frames failed. %s\n", m_port, std::strerror(error));
            return -1;
        }
        if (m_changes != 0 || m_interrupts != interrupts)
            continue;
        const short events = fds[0].revents;
        if (events & POLLNVAL) {
            canLog("can%u: the socket is not valid; no frames\n", m_port);
            return -1;
        }
        // A pending socket error (the interface went down) is cleared by the read attempt.
        if ((events & (POLLIN | POLLERR)) && takeFrameLocked(msg)) {
            lock.unlock();
            m_receive.dispatch(msg);
            return 0;
        }
        // Nothing, or only error frames: wait on with the time left.
    }
}

void CanDriverPrivate::interruptWaits() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_interrupts;
    }
    exclusively([] { return 0; });
}

} // namespace VUZO
