#include "DeviceTools.h"

#include "DeviceCommandRunner.h"
#include "DeviceRoot.h"

#include <cstdio>

namespace firmloader {

using VUZO::host::CommandResult;
using VUZO::host::DeviceCommandRunner;

namespace {

constexpr int kToolTimeoutMs = 120000;
// zip's exit status when there was nothing to delete.
constexpr int kZipNothingToDo = 12;

bool isDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

std::string DeviceTools::pathArgument(const std::string& path) {
    return !path.empty() && path.front() == '-' ? "./" + path : path;
}

bool DeviceTools::copyFile(const std::string& source, const std::string& destination) {
    const CommandResult r = DeviceCommandRunner::run(
        "cp", {"--", pathArgument(source), pathArgument(destination)}, kToolTimeoutMs);
    if (!r.ok())
        std::printf("cp failed (exit %d)\n", r.exitCode);
    return r.ok();
}

bool DeviceTools::deleteZipMember(const std::string& archive, const std::string& member) {
    const CommandResult r =
        DeviceCommandRunner::run("zip", {"-dq", pathArgument(archive), member}, kToolTimeoutMs);
    if (r.ok() || (r.started && !r.timedOut && r.exitCode == kZipNothingToDo))
        return true;
    std::printf("zip -d %s failed (exit %d)\n", member.c_str(), r.exitCode);
    return false;
}

bool DeviceTools::unzip(const std::string& archive, const std::string& folder) {
    const CommandResult r = DeviceCommandRunner::run(
        "unzip", {"-q", "-o", pathArgument(archive), "-d", pathArgument(folder)}, kToolTimeoutMs);
    if (!r.ok())
        std::printf("unzip failed (exit %d)\n", r.exitCode);
    return r.ok();
}

bool DeviceTools::makeExecutable(const std::string& file) {
    return DeviceCommandRunner::run("chmod", {"+x", pathArgument(file)}, kToolTimeoutMs).ok();
}

int DeviceTools::runProgram(const std::string& devicePath, int timeoutMs) {
    const CommandResult r = DeviceCommandRunner::run(devicePath, {}, timeoutMs);
    if (!r.output.empty())
        std::printf("%s", r.output.c_str());
    if (!r.started || r.timedOut)
        return -1;
    return r.exitCode;
}

void DeviceTools::interruptProcess(const std::string& name) {
    const CommandResult r = DeviceCommandRunner::run("pidof", {"-s", name}, kToolTimeoutMs);
    std::string pid = r.output;
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
        pid.pop_back();
    if (!r.ok() || !isDigits(pid)) {
        std::printf("%s is not running\n", name.c_str());
        return;
    }
    DeviceCommandRunner::run("kill", {"-INT", pid}, kToolTimeoutMs);
}

void DeviceTools::showPicture(const std::string& picture) {
    // The picture stays on the frame buffer; a viewer that does not return must not hold up the transfer.
    DeviceCommandRunner::run("fbv", {"-s", "-1", VUZO::host::devicePath(picture)}, 5000);
}

void DeviceTools::reboot() {
    DeviceCommandRunner::run("reboot", {}, kToolTimeoutMs);
}

} // namespace firmloader
