// For the command runner's test: a program that starts one command left running and then waits to be
// killed, never stopping the command itself, so that the test sees whether the command ends with it.
//
//   background_starter [--from-ended-thread] PROGRAM [ARG...]
//
// With --from-ended-thread the command is started on a thread that ends right after. Writes "started"
// (or "not started") once the command is started and that thread, if any, has ended.
#include "DeviceCommandRunner.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

int main(int argc, char* argv[]) {
    int first = 1;
    const bool fromEndedThread = argc > 1 && std::strcmp(argv[1], "--from-ended-thread") == 0;
    if (fromEndedThread)
        ++first;
    if (first >= argc) {
        std::fprintf(stderr, "usage: background_starter [--from-ended-thread] PROGRAM [ARG...]\n");
        return 2;
    }
    const std::string program = argv[first];
    const std::vector<std::string> args(argv + first + 1, argv + argc);

    // Never destroyed: the program ends by a signal with the command still in the object's hands.
    auto* command = new VUZO::host::BackgroundCommand;
    const auto start = [&] { *command = VUZO::host::DeviceCommandRunner::start(program, args); };
    if (fromEndedThread)
        std::thread(start).join();
    else
        start();
    std::printf("%s\n", command->started() ? "started" : "not started");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
