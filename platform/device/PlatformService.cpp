#include "PlatformService.h"

#include "BacklightDriver.h"
#include "BuzzerDriver.h"
#include "CanDriver.h"
#include "PlatformInfo.h"

#include <QtGlobal>

namespace VUZO {

class PlatformServicePrivate {
public:
    explicit PlatformServicePrivate(PlatformService* owner) : q(owner) {}

    PlatformService* const q;
    std::unique_ptr<CanDriver> canDrivers[CAN_MAX_PORTS];
    std::unique_ptr<BuzzerDriver> buzzer;
    std::unique_ptr<BacklightDriver> backlight;
    std::unique_ptr<PlatformInfo> platformInfo;
};

PlatformService* PlatformService::instance() {
    static PlatformService service;
    return &service;
}

PlatformService::PlatformService() : d(std::make_unique<PlatformServicePrivate>(this)) {
    constructPlatform();
}

PlatformService::~PlatformService() = default;

void PlatformService::constructPlatform() {
    d->canDrivers[CAN_PORT_0] = std::make_unique<CanDriver>(CAN_PORT_0);
    d->canDrivers[CAN_PORT_1] = std::make_unique<CanDriver>(CAN_PORT_1);
    d->buzzer = std::make_unique<BuzzerDriver>();
    d->backlight = std::make_unique<BacklightDriver>();
    d->platformInfo = std::make_unique<PlatformInfo>();
}

CanDriver* PlatformService::getCANPort(unsigned int port) const {
    if (port >= CAN_MAX_PORTS) {
        qWarning("Unknown CAN port %d!", int(port));
        return nullptr;
    }
    return d->canDrivers[port].get();
}

BuzzerDriver* PlatformService::getBuzzer() const {
    return d->buzzer.get();
}

BacklightDriver* PlatformService::getBacklight() const {
    return d->backlight.get();
}

PlatformInfo* PlatformService::getPlatformInfo() const {
    return d->platformInfo.get();
}

} // namespace VUZO
