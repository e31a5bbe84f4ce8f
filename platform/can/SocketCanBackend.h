#pragma once
// CAN back end on the device: a SocketCAN raw socket, the controller through libsocketcan and the
// interface counters through libsysfs.

#include "CanBackend.h"

namespace VUZO {

class SocketCanBackend : public CanBackend {
public:
    explicit SocketCanBackend(unsigned int port);
    ~SocketCanBackend() override;
    SocketCanBackend(const SocketCanBackend&) = delete;
    SocketCanBackend& operator=(const SocketCanBackend&) = delete;

    int stopInterface() override;
    int startInterface() override;
    int setBitrate(uint32_t bitrate) override;
    int setBitTiming(const CANBITTIMING_T& timing) override;
    int getBitTiming(CANBITTIMING_T& timing) override;
    int setRestartMs(uint32_t ms) override;
    int restart() override;
    int getState(CAN_STATUS_T& state) override;
    void statistics(CANSTATS_T& stats) override;

    bool openSocket() override;
    void closeSocket() override;
    bool isOpen() const override { return m_fd >= 0; }
    int fd() const override { return m_fd; }
    bool readFrame(can_frame& frame, uint64_t& timestampUs) override;
    bool writeFrame(const can_frame& frame) override;

private:
    bool controllerAllowed();

    const unsigned int m_port;
    const std::string m_ifname;
    int m_fd = -1;
};

} // namespace VUZO
