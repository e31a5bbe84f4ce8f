// The program's controller: the gyro link on the platform's CAN ports, the screens of screens/ and the
// network interfaces. It stands with the program, above the controller and the screens; tests bring their
// own parts.
#include "AppController.h"

#include "CANProcessor.h"
#include "NetworkInterfaces.h"
#include "ScreenCatalog.h"

namespace {

AppController::Dependencies programDependencies() {
    AppController::Dependencies deps;
    deps.gyroLink = [](GyroLinkHost* host) { return std::make_unique<CANProcessor>(host, nullptr); };
    deps.screens = std::make_shared<ScreenCatalog>();
    deps.network = &NetworkInterfaces::create;
    return deps;
}

} // namespace

AppController::AppController(QWidget* parent) : AppController(programDependencies(), parent) {}
