#include "DeviceTools.h"

#include "DeviceRoot.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <sys/stat.h>

namespace firmloader {

using VUZO::host::CommandResult;
using VUZO::host::DeviceCommandRunner;
using VUZO::host::RunOptions;

namespace {

// A viewer that does not return must not hold up the transfer: the picture stays on the frame buffer.
constexpr int kPictureLimitMs = 5000;
// zip's exit status when there was nothing to delete.
constexpr int kZipNothingToDo = 12;

bool isDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

uint64_t fileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? uint64_t(st.st_size) : 0;
}

RunOptions deviceCommand(int timeoutMs) {
    RunOptions options;
    options.timeoutMs = timeoutMs;
    return options;
}

// A tool that reads and writes only the files the transfer names.
RunOptions fileTool(int timeoutMs) {
    RunOptions options = deviceCommand(timeoutMs);
    options.filesOnly = true;
    return options;
}

} // namespace

std::string DeviceTools::pathArgument(const std::string& path) {
    return !path.empty() && path.front() == '-' ? "./" + path : path;
}

int DeviceTools::timeLimitMs(uint64_t bytes) {
    const uint64_t seconds = bytes / kSlowestBytesPerSecond;
    const uint64_t movingMs = seconds * 1000 + bytes % kSlowestBytesPerSecond * 1000 / kSlowestBytesPerSecond;
    return int(std::min<uint64_t>(uint64_t(kFixedLimitMs) + movingMs, INT_MAX));
}

CommandResult DeviceTools::run(const std::string& program, const std::vector<std::string>& args,
                               const RunOptions& options) {
    return DeviceCommandRunner::run(program, args, options);
}

bool DeviceTools::failed(const std::string& what, const CommandResult& result) {
    if (!result.started)
        m_lastFailure = what + " did not start (not found, or refused: see the command runner's line)";
    else if (result.timedOut)
        m_lastFailure = what + " took too long and was stopped";
    else if (result.exitCode < 0)
        m_lastFailure = what + " ended by a signal";
    else
        m_lastFailure = what + " failed with exit status " + std::to_string(result.exitCode);
    std::printf("%s\n", m_lastFailure.c_str());
    return false;
}

bool DeviceTools::copyFile(const std::string& source, const std::string& destination) {
    const CommandResult r = run("cp", {"--", pathArgument(source), pathArgument(destination)},
                                fileTool(timeLimitMs(2 * fileSize(source))));
    return r.ok() || failed("cp", r);
}

bool DeviceTools::deleteZipMember(const std::string& archive, const std::string& member) {
    // zip writes the archive anew beside the old one.
    const CommandResult r =
        run("zip", {"-dq", pathArgument(archive), member}, fileTool(timeLimitMs(2 * fileSize(archive))));
    if (r.ok() || (r.started && !r.timedOut && r.exitCode == kZipNothingToDo))
        return true;
    return failed("zip -d " + member, r);
}

bool DeviceTools::unzip(const std::string& archive, const std::string& folder, uint64_t unpackedBytes) {
    const CommandResult r = run("unzip", {"-q", "-o", pathArgument(archive), "-d", pathArgument(folder)},
                                fileTool(timeLimitMs(fileSize(archive) + unpackedBytes)));
    return r.ok() || failed("unzip", r);
}

bool DeviceTools::makeExecutable(const std::string& file) {
    return run("chmod", {"+x", pathArgument(file)}, fileTool(kFixedLimitMs)).ok();
}

int DeviceTools::runProgram(const std::string& devicePath) {
    const CommandResult r = run(devicePath, {}, deviceCommand(VUZO::host::kNoTimeLimit));
    if (!r.output.empty())
        std::printf("%s", r.output.c_str());
    return r.started ? r.exitCode : -1;
}

void DeviceTools::interruptProcess(const std::string& name) {
    const CommandResult r = run("pidof", {"-s", name}, deviceCommand(kFixedLimitMs));
    std::string pid = r.output;
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
        pid.pop_back();
    if (!r.ok() || !isDigits(pid)) {
        std::printf("%s is not running\n", name.c_str());
        return;
    }
    run("kill", {"-INT", pid}, deviceCommand(kFixedLimitMs));
}

void DeviceTools::showPicture(const std::string& picture) {
    run("fbv", {"-s", "-1", VUZO::host::devicePath(picture)}, deviceCommand(kPictureLimitMs));
}

void DeviceTools::reboot() {
    run("reboot", {}, deviceCommand(kFixedLimitMs));
}

} // namespace firmloader
