// n2k-bench: feeds a recorded NMEA 2000 bus (candump -L lines) through the stack's receive path, with
// the output and timer ticks of the output thread every 5 ms of recorded time, and prints frames per
// second. run-n2k-bench.sh runs it natively and under callgrind for the instructions per frame.
//
//   n2k-bench [log] [rounds]     (log defaults to ../shared/data/n2k-mix.log from the repository root)

#include "VN2KAddressClaim.h"
#include "VN2KDispatch.h"
#include "VN2KDriver.h"
#include "VN2KEnv.h"
#include "VN2KFrame.h"
#include "VN2KLib.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Recorded {
    uint32_t ms; // since the first frame
    CANFRAME frame;
};

uint32_t s_now = 0;
uint32_t benchClock() {
    return s_now;
}

// Sends go nowhere; the stack still builds every frame it would answer with.
class NullBackend : public VN2KCanBackend {
public:
    int initController(uint32_t, uint32_t) override { return VN2K_CAN_ERROR_ACTIVE; }
    int portStatus(uint32_t) override { return VN2K_CAN_ERROR_ACTIVE; }
    bool receive(uint32_t, VN2KRawFrame&, uint32_t) override { return false; }
    bool transmit(uint32_t, const VN2KRawFrame&) override {
        ++sent;
        return true;
    }
    uint64_t sent = 0;
};

uint64_t s_warnings = 0;
void countWarning(const char*) {
    ++s_warnings;
}

uint64_t s_delivered = 0;
int deliver(_PUBLICDOB* object, unsigned int) {
    s_delivered += static_cast<uint64_t>(object->length);
    return 1;
}

// "(1765900000.002734) can1 18EEFF03#6B8761E7009650C0"
bool parse(const std::string& line, double& seconds, CANFRAME& frame) {
    unsigned long id = 0;
    char data[64] = {};
    if (std::sscanf(line.c_str(), "(%lf) %*s %lx#%63s", &seconds, &id, data) < 2)
        return false;
    frame = CANFRAME();
    CANFrameFromIdentifier(static_cast<uint32_t>(id) & 0x1FFFFFFF, &frame);
    const size_t hexLength = std::strlen(data);
    frame.dlc = static_cast<uint8_t>(hexLength / 2 > 8 ? 8 : hexLength / 2);
    for (int i = 0; i < frame.dlc; ++i) {
        unsigned value = 0;
        std::sscanf(data + 2 * i, "%2x", &value);
        frame.data[i] = static_cast<uint8_t>(value);
    }
    return true;
}

std::vector<Recorded> load(const char* path) {
    std::vector<Recorded> frames;
    std::ifstream in(path);
    std::string line;
    double first = -1;
    while (std::getline(in, line)) {
        double seconds = 0;
        CANFRAME frame;
        if (!parse(line, seconds, frame))
            continue;
        if (first < 0)
            first = seconds;
        frames.push_back({static_cast<uint32_t>((seconds - first) * 1000.0), frame});
    }
    return frames;
}

// The display's node: the gyro link's sizing, a table with its received PGNs, online at address 19.
void setUp(NullBackend& backend) {
    static const PGNDesc table[] = {
        {65412, 7, PGN_SINGLE_FRAME, PGN_TX, 10},
        {130964, 7, PGN_FAST_PACKET, PGN_TX, 10},
        {61184, 6, PGN_SINGLE_FRAME, PGN_RX, 10},
        {127506, 6, PGN_FAST_PACKET, PGN_RX, 10},
    };
    VN2KEnvSetClock(benchClock);
    VN2KEnvSetWarningSink(countWarning);
    VNDRV_SetBackend(&backend);
    _INPUT_PARAMS_T params{100, 10, 0, 100, 10, 100};
    _PORTS_CONFIG_T config{1, 250000, 10, 1};
    VN2KLibInit(&params, &config, 1);
    VN2KLibInstallPGNTable(1, table, 4);
    VNLIB_PROD_INFO info;
    std::memset(&info, 0, sizeof info);
    info.nmea2000Version = 2100;
    VN2KLibSetAppProductInfo(1, &info);
    VN2KSetPGNReceiveCallback(1, 127506, deliver, 0);
    VN2KSetPGNReceiveCallback(1, 61184, deliver, 0);
    const DEVNAME name{{0x39, 0x30, 0x00, 0x7D, 0x00, 0xB4, 0x50, 0xC0}};
    VN2KLibSetAddress(1, &name, 19);
    VN2KLibStart();
    s_now += 600;
    VN2KLibCycleOutputBuffers(1);
}

// One pass over the recording: every frame, and the output thread's work every 5 ms between them.
void replay(const std::vector<Recorded>& frames, uint32_t base) {
    uint32_t nextCycle = base;
    for (const Recorded& r : frames) {
        const uint32_t at = base + r.ms;
        while (static_cast<int32_t>(at - nextCycle) >= 0) {
            s_now = nextCycle;
            VN2KLibCycleOutputBuffers(1);
            VN2KLibTickInputDobs();
            nextCycle += 5;
        }
        s_now = at;
        VN2KLibProcessFrame(1, &r.frame);
    }
}

} // namespace

int main(int argc, char** argv) {
    const char* path = argc > 1 ? argv[1] : "../shared/data/n2k-mix.log";
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 20;
    const std::vector<Recorded> frames = load(path);
    if (frames.empty()) {
        std::fprintf(stderr, "n2k-bench: no frames in %s\n", path);
        return 1;
    }
    NullBackend backend;
    setUp(backend);
    const uint32_t span = frames.back().ms + 5;
    uint32_t base = s_now;
    const auto start = std::chrono::steady_clock::now();
    CALLGRIND_START_INSTRUMENTATION;
    for (int round = 0; round < rounds; ++round, base += span)
        replay(frames, base);
    CALLGRIND_STOP_INSTRUMENTATION;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double total = double(frames.size()) * rounds;
    std::printf("frames: %zu x %d rounds (%.1f s of bus time each)\n", frames.size(), rounds, span / 1000.0);
    std::printf("receive path: %.0f frames/s (%.2f us/frame), %.2f %% of one core at 1900 frames/s\n",
                total / seconds, seconds * 1e6 / total, 1900.0 * seconds / total * 100.0);
    std::printf("delivered %llu payload bytes, answered with %llu frames, %llu bad-input lines\n",
                static_cast<unsigned long long>(s_delivered), static_cast<unsigned long long>(backend.sent),
                static_cast<unsigned long long>(s_warnings));
    VN2KLibDeinit();
    return 0;
}
