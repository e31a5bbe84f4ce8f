#pragma once
// The library's one public class. One engine runs one transfer at a time: construct, register callbacks,
// call startProgramming (send) or startListening (receive and install), or, on the receiving device
// after an installation, sendProgramDeviceSucceeded; then destroy.

#include "FirmLoaderInterface.h"

#include <memory>

namespace firmloader {
class FirmLoaderPrivate;
}

class FIRMLOADER_EXPORT FirmLoader : public FirmLoaderInterface {
public:
    FirmLoader();
    ~FirmLoader() override;
    FirmLoader(const FirmLoader&) = delete;
    FirmLoader& operator=(const FirmLoader&) = delete;

    int startProgramming(std::string file, std::string interface) override;
    bool startListening(std::string savePath, std::string interface) override;
    void registerCallback(const std::function<void(std::string, unsigned char)>& callback) override;
    void canTestMsg(unsigned int pgn, void* data, unsigned char length) override;
    void interrupt() override;
    std::string getVersion() override;

    /// The last progress text; safe to call from any thread.
    std::string getProgressString();
    /// Reports the installation's outcome to the sender (program result 0 when ok, else 1).
    void sendProgramDeviceSucceeded(bool ok, std::string interface);

private:
    // The engine lives behind a pointer so that the library can change without breaking callers.
    std::unique_ptr<firmloader::FirmLoaderPrivate> d;
};
