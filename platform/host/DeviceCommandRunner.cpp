#include "DeviceCommandRunner.h"

#include "DeviceRoot.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
            const std::string dir = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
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
    for (const char* d : {"/usr/local/sbin", "/usr/local/bin", "/usr/sbin", "/usr/bin", "/sbin", "/bin", "/app/bin"})
        dirs.push_back(devicePath(d));
    return dirs;
}

} // namespace

void DeviceCommandRunner::setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sink = std::move(sink);
}

std::string DeviceCommandRunner::resolveExecutable(const std::string& program) {
    if (program.empty())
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

CommandResult DeviceCommandRunner::run(const std::string& program, const std::vector<std::string>& args,
                                       int timeoutMs) {
    CommandResult result;
    const std::string exe = resolveExecutable(program);
    if (exe.empty()) {
        logLine("device command refused (" +
                std::string(isSandboxRoot() ? "not an executable inside the device root " + deviceRoot()
                                            : "executable not found") +
                "): " + describe(program, args));
        return result;
    }

    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        logLine("device command not started (pipe: " + std::string(std::strerror(errno)) + "): " + describe(program, args));
        return result;
    }

    std::vector<std::string> argvStore;
    argvStore.push_back(exe);
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argvStore)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);

    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, exe.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(pipeFds[1]);
    if (rc != 0) {
        ::close(pipeFds[0]);
        logLine("device command not started (" + std::string(std::strerror(rc)) + "): " + describe(program, args));
        return result;
    }
    result.started = true;
    logLine("device command: " + describe(program, args));

    // Read until the command exits, not until end of file: a daemon it starts may keep the pipe open.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    bool exited = false;
    char buf[4096];
    while (!exited) {
        const pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid) {
            exited = true;
        } else if (w < 0 && errno != EINTR) {
            break;
        }
        pollfd pfd{pipeFds[0], POLLIN, 0};
        const int pr = ::poll(&pfd, 1, exited ? 0 : 20);
        if (pr > 0 && (pfd.revents & POLLIN)) {
            const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
            if (n > 0)
                result.output.append(buf, size_t(n));
        }
        if (!exited && std::chrono::steady_clock::now() >= deadline) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            result.timedOut = true;
            logLine("device command timed out after " + std::to_string(timeoutMs) + " ms: " + describe(program, args));
            break;
        }
    }
    // Whatever the command wrote before it exited is still in the pipe.
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        result.output.append(buf, size_t(n));
    }
    ::close(pipeFds[0]);

    if (!result.timedOut && exited && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

} // namespace VUZO::host
