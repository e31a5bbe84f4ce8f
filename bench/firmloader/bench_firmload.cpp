// Transfer time of a 1 MiB package between two firmload processes on the virtual CAN bus, beside the
// time the same frames need on a 250 kbit/s bus. Run inside the test network namespace, which gives
// the bus room for bursts:
//     scripts/in-netns build/bench/firmloader/bench_firmload
// Two runs: unpaced (the software's own cost) and paced at 250 kbit/s (HELMPANEL_CAN_BUS_BITRATE).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kPackageBytes = 1024 * 1024;
constexpr double kBitrate = 250000;
constexpr double kFrameBits = 137; // 8-byte extended frame with stuffing and interframe space

pid_t spawn(const std::vector<std::string>& args, const std::string& logFile) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

bool run(const std::vector<std::string>& args) {
    return waitFor(spawn(args, "/dev/null")) == 0;
}

// A stored zip of exactly kPackageBytes holding the update script and a payload.
bool makePackage(const fs::path& work, const std::string& tool) {
    const fs::path content = work / "content";
    fs::create_directories(content / "recovery");
    std::ofstream(content / "recovery/canUpdate.sh") << "#!/bin/sh\nexec \"" << tool << "\" report ok can0\n";
    const fs::path zip = work / "package.zip";
    uint64_t payload = kPackageBytes;
    for (int pass = 0; pass < 2; ++pass) {
        {
            std::ofstream out(content / "payload.bin", std::ios::binary | std::ios::trunc);
            uint32_t x = 12345;
            for (uint64_t i = 0; i < payload; ++i) {
                x = x * 1664525u + 1013904223u;
                out.put(char(x >> 24));
            }
        }
        fs::remove(zip);
        const fs::path cwd = fs::current_path();
        fs::current_path(content);
        const bool ok = run({"/usr/bin/zip", "-q", "-0", "-X", "-r", zip.string(), "."});
        fs::current_path(cwd);
        if (!ok)
            return false;
        payload -= fs::file_size(zip) - kPackageBytes;
    }
    return fs::file_size(zip) == kPackageBytes;
}

double transferSeconds(const fs::path& work, const std::string& tool, bool paced) {
    const fs::path bus = work / (paced ? "bus-paced" : "bus-unpaced");
    fs::create_directories(bus);
    setenv("HELMPANEL_CAN_BUS", bus.c_str(), 1);
    if (paced)
        setenv("HELMPANEL_CAN_BUS_BITRATE", std::to_string(int(kBitrate)).c_str(), 1);
    else
        unsetenv("HELMPANEL_CAN_BUS_BITRATE");
    const pid_t receiver =
        spawn({tool, "listen", (work / "received.zip").string(), "can0"}, (work / "listen.log").string());
    for (int i = 0; i < 500 && (!fs::exists(bus / "can0") || fs::is_empty(bus / "can0")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto start = std::chrono::steady_clock::now();
    const int sent =
        waitFor(spawn({tool, "send", (work / "package.zip").string(), "can0"}, (work / "send.log").string()));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int received = waitFor(receiver);
    if (sent != 0 || received != 0) {
        std::fprintf(stderr, "transfer failed (send %d, listen %d); logs in %s\n", sent, received,
                     work.c_str());
        return -1;
    }
    return seconds;
}

} // namespace

int main() {
    const std::string tool = FIRMLOAD_TOOL_PATH;
    char pattern[] = "/tmp/bench_firmload.XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const fs::path work = pattern;
    // A sandbox device root keeps the receiver's tools (pidof, kill, fbv, reboot) away from this machine.
    fs::copy(fs::path(HELMPANEL_SOURCE_DIR) / "dev/root", work / "root", fs::copy_options::recursive);
    setenv("HELMPANEL_ROOT", (work / "root").c_str(), 1);
    if (!makePackage(work, tool)) {
        std::fprintf(stderr, "could not build the package\n");
        return 1;
    }
    const uint64_t blocks = kPackageBytes / 1024;
    // Per block: header, 128 data frames, end frame and the CRC answer; then START, its answer, the two
    // MD5 frames, their receipt and the MD5 result.
    const uint64_t frames = blocks * 131 + 6;
    const double floor = double(frames) * kFrameBits / kBitrate;
    std::printf("1 MiB package: %llu frames, bus-time floor at 250 kbit/s: %.1f s\n",
                static_cast<unsigned long long>(frames), floor);
    for (bool paced : {false, true}) {
        const double s = transferSeconds(work, tool, paced);
        if (s < 0)
            return 1;
        std::printf("%-28s %7.2f s  (%5.1f %% of the floor)\n",
                    paced ? "paced at 250 kbit/s:" : "unpaced (software cost):", s, 100.0 * s / floor);
    }
    fs::remove_all(work);
    return 0;
}
