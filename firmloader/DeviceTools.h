#pragma once
// The device's shell tools as the transfer uses them. Every tool runs through the host layer's
// DeviceCommandRunner with an argument vector (no shell), so a caller's path is always one argument and
// a sandbox device root confines every tool to the sandbox. The engine holds one DeviceTools; a test or
// a fuzz target may hand it another that runs nothing.

#include <string>

namespace firmloader {

class DeviceTools {
public:
    virtual ~DeviceTools() = default;

    /// A caller's path as a tool argument: a leading "-" would be read as an option, so it gets "./".
    static std::string pathArgument(const std::string& path);

    /// cp -- source destination
    virtual bool copyFile(const std::string& source, const std::string& destination);
    /// zip -dq archive member; a member that is not in the archive is fine.
    virtual bool deleteZipMember(const std::string& archive, const std::string& member);
    /// unzip -q -o archive -d folder
    virtual bool unzip(const std::string& archive, const std::string& folder);
    /// chmod +x file
    virtual bool makeExecutable(const std::string& file);
    /// Runs a program given by its device path; the exit status, or -1 when it did not run to its end.
    virtual int runProgram(const std::string& devicePath, int timeoutMs);
    /// kill -INT `pidof -s name`; nothing when no such process runs.
    virtual void interruptProcess(const std::string& name);
    /// fbv -s -1 picture (picture given as a device path)
    virtual void showPicture(const std::string& picture);
    virtual void reboot();
};

} // namespace firmloader
