// The program's controller: the gyro link on the platform's CAN ports. Kept in its own file so that
// tests, which bring their own gyro link, do not link the CAN link.
#include "AppController.h"

#include "CanGyroLink.h"

namespace {

AppController::Dependencies programDependencies() {
    AppController::Dependencies deps;
    deps.gyroLink = [](AppController* controller) { return std::make_unique<CanGyroLink>(controller); };
    return deps;
}

} // namespace

AppController::AppController(QWidget* parent) : AppController(programDependencies(), parent) {}
