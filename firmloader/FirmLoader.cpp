// The public class forwards to the engine; only these symbols leave the library.
#include "FirmLoader.h"

#include "FirmLoaderPrivate.h"

FirmLoaderInterface::~FirmLoaderInterface() = default;

FirmLoader::FirmLoader() : d(std::make_unique<firmloader::FirmLoaderPrivate>()) {}

FirmLoader::~FirmLoader() = default;

int FirmLoader::startProgramming(std::string file, std::string interface) {
    return d->startProgramming(file, interface);
}

bool FirmLoader::startListening(std::string savePath, std::string interface) {
    return d->startListening(savePath, interface);
}

void FirmLoader::registerCallback(const std::function<void(std::string, unsigned char)>& callback) {
    d->registerCallback(callback);
}

void FirmLoader::canTestMsg(unsigned int pgn, void* data, unsigned char length) {
    d->canTestMsg(pgn, data, length);
}

void FirmLoader::interrupt() {
    d->interrupt();
}

std::string FirmLoader::getVersion() {
    return firmloader::FirmLoaderPrivate::getVersion();
}

std::string FirmLoader::getProgressString() {
    return d->getProgressString();
}

void FirmLoader::sendProgramDeviceSucceeded(bool ok, std::string interface) {
    d->sendProgramDeviceSucceeded(ok, interface);
}
