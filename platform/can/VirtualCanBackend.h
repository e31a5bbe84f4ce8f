#pragma once
// CAN back end on the virtual bus (HELMPANEL_CAN_BUS): frames travel between processes on this machine;
// controller settings are remembered but have no effect, and the controller state and transmit failures
// come from the interface's fault file (VirtualCanFaults).

#include "CanBackend.h"
#include "VirtualCanBus.h"
#include "VirtualCanFaults.h"

namespace VUZO {

class VirtualCanBackend : public CanBackend {
public:
    /// `folder` empty: the bus folder of the environment.
    explicit VirtualCanBackend(unsigned int port, std::string folder = {});

    int stopInterface() override { return 0; }
    int startInterface() override { return 0; }
    int setBitrate(uint32_t bitrate) override;
    int setBitTiming(const CANBITTIMING_T& timing) override;
    int getBitTiming(CANBITTIMING_T& timing) override;
    int setRestartMs(uint32_t ms) override;
    int restart() override;
    int getState(CAN_STATUS_T& state) override;
    void statistics(CANSTATS_T& stats) override;

    bool openSocket() override;
    void closeSocket() override;
    bool isOpen() const override { return m_socket.isOpen(); }
    int fd() const override { return m_socket.fd(); }
    bool readFrame(can_frame& frame, uint64_t& timestampUs) override;
    bool writeFrame(const can_frame& frame) override;

private:
    const unsigned int m_port;
    const std::string m_ifname;
    const std::string m_folder;
    vcan::VirtualCanSocket m_socket;
    VirtualCanFaultReader m_faults;
    CANBITTIMING_T m_timing;
    uint32_t m_restartMs = 0;
    CANSTATS_T m_counts; // what this port sent and received since it was created
    uint64_t m_overrunsBeforeOpen = 0;
};

} // namespace VUZO
