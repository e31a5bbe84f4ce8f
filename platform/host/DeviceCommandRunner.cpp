#include "DeviceCommandRunner.h"

#include "DeviceRoot.h"
#include "LogRateLimiter.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace VUZO::host {

namespace {

std::mutex g_sinkMutex;
DeviceCommandRunner::LogSink g_sink;

void logLine(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink)
        g_sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string describe(const std::string& program, const std::vector<std::string>& args) {
    std::string text = program;
    for (const auto& a : args)
        text += " " + a;
    return text;
}

std::vector<std::string> searchFolders() {
    if (!isSandboxRoot()) {
        std::vector<std::string> dirs;
        const char* env = std::getenv("PATH");
        std::string path = env ? env : "/usr/sbin:/usr/bin:/sbin:/bin";
        size_t start = 0;
        while (start <= path.size()) {
            const size_t end = path.find(':', start);
            const std::string dir =
                path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!dir.empty())
                dirs.push_back(dir);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return dirs;
    }
    // The sandbox's own bin folders only; the host's PATH is never searched.
    std::vector<std::string> dirs;
    for (const char* d :
         {"/usr/local/sbin", "/usr/local/bin", "/usr/sbin", "/usr/bin", "/sbin", "/bin", "/app/bin"})
        dirs.push_back(devicePath(d));
    return dirs;
}

// A desktop build without a sandbox root may be asked for the same command again and again.
LogRateLimiter g_desktopRefusals;

void logRefusal(const std::string& program, const std::vector<std::string>& args, bool filesOnly) {
    if (!filesOnly && !mayActOnDevice()) {
        uint64_t heldBack = 0;
        if (g_desktopRefusals.allow(heldBack))
            logLine("device command refused (" + sandboxRootNeeded() + "): " + describe(program, args) +
                    heldBackNote(heldBack));
        return;
    }
    logLine("device command refused (" +
            std::string(isSandboxRoot() ? "not an executable inside the device root " + deviceRoot()
                                        : "executable not found") +
            "): " + describe(program, args));
}

} // namespace

void DeviceCommandRunner::setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sink = std::move(sink);
}

std::string DeviceCommandRunner::resolveExecutable(const std::string& program, bool filesOnly) {
    if (program.empty() || (!filesOnly && !mayActOnDevice()))
        return {};
    std::string candidate;
    if (program.front() == '/') {
        candidate = devicePath(program);
    } else if (program.find('/') != std::string::npos) {
        return {}; // relative paths depend on the working directory: never run them
    } else {
        for (const auto& dir : searchFolders()) {
            if (isExecutableFile(dir + "/" + program)) {
                candidate = dir + "/" + program;
                break;
            }
        }
    }
    if (candidate.empty() || !isExecutableFile(candidate) || !isInsideRoot(candidate))
        return {};
    return candidate;
}

namespace {

// `exe` and `args` as execve takes them, pointing into `store`.
std::vector<char*> argumentVector(const std::string& exe, const std::vector<std::string>& args,
                                  std::vector<std::string>& store) {
    store.push_back(exe);
    store.insert(store.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : store)
        argv.push_back(s.data());
    argv.push_back(nullptr);
    return argv;
}

// Spawns `exe` in a process group of its own with stdin from /dev/null; stdout goes to `outFd`, stderr to
// `errFd` (-1: the caller's stderr). Returns the pid, or an errno value as a negative number.
pid_t spawnCommand(const std::string& exe, const std::vector<std::string>& args, int outFd, int errFd) {
    std::vector<std::string> store;
    std::vector<char*> argv = argumentVector(exe, args, store);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    if (errFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);

    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, exe.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? pid : -rc;
}

// Opens `path` onto descriptor `target` in a child between fork and exec (only calls that are safe there).
bool openOnto(int target, const char* path, int flags) {
    const int fd = ::open(path, flags);
    if (fd < 0)
        return false;
    if (fd == target)
        return true;
    const bool moved = ::dup2(fd, target) == target;
    ::close(fd);
    return moved;
}

// Forks and execs `exe` as a command left running: stdin and stdout /dev/null, stderr `errFd`, a process
// group of its own, and SIGTERM from the kernel when the thread that forks it ends. Between fork and exec
// the child makes only calls that are safe in the child of a threaded process. Returns the pid, or an
// errno value as a negative number (also the exec's, which comes back through a pipe the exec closes).
pid_t forkCommand(const std::string& exe, const std::vector<std::string>& args, int errFd) {
    std::vector<std::string> store;
    std::vector<char*> argv = argumentVector(exe, args, store);
    sigset_t noSignals;
    sigemptyset(&noSignals);

    int report[2] = {-1, -1};
    if (::pipe2(report, O_CLOEXEC) != 0)
        return -errno;
    // No handler of the program's (its quit on SIGTERM, say) may run in the child: every signal waits until
    // the child has set the handlers back to the defaults.
    sigset_t allSignals;
    sigset_t callersSignals;
    sigfillset(&allSignals);
    ::pthread_sigmask(SIG_SETMASK, &allSignals, &callersSignals);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (int signal = 1; signal < NSIG; ++signal) {
            struct sigaction action {};
            if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_DFL &&
                action.sa_handler != SIG_IGN) {
                action = {};
                action.sa_handler = SIG_DFL;
                ::sigaction(signal, &action, nullptr);
            }
        }
        int error = 0;
        if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0)
            error = errno;
        else if (::getppid() != parent) // the parent died before the signal was asked for: no one sends it
            error = ESRCH;
        else if (::setpgid(0, 0) != 0 || !openOnto(STDIN_FILENO, "/dev/null", O_RDONLY) ||
                 !openOnto(STDOUT_FILENO, "/dev/null", O_WRONLY) ||
                 (errFd >= 0 && ::dup2(errFd, STDERR_FILENO) != STDERR_FILENO) ||
                 ::sigprocmask(SIG_SETMASK, &noSignals, nullptr) != 0)
            error = errno;
        else {
            ::execve(exe.c_str(), argv.data(), environ);
            error = errno;
        }
        [[maybe_unused]] const ssize_t n = ::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &callersSignals, nullptr);
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        return -forkError;
    }
    int error = 0;
    ssize_t n = 0;
    do
        n = ::read(report[0], &error, sizeof error);
    while (n < 0 && errno == EINTR);
    ::close(report[0]);
    if (n == ssize_t(sizeof error)) {
        ::waitpid(pid, nullptr, 0);
        return -error;
    }
    return pid;
}

// The thread that forks every command left running. The kernel sends a child its parent-death signal when
// the thread that forked it ends, not when the process does: forked on a caller's thread (a worker that
// finishes, a pool's thread that retires), a publisher would end long before the program. This thread
// lives as long as the process; callers take turns.
class StartingThread {
public:
    static StartingThread& instance() {
        // Never destroyed: at exit the thread may still be waiting on its members.
        static StartingThread* const starter = new StartingThread;
        return *starter;
    }

    pid_t run(const std::function<pid_t()>& job) {
        std::lock_guard<std::mutex> turn(m_turn);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_job = &job;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_job == nullptr; });
        return m_result;
    }

private:
    StartingThread() {
        std::thread([this] { loop(); }).detach();
    }

    void loop() {
        ::pthread_setname_np(::pthread_self(), "commands");
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_job != nullptr; });
            m_result = (*m_job)();
            m_job = nullptr;
            m_changed.notify_all();
        }
    }

    std::mutex m_turn; ///< one caller at a time
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const std::function<pid_t()>* m_job = nullptr; ///< (under m_mutex)
    pid_t m_result = -1;                           ///< (under m_mutex)
};

// Appends what is ready on `fd` to `out`, up to `limit` bytes in all (0: no limit; `cut` is set when
// more came); closes `fd` and sets it to -1 at end of file.
void readReady(int& fd, std::string& out, std::size_t limit, bool& cut) {
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            const std::size_t room = limit == 0 ? size_t(n) : limit - std::min(limit, out.size());
            out.append(buf, std::min(room, size_t(n)));
            cut = cut || room < size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0) {
            ::close(fd);
            fd = -1;
        }
        return; // EAGAIN: nothing more for now
    }
}

void closeFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

CommandResult DeviceCommandRunner::run(const std::string& program, const std::vector<std::string>& args,
                                       int timeoutMs) {
    RunOptions options;
    options.timeoutMs = timeoutMs;
    return run(program, args, options);
}

CommandResult DeviceCommandRunner::run(const std::string& program, const std::vector<std::string>& args,
                                       const RunOptions& options) {
    CommandResult result;
    const std::string exe = resolveExecutable(program, options.filesOnly);
    if (exe.empty()) {
        if (!options.quiet)
            logRefusal(program, args, options.filesOnly);
        return result;
    }

    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    if (::pipe2(outPipe, O_CLOEXEC) != 0 ||
        (options.captureErrorOutput && ::pipe2(errPipe, O_CLOEXEC) != 0)) {
        logLine("device command not started (pipe: " + std::string(std::strerror(errno)) +
                "): " + describe(program, args));
        for (int* fd : {&outPipe[0], &outPipe[1], &errPipe[0], &errPipe[1]})
            closeFd(*fd);
        return result;
    }
    const pid_t pid = spawnCommand(exe, args, outPipe[1], errPipe[1]);
    closeFd(outPipe[1]);
    closeFd(errPipe[1]);
    if (pid < 0) {
        closeFd(outPipe[0]);
        closeFd(errPipe[0]);
        logLine("device command not started (" + std::string(std::strerror(-pid)) +
                "): " + describe(program, args));
        return result;
    }
    result.started = true;
    if (!options.quiet)
        logLine("device command: " + describe(program, args));

    // Read until the command exits, not until end of file: a daemon it starts may keep the pipes open.
    ::fcntl(outPipe[0], F_SETFL, O_NONBLOCK);
    if (errPipe[0] >= 0)
        ::fcntl(errPipe[0], F_SETFL, O_NONBLOCK);
    const bool limited = options.timeoutMs != kNoTimeLimit;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeoutMs);
    int status = 0;
    bool exited = false;
    for (;;) {
        const pid_t w = ::waitpid(pid, &status, WNOHANG);
        exited = w == pid;
        if (w < 0 && errno != EINTR)
            break;
        // Closed descriptors (-1) are skipped by poll.
        pollfd pfds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        ::poll(pfds, 2, exited ? 0 : 20);
        if (outPipe[0] >= 0 && pfds[0].revents)
            readReady(outPipe[0], result.output, options.maxOutputBytes, result.outputCut);
        if (errPipe[0] >= 0 && pfds[1].revents)
            readReady(errPipe[0], result.errorOutput, options.maxOutputBytes, result.outputCut);
        if (exited)
            break;
        const bool cancelled = options.cancel && options.cancel->load();
        if (cancelled || (limited && std::chrono::steady_clock::now() >= deadline)) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            if (cancelled) {
                result.cancelled = true;
                if (!options.quiet)
                    logLine("device command cancelled: " + describe(program, args));
            } else {
                result.timedOut = true;
                if (!options.quiet)
                    logLine("device command timed out after " + std::to_string(options.timeoutMs) +
                            " ms: " + describe(program, args));
            }
            break;
        }
    }
    // Whatever the command wrote before it exited is still in the pipes.
    if (outPipe[0] >= 0)
        readReady(outPipe[0], result.output, options.maxOutputBytes, result.outputCut);
    if (errPipe[0] >= 0)
        readReady(errPipe[0], result.errorOutput, options.maxOutputBytes, result.outputCut);
    closeFd(outPipe[0]);
    closeFd(errPipe[0]);

    if (!result.timedOut && !result.cancelled && exited && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

BackgroundCommand DeviceCommandRunner::start(const std::string& program,
                                             const std::vector<std::string>& args) {
    const std::string exe = resolveExecutable(program);
    if (exe.empty()) {
        logRefusal(program, args, false);
        return {};
    }
    int errPipe[2] = {-1, -1};
    pid_t pid = -EMFILE;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        pid = -errno;
    } else {
        try {
            pid = StartingThread::instance().run([&] { return forkCommand(exe, args, errPipe[1]); });
        } catch (const std::system_error& e) { // no thread could be made
            pid = -e.code().value();
        }
        ::close(errPipe[1]);
    }
    UniqueFd errors(errPipe[0]);
    if (pid < 0) {
        logLine("device command not started (" + std::string(std::strerror(-pid)) +
                "): " + describe(program, args));
        return {};
    }
    ::fcntl(errors.get(), F_SETFL, O_NONBLOCK);
    logLine("device command started in the background: " + describe(program, args));
    return BackgroundCommand(pid, describe(program, args), std::move(errors));
}

BackgroundCommand::~BackgroundCommand() {
    stop();
}

BackgroundCommand::BackgroundCommand(BackgroundCommand&& other) noexcept
    : m_pid(other.m_pid), m_started(other.m_started), m_exitCode(other.m_exitCode),
      m_description(std::move(other.m_description)), m_errors(std::move(other.m_errors)),
      m_errorOutput(std::move(other.m_errorOutput)) {
    other.m_pid = -1;
    other.m_started = false;
}

BackgroundCommand& BackgroundCommand::operator=(BackgroundCommand&& other) noexcept {
    if (this != &other) {
        stop();
        m_pid = other.m_pid;
        m_started = other.m_started;
        m_exitCode = other.m_exitCode;
        m_description = std::move(other.m_description);
        m_errors = std::move(other.m_errors);
        m_errorOutput = std::move(other.m_errorOutput);
        other.m_pid = -1;
        other.m_started = false;
    }
    return *this;
}

void BackgroundCommand::reaped(int status) {
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_pid = -1;
}

void BackgroundCommand::readErrors() {
    char buf[4096];
    while (m_errors.isValid()) {
        const ssize_t n = ::read(m_errors.get(), buf, sizeof buf);
        if (n > 0) {
            m_errorOutput.append(buf, std::size_t(n));
            if (m_errorOutput.size() > MAX_ERROR_OUTPUT_BYTES)
                m_errorOutput.erase(0, m_errorOutput.size() - MAX_ERROR_OUTPUT_BYTES);
        } else if (n == 0) {
            m_errors.reset(); // no writer left
        } else if (errno != EINTR) {
            return; // EAGAIN: nothing more for now
        }
    }
}

bool BackgroundCommand::isRunning() {
    if (m_pid <= 0)
        return false;
    int status = 0;
    const pid_t w = ::waitpid(m_pid, &status, WNOHANG);
    const bool ended = w == m_pid || (w < 0 && errno == ECHILD);
    // Once it ended, all it wrote is in the pipe.
    readErrors();
    if (ended) {
        reaped(status);
        return false;
    }
    return true;
}

void BackgroundCommand::stop(int graceMs) {
    if (!isRunning())
        return;
    const pid_t pid = m_pid;
    ::kill(-pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        ::usleep(10000);
    }
    // Whatever the command's own children left in its group goes too.
    ::kill(-pid, SIGKILL);
    readErrors();
    m_errors.reset();
    m_exitCode = -1;
    m_pid = -1;
    logLine("device command stopped: " + m_description);
}

} // namespace VUZO::host
