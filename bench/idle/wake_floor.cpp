// What HelmPanel's wake-ups and I/O at rest cost with no work around them: the reference the idle
// benchmark prints beside the program. Every 100 ms the main thread sends two frames to a simulated gyro
// and a 100-byte publication over loopback TCP to a reading "broker" (1330 bytes more every 250 ms); the
// gyro answers one frame 2 ms later and sends two of its own 20 ms after the tick; a receiving thread reads
// them and wakes the main thread through an eventfd, as the CAN thread hands news to the GUI thread.
// Usage: wake_floor SECONDS GYRO_CPU   (prints the CPU time of the main and receiving threads)
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrame = 16; // a struct can_frame

/// poll()'s time-out until `when`, rounded up: rounded down, the last millisecond would be spun through.
int msUntil(Clock::time_point when) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

[[noreturn]] void runGyro(int fd, int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
    char frame[kFrame] = {};
    auto burst = Clock::now() + std::chrono::milliseconds(20);
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, msUntil(burst)) > 0) {
            int received = 0;
            while (recv(fd, frame, kFrame, MSG_DONTWAIT) == kFrame)
                ++received;
            if (received == 2) { // the history request's answer
                usleep(2000);
                send(fd, frame, kFrame, 0);
            }
        }
        if (Clock::now() >= burst) {
            send(fd, frame, kFrame, 0);
            send(fd, frame, kFrame, 0);
            burst += std::chrono::milliseconds(100);
        }
    }
}

[[noreturn]] void runBroker(int listener) {
    const int client = accept(listener, nullptr, nullptr);
    char buffer[4096];
    while (read(client, buffer, sizeof buffer) > 0) {
    }
    _exit(0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wake_floor SECONDS GYRO_CPU\n");
        return 2;
    }
    const int seconds = std::atoi(argv[1]);
    int bus[2];
    if (socketpair(AF_UNIX, SOCK_DGRAM, 0, bus) != 0)
        return 1;
    const int wake = eventfd(0, EFD_NONBLOCK);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 1;
    const pid_t broker = fork();
    if (broker == 0)
        runBroker(listener);
    const pid_t gyro = fork();
    if (gyro == 0)
        runGyro(bus[1], std::atoi(argv[2]));

    const int publisher = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(publisher, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (connect(publisher, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return 1;
    std::thread receiver([&] {
        char frame[kFrame];
        for (;;) {
            pollfd p{bus[0], POLLIN, 0};
            poll(&p, 1, 1000);
            int received = 0;
            while (recv(bus[0], frame, kFrame, MSG_DONTWAIT) == kFrame)
                ++received;
            const std::uint64_t one = 1;
            if (received > 0 && write(wake, &one, sizeof one) < 0)
                return;
        }
    });
    receiver.detach();

    static const char message[1400] = {};
    const char frame[kFrame] = {};
    const auto start = Clock::now();
    auto tick = start + std::chrono::milliseconds(100);
    auto status = start + std::chrono::milliseconds(250);
    timespec before{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    while (Clock::now() - start < std::chrono::seconds(seconds)) {
        pollfd p{wake, POLLIN, 0};
        if (poll(&p, 1, msUntil(std::min(tick, status))) > 0) {
            std::uint64_t count;
            if (read(wake, &count, sizeof count) < 0)
                break;
            continue;
        }
        if (Clock::now() >= tick) {
            if (write(publisher, message, 100) < 0)
                break;
            send(bus[0], frame, kFrame, 0);
            send(bus[0], frame, kFrame, 0);
            tick += std::chrono::milliseconds(100);
        }
        if (Clock::now() >= status) {
            if (write(publisher, message, 1330) < 0)
                break;
            status += std::chrono::milliseconds(250);
        }
    }
    timespec after{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    const double used = double(after.tv_sec - before.tv_sec) + double(after.tv_nsec - before.tv_nsec) / 1e9;
    std::printf("%.3f\n", used / seconds * 100.0);
    kill(gyro, SIGKILL);
    kill(broker, SIGKILL);
    return 0;
}
