// The program's wiring of the gyro link: port 0 of the platform service, the process-wide NMEA 2000 stack
// on port 1, the steady clock and the display's serial number.
#include "CANProcessor.h"

#include "PlatformInfo.h"
#include "PlatformService.h"
#include "VN2KGyroStack.h"

namespace {
CANProcessor::Wiring platformWiring()
{
    VUZO::PlatformService* platform = VUZO::PlatformService::instance();
    CANProcessor::Wiring wiring;
    wiring.port0 = platform->getCANPort(VUZO::CAN_PORT_0);
    wiring.stack = std::make_unique<VN2KGyroStack>();
    wiring.productSerial = platform->getPlatformInfo()->GetPlatformProductSerial();
    return wiring;
}
} // namespace

CANProcessor::CANProcessor(GyroLinkHost* host, QObject* parent)
    : CANProcessor(host, platformWiring(), parent)
{
}
