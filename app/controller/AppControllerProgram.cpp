// The program's controller: the gyro link on the platform's CAN ports. Kept in its own file so that
// tests, which bring their own gyro link, do not link the CAN link.
#include "AppController.h"

#include "CANProcessor.h"

namespace {

AppController::Dependencies programDependencies() {
    AppController::Dependencies deps;
    deps.gyroLink = [](GyroLinkHost* host) { return std::make_unique<CANProcessor>(host, nullptr); };
    return deps;
}

} // namespace

AppController::AppController(QWidget* parent) : AppController(programDependencies(), parent) {}
