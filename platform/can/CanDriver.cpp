#include "CanDriver.h"

#include "CanDriverPrivate.h"
#include "CanLog.h"

namespace VUZO {

namespace {

// The receive loop looks at its stop flag at least this often.
// An open port's loop waits long for frames (an idle bus costs one wake-up a second); stop() interrupts
// the wait. A closed port is looked at again every 10 ms.
constexpr unsigned int kReceiveWaitMs = 1000;
constexpr unsigned int kLoopWaitMs = 10;
// How often stop() repeats its interrupt while the loop has not ended: the loop may have entered a new
// wait just after the previous one.
constexpr unsigned long kStopRetryMs = 20;

} // namespace

CanDriver::CanDriver(unsigned int port) : CanDriver(port, 0) {}

CanDriver::CanDriver(unsigned int port, unsigned int bitrate)
    : CanDriver(port, bitrate, createCanBackend(port)) {}

CanDriver::CanDriver(unsigned int port, unsigned int bitrate, std::unique_ptr<CanBackend> backend)
    : d(std::make_unique<CanDriverPrivate>(port, std::move(backend))), m_port(port), m_bitrate(bitrate) {
    if (port >= CAN_MAX_PORTS)
        canLog("can%u: no such CAN port (the display has %u); every operation fails\n", port,
               unsigned(CAN_MAX_PORTS));
}

CanDriver::~CanDriver() {
    stop();
}

int CanDriver::addReceiveCallback(CanCallbackFunc function, void* user) {
    if (!validPort())
        return -1;
    d->can_add_receive_callback_private(function, user);
    return 0;
}

int CanDriver::addTransmitCallback(CanCallbackFunc function, void* user) {
    if (!validPort())
        return -1;
    d->can_add_transmit_callback_private(function, user);
    return 0;
}

int CanDriver::removeReceiveCallback(CanCallbackFunc function, void* user) {
    if (!validPort())
        return -1;
    d->can_erase_receive_callback_private(function, user);
    return 0;
}

int CanDriver::removeTransmitCallback(CanCallbackFunc function, void* user) {
    if (!validPort())
        return -1;
    d->can_erase_transmit_callback_private(function, user);
    return 0;
}

int CanDriver::setBitrate(unsigned int bitrate) {
    if (!validPort())
        return -1;
    m_bitrate = bitrate;
    return d->can_set_bitrate_private(bitrate);
}

int CanDriver::setBitTiming(CANBITTIMING_T* timing) {
    if (!validPort())
        return -1;
    if (!timing)
        return -1;
    m_bitrate = timing->bitrate;
    return d->can_set_bittiming_private(*timing);
}

int CanDriver::autoRestartSetMs(unsigned int ms) {
    if (!validPort())
        return -1;
    return d->can_auto_restart_set_ms_private(ms);
}

int CanDriver::openPort() {
    if (!validPort())
        return -1;
    return d->can_open_private();
}

int CanDriver::closePort() {
    if (!validPort())
        return -1;
    return d->can_close_private();
}

bool CanDriver::isPortOpen() const {
    return validPort() && d->can_is_open_private();
}

int CanDriver::restartPort() {
    if (!validPort())
        return -1;
    return d->can_restart_private();
}

CAN_STATUS_T CanDriver::getPortStatus() const {
    return validPort() ? d->can_get_status_private() : CAN_STATUS_STOPPED;
}

int CanDriver::getStatistics(CANSTATS_T* stats) const {
    if (!validPort())
        return -1;
    return d->can_statistics_get_private(stats);
}

int CanDriver::transmitMessage(CANMSG_T* msg) {
    if (!validPort())
        return -1;
    return d->can_transmit_message_private(msg);
}

int CanDriver::receiveMessage(CANMSG_T* msg) {
    if (!validPort())
        return -1;
    return d->can_receive_message_private(msg);
}

int CanDriver::receiveMessageWait(CANMSG_T* msg, unsigned int timeoutMs) {
    if (!validPort())
        return -1;
    return d->can_receive_message_wait_private(msg, timeoutMs);
}

void CanDriver::interruptWaits() {
    if (validPort())
        d->interruptWaits();
}

void CanDriver::stop() {
    m_stop = true;
    {
        std::lock_guard<std::mutex> lock(m_idleMutex);
        m_idle.notify_all();
    }
    d->interruptWaits();
    if (QThread::currentThread() != this)
        while (!wait(kStopRetryMs))
            d->interruptWaits();
    if (isFinished() || !isRunning())
        m_stop = false;
}

void CanDriver::run() {
    if (!validPort())
        return;
    if (!isPortOpen() && m_bitrate != 0) {
        setBitrate(m_bitrate);
        openPort();
    }
    CANMSG_T msg;
    while (!m_stop) {
        if (receiveMessageWait(&msg, kReceiveWaitMs) == 0 || isPortOpen())
            continue;
        // A closed port answers at once; idle for the loop period instead of spinning.
        std::unique_lock<std::mutex> lock(m_idleMutex);
        m_idle.wait_for(lock, std::chrono::milliseconds(kLoopWaitMs), [this] { return bool(m_stop); });
    }
}

} // namespace VUZO
