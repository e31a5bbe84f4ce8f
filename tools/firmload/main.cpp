// firmload: drives libFirmLoader.so.1 through its public header only, as a program on the device would.
// Its usage below says what each mode does and where; firmload --help prints it.
#include "FirmLoader.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The status byte for an interface that could not be opened (FirmLoaderInterface.h).
constexpr int kInterfaceNotOpened = 3;

constexpr const char* kUsage =
    "usage: firmload send <package.zip> <interface>\n"
    "       firmload listen <save-path> <interface>\n"
    "       firmload report ok|failed <interface>\n"
    "\n"
    "send    sends a package on a CAN interface (a copy without its image members, made in a private\n"
    "        temporary folder with cp and zip); exits with the status byte (FirmLoaderInterface.h).\n"
    "listen  receives a package into <save-path>, checks it and installs it: it interrupts HelmPanel,\n"
    "        shows pictures with fbv, unpacks the package into /tmp/usbupdate and runs its update\n"
    "        script; after a failed transfer it reboots. Exits with the status byte of the last\n"
    "        callback, 3 when it could not listen.\n"
    "report  tells the sender how the installation went (from the package's update script).\n"
    "\n"
    "A build for the panel (HELMPANEL_PANEL_BUILD) listens on the machine it runs on. A desktop build\n"
    "listens only inside a sandbox device root: HELMPANEL_ROOT set to a folder made by\n"
    "scripts/make-sandbox-root, whose stand-ins record the commands instead of running them; without one\n"
    "it refuses to listen. send and report work in every build.\n";

int usage(FILE* out, int status) {
    std::fputs(kUsage, out);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0))
        return usage(stdout, 0);
    if (argc != 4)
        return usage(stderr, 2);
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
    return usage(stderr, 2);
}
