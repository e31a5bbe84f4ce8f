#pragma once
// The one way the software runs a device command ("reboot", "/etc/sdkqservices/network restart",
// "fw_printenv", "mount -o remount,rw /app/", ...).
//
// Commands run without a shell: the program and each argument are passed as they are, so no text from
// outside can change what runs. With a sandbox root (HELMPANEL_ROOT other than "/") a program runs only
// when its executable resolves inside the root; anything else is refused with a log line and reported as
// not started. A build that is not for the panel (DeviceRoot.h) runs no device command at all without a
// sandbox root: it refuses each with a rate-limited line, and runs only the file tools that its caller
// marks (RunOptions::filesOnly). A host run or a test therefore can never reboot or reconfigure the
// machine it runs on.

#include "UniqueFd.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace VUZO::host {

struct CommandResult {
    bool started = false;    ///< the executable was allowed, found and started
    bool timedOut = false;   ///< killed after the time limit
    bool cancelled = false;  ///< killed because the caller's cancel flag was set
    int exitCode = -1;       ///< exit status; -1 when not started, killed or ended by a signal
    std::string output;      ///< what the command wrote to standard output
    std::string errorOutput; ///< what it wrote to standard error, when RunOptions::captureErrorOutput
    bool outputCut = false;  ///< output or error output went beyond RunOptions::maxOutputBytes
    bool ok() const { return started && !timedOut && !cancelled && exitCode == 0; }
};

/// A time limit that is none: the command runs to its end, however long it takes.
constexpr int kNoTimeLimit = -1;

struct RunOptions {
    int timeoutMs = 30000; ///< or kNoTimeLimit
    /// Standard error into CommandResult::errorOutput instead of the caller's standard error.
    bool captureErrorOutput = false;
    /// No log line of the runner's own, not even for a time-out (for commands run every few seconds, whose
    /// caller reports what matters at a rate of its own).
    bool quiet = false;
    /// Output and error output each keep their first this many bytes; the rest is read and dropped
    /// (0: no limit).
    std::size_t maxOutputBytes = 0;
    /// When set (from any thread) while the command runs, the command is killed within about 20 ms.
    const std::atomic<bool>* cancel = nullptr;
    /// The command only reads and writes files its caller names (cp, zip, unzip or chmod on a user's
    /// package), so a desktop build runs it also without a sandbox root, from the machine's PATH. Under a
    /// sandbox root it is confined as any other command.
    bool filesOnly = false;
};

/// A command left running (a publisher, a server) until stop() or the object's end, or until the program
/// ends, however it ends (a crash, a kill): the kernel then sends it SIGTERM (its own children are not
/// reached). Its standard input and output are /dev/null; of its standard error the end is kept for
/// errorOutput(), read whenever isRunning() looks, so an owner that looks every few seconds lets it write
/// as much as it likes. Move-only.
class BackgroundCommand {
public:
    /// What errorOutput() keeps: the command's last words.
    static constexpr std::size_t MAX_ERROR_OUTPUT_BYTES = 4096;

    BackgroundCommand() = default;
    ~BackgroundCommand();
    BackgroundCommand(BackgroundCommand&& other) noexcept;
    BackgroundCommand& operator=(BackgroundCommand&& other) noexcept;
    BackgroundCommand(const BackgroundCommand&) = delete;
    BackgroundCommand& operator=(const BackgroundCommand&) = delete;

    /// The command was allowed, found and started (it may have ended since).
    bool started() const { return m_started; }
    /// Started and not ended yet; reaps it when it has ended.
    bool isRunning();
    /// Sends SIGTERM to the command's process group, waits up to `graceMs`, then kills the group; reaps it.
    /// Nothing happens when it was never started or already stopped.
    void stop(int graceMs = 2000);
    /// The exit status once it ended by itself; -1 while it runs, after a signal or when never started.
    int exitCode() const { return m_exitCode; }
    /// The end of what it wrote to standard error so far (at most MAX_ERROR_OUTPUT_BYTES).
    const std::string& errorOutput() const { return m_errorOutput; }

private:
    friend class DeviceCommandRunner;
    BackgroundCommand(pid_t pid, std::string description, UniqueFd errors)
        : m_pid(pid), m_started(true), m_description(std::move(description)), m_errors(std::move(errors)) {}
    void reaped(int status);
    void readErrors();

    pid_t m_pid = -1; ///< -1 once it ended or was stopped
    bool m_started = false;
    int m_exitCode = -1;
    std::string m_description;
    UniqueFd m_errors; ///< the read end of its standard error (non-blocking)
    std::string m_errorOutput;
};

class DeviceCommandRunner {
public:
    using LogSink = std::function<void(const std::string&)>;

    /// Runs `program` with `args` and waits for it, at most `timeoutMs` milliseconds (kNoTimeLimit: until
    /// it ends).
    /// `program` is an absolute device path ("/etc/sdkqservices/mosquitto") or a bare name ("reboot"),
    /// looked up in the device's bin folders. Daemons that the command leaves running are not waited for.
    static CommandResult run(const std::string& program, const std::vector<std::string>& args = {},
                             int timeoutMs = 30000);
    static CommandResult run(const std::string& program, const std::vector<std::string>& args,
                             const RunOptions& options);

    /// Starts `program` with `args` (found and confined as for run) in a process group of its own and
    /// returns at once; the command keeps running until the returned object stops it or goes, or until the
    /// program ends. From any thread: the command does not end with the thread that started it.
    static BackgroundCommand start(const std::string& program, const std::vector<std::string>& args = {});

    /// The executable that `run` would start, or an empty string when it is refused or not found.
    static std::string resolveExecutable(const std::string& program, bool filesOnly = false);

    /// Where the runner's log lines go (standard error by default; the display sends them to Qt's log).
    static void setLogSink(LogSink sink);
};

} // namespace VUZO::host
