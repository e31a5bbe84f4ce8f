// The program's controller: the gyro link on the platform's CAN ports, the screens of screens/ and the
// network interfaces of network/. It stands with the program, above the controller and the screens;
// tests bring their own parts.
#include "AppController.h"

#include "CANProcessor.h"
#include "DisplayNetworkInterfaces.h"
#include "ModbusInterface.h"
#include "ScreenCatalog.h"

namespace {

AppController::Dependencies programDependencies() {
    AppController::Dependencies deps;
    deps.gyroLink = [](GyroLinkHost* host) { return std::make_unique<CANProcessor>(host, nullptr); };
    deps.screens = std::make_shared<ScreenCatalog>();
    deps.network = [](NetworkHost* host) { return std::make_unique<DisplayNetworkInterfaces>(host); };
    deps.modbusWorker = [](NetworkHost* host) {
        // Built after the network interfaces, which outlive it: the peers heard by their alarm multicast.
        return std::make_unique<ModbusInterface>(host->getDatabase(),
                                                 ModbusInterface::peersHeardBy(host->getAlarmMulticast()));
    };
    return deps;
}

} // namespace

AppController::AppController(QWidget* parent) : AppController(programDependencies(), parent) {}
