#include "VN2KCanDriverQt.h"

#include "CanDriver.h"
#include "PlatformService.h"

#include <QThread>

#include <algorithm>
#include <cstring>

namespace VUZO {

namespace {
constexpr uint32_t kClosedPortPollMs = 5;
}

CanDriver* VN2KCanDriverQt::driver(uint32_t port) {
    return port < CAN_MAX_PORTS ? PlatformService::instance()->getCANPort(port) : nullptr;
}

VN2KCanDriverQt* VN2KCanDriverQt::instance() {
    static VN2KCanDriverQt adapter;
    return &adapter;
}

int VN2KCanDriverQt::initController(uint32_t port, uint32_t bitrate) {
    CanDriver* can = driver(port);
    if (!can)
        return VN2K_CAN_STOPPED;
    can->closePort();
    can->setBitrate(bitrate); // closed port: the rate is stored for the open below
    can->openPort();
    return can->getPortStatus();
}

int VN2KCanDriverQt::portStatus(uint32_t port) {
    CanDriver* can = driver(port);
    return can ? static_cast<int>(can->getPortStatus()) : int(VN2K_CAN_STOPPED);
}

bool VN2KCanDriverQt::receive(uint32_t port, VN2KRawFrame& frame, uint32_t waitMs) {
    CanDriver* can = driver(port);
    CANMSG_T msg;
    if (!can || !can->isPortOpen()) {
        // A closed port answers at once: pause briefly so that the input thread does not spin.
        QThread::msleep(std::min<uint32_t>(waitMs, kClosedPortPollMs));
        return false;
    }
    if (can->receiveMessageWait(&msg, waitMs) != 0)
        return false;
    frame.identifier = msg.identifier;
    frame.extended = msg.extended != 0;
    frame.remote = msg.remote != 0;
    frame.length = msg.length > 8 ? 8 : msg.length;
    std::memcpy(frame.data, msg.data, frame.length);
    return true;
}

void VN2KCanDriverQt::interruptReceive(uint32_t port) {
    if (CanDriver* can = driver(port))
        can->interruptWaits();
}

bool VN2KCanDriverQt::transmit(uint32_t port, const VN2KRawFrame& frame) {
    CanDriver* can = driver(port);
    if (!can)
        return false;
    CANMSG_T msg;
    msg.identifier = frame.identifier;
    msg.extended = 1;
    msg.remote = 0;
    msg.length = frame.length;
    std::memcpy(msg.data, frame.data, frame.length);
    return can->transmitMessage(&msg) == 0;
}

} // namespace VUZO
