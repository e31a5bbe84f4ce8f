#pragma once
// The stack's CAN back end on the platform's CAN port drivers (`PlatformService::getCANPort`). The
// stack drives the port itself from its own threads; the driver's own thread is never started.

#include "VN2KDriver.h"

namespace VUZO {

class CanDriver;

class VN2KCanDriverQt : public VN2KCanBackend {
public:
    int initController(uint32_t port, uint32_t bitrate) override;
    int portStatus(uint32_t port) override;
    bool receive(uint32_t port, VN2KRawFrame& frame, uint32_t waitMs) override;
    bool transmit(uint32_t port, const VN2KRawFrame& frame) override;
    void interruptReceive(uint32_t port) override;

    /// The process-wide adapter.
    static VN2KCanDriverQt* instance();

private:
    static CanDriver* driver(uint32_t port);
};

} // namespace VUZO
