// firmload: drives libFirmLoader.so.1 through its public header only, as a program on the device would.
//
//   firmload send   <package.zip> <interface>    send a package; exits with the status byte
//   firmload listen <save-path>   <interface>    receive, check and install a package; exits with the
//                                                status byte of the last callback (3 when the
//                                                interface could not be opened)
//   firmload report ok|failed     <interface>    report an installation's outcome to the sender
#include "FirmLoader.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The status byte for an interface that could not be opened (FirmLoaderInterface.h).
constexpr int kInterfaceNotOpened = 3;

int usage() {
    std::fprintf(stderr, "usage: firmload send <package.zip> <interface>\n"
                         "       firmload listen <save-path> <interface>\n"
                         "       firmload report ok|failed <interface>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return usage();
    const std::string mode = argv[1];
    const std::string path = argv[2];
    const std::string interface = argv[3];

    FirmLoader loader;
    unsigned char lastStatus = 0;
    loader.registerCallback([&lastStatus](std::string text, unsigned char status) {
        lastStatus = status;
        std::printf("firmload: [%u] %s\n", status, text.c_str());
        std::fflush(stdout);
    });

    if (mode == "send")
        return loader.startProgramming(path, interface);
    if (mode == "listen")
        return loader.startListening(path, interface) ? lastStatus : kInterfaceNotOpened;
    if (mode == "report" && (path == "ok" || path == "failed")) {
        loader.sendProgramDeviceSucceeded(path == "ok", interface);
        return lastStatus;
    }
    return usage();
}
