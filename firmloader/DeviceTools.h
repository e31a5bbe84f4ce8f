#pragma once
// The device's shell tools as the transfer uses them. Every tool runs through the host layer's
// DeviceCommandRunner with an argument vector (no shell), so a caller's path is always one argument and
// a sandbox device root confines every tool to the sandbox. cp, zip, unzip and chmod work only on the files
// the transfer names, so a desktop build runs them also without a sandbox root (a package is sent from any
// machine); the rest act on the device and run there only in a build for the panel (DeviceRoot.h). The
// engine holds one DeviceTools; a test or a fuzz target may hand it another that runs nothing.
//
// Time limits: the package's update script has none, it runs to its end. cp, zip and unzip may take
// timeLimitMs() of the bytes they move, so that no package, however large, on slow flash reaches it:
// only a tool that hangs does. The quick commands (chmod, pidof, kill, reboot) have a fixed limit and
// the picture viewer a short one.

#include "DeviceCommandRunner.h"

#include <cstdint>
#include <string>
#include <vector>

namespace firmloader {

class DeviceTools {
public:
    virtual ~DeviceTools() = default;

    /// A caller's path as a tool argument: a leading "-" would be read as an option, so it gets "./".
    static std::string pathArgument(const std::string& path);

    /// The time a tool that reads and writes `bytes` in all may take, in ms: kFixedLimitMs plus the
    /// bytes at kSlowestBytesPerSecond, far below the slowest flash or stick the device writes to.
    static int timeLimitMs(uint64_t bytes);
    static constexpr int kFixedLimitMs = 120000;
    static constexpr uint64_t kSlowestBytesPerSecond = 128 * 1024;

    /// Why the last copy, member deletion or unpacking that failed did so ("cp failed with exit status 1").
    const std::string& lastFailure() const { return m_lastFailure; }

    /// cp -- source destination
    virtual bool copyFile(const std::string& source, const std::string& destination);
    /// zip -dq archive member; a member that is not in the archive is fine.
    virtual bool deleteZipMember(const std::string& archive, const std::string& member);
    /// unzip -q -o archive -d folder; `unpackedBytes` is what the archive's entries hold together.
    virtual bool unzip(const std::string& archive, const std::string& folder, uint64_t unpackedBytes);
    /// chmod +x file
    virtual bool makeExecutable(const std::string& file);
    /// Runs a program given by its device path to its end, however long it takes; its exit status, or -1
    /// when it did not start or ended by a signal.
    virtual int runProgram(const std::string& devicePath);
    /// kill -INT `pidof -s name`; nothing when no such process runs.
    virtual void interruptProcess(const std::string& name);
    /// fbv -s -1 picture (picture given as a device path)
    virtual void showPicture(const std::string& picture);
    virtual void reboot();

protected:
    /// Every tool runs here, through the host layer's command runner.
    virtual VUZO::host::CommandResult run(const std::string& program, const std::vector<std::string>& args,
                                          const VUZO::host::RunOptions& options);

private:
    /// Notes and prints why `what` failed; false.
    bool failed(const std::string& what, const VUZO::host::CommandResult& result);

    std::string m_lastFailure;
};

} // namespace firmloader
