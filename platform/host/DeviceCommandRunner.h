#pragma once
// The one way the software runs a device command ("reboot", "/etc/sdkqservices/network restart",
// "fw_printenv", "mount -o remount,rw /app/", ...).
//
// Commands run without a shell: the program and each argument are passed as they are, so no text from
// outside can change what runs. With a sandbox root (HELMPANEL_ROOT other than "/") a program runs only
// when its executable resolves inside the root; anything else is refused with a log line and reported as
// not started. A host run or a test therefore can never reboot or reconfigure the machine it runs on.

#include <functional>
#include <string>
#include <vector>

namespace VUZO::host {

struct CommandResult {
    bool started = false;  ///< the executable was allowed, found and started
    bool timedOut = false; ///< killed after the time limit
    int exitCode = -1;     ///< exit status; -1 when not started, killed or ended by a signal
    std::string output;    ///< what the command wrote to standard output
    bool ok() const { return started && !timedOut && exitCode == 0; }
};

class DeviceCommandRunner {
public:
    using LogSink = std::function<void(const std::string&)>;

    /// Runs `program` with `args` and waits for it, at most `timeoutMs` milliseconds.
    /// `program` is an absolute device path ("/etc/sdkqservices/mosquitto") or a bare name ("reboot"),
    /// looked up in the device's bin folders. Daemons that the command leaves running are not waited for.
    static CommandResult run(const std::string& program, const std::vector<std::string>& args = {},
                             int timeoutMs = 30000);

    /// The executable that `run` would start, or an empty string when it is refused or not found.
    static std::string resolveExecutable(const std::string& program);

    /// Where the runner's log lines go (standard error by default; the display sends them to Qt's log).
    static void setLogSink(LogSink sink);
};

} // namespace VUZO::host
