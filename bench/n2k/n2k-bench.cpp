// n2k-bench: the NMEA 2000 stack's receive path over a recorded bus (candump -L lines), set up as a
// node would be on that bus: address 0x22 (the address the recording's requests are sent to), a table
// row and a counting callback for every PGN in the recording, every frame entering through the stack's
// input step (`VN2KLibProcessInput`) as a raw CAN frame, and the output thread's 5 ms cycle and the
// transfer monitor's 50 ms pass run at the recorded times. Nothing is decoded: the callbacks only count.
//
//   n2k-bench [--empty] [log] [rounds]
//
// The log defaults to the recording kept beside this file, data/n2k-mix.log.
// --empty does everything but feed the frames (same set-up, same cycles over the same time), so that
// callgrind's total of a run minus that of the empty run is the cost of the frames alone.
// run-n2k-bench.sh prints that per frame, and the native frame rate.

#include "VN2KAddressClaim.h"
#include "VN2KDriver.h"
#include "VN2KEnv.h"
#include "VN2KFrame.h"
#include "VN2KLib.h"
#include "VN2KMultiPacket.h"
#include "VN2KPgnTables.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kPort = 1;
constexpr uint8_t kAddress = 0x22;
constexpr uint32_t kOutputCycleMs = 5;
// PGNs of the recording that travel as fast packets (all others are single frames).
constexpr uint32_t kFastPacketPgns[] = {126208, 126464, 126996, 126998, 127506};

struct Recorded {
    uint32_t ms; // since the first frame
    VN2KRawFrame frame;
};

uint32_t s_now = 0;
uint32_t benchClock() {
    return s_now;
}

// Hands the stack the frame the replay puts in front of it; sends go nowhere but are counted.
class ReplayBackend : public VN2KCanBackend {
public:
    int initController(uint32_t, uint32_t) override { return VN2K_CAN_ERROR_ACTIVE; }
    int portStatus(uint32_t) override { return VN2K_CAN_ERROR_ACTIVE; }
    bool receive(uint32_t, VN2KRawFrame& frame, uint32_t) override {
        if (!pending)
            return false;
        frame = *pending;
        pending = nullptr;
        return true;
    }
    bool transmit(uint32_t, const VN2KRawFrame&) override {
        ++sent;
        return true;
    }
    const VN2KRawFrame* pending = nullptr;
    uint64_t sent = 0;
};

uint64_t s_warnings = 0;
void countWarning(const char*) {
    ++s_warnings;
}

// One counter per table row; the user word is the row's index.
std::vector<uint64_t> s_counts;
int count(_PUBLICDOB*, unsigned int row) {
    ++s_counts[row];
    return 1;
}

uint32_t pgnOf(uint32_t identifier) {
    CANFRAME frame;
    CANFrameFromIdentifier(identifier, &frame);
    return CANFrameGetPGN(&frame);
}

// "(1765900000.002734) can1 18EEFF03#6B8761E7009650C0"
bool parse(const std::string& line, double& seconds, VN2KRawFrame& frame) {
    unsigned long id = 0;
    char data[64] = {};
    if (std::sscanf(line.c_str(), "(%lf) %*s %lx#%63s", &seconds, &id, data) < 2)
        return false;
    frame = VN2KRawFrame();
    frame.identifier = static_cast<uint32_t>(id) & 0x1FFFFFFF;
    const size_t hexLength = std::strlen(data);
    frame.length = static_cast<uint8_t>(hexLength / 2 > 8 ? 8 : hexLength / 2);
    for (int i = 0; i < frame.length; ++i) {
        unsigned value = 0;
        std::sscanf(data + 2 * i, "%2x", &value);
        frame.data[i] = static_cast<uint8_t>(value);
    }
    return true;
}

std::vector<Recorded> load(std::ifstream& in) {
    std::vector<Recorded> frames;
    std::string line;
    double first = -1;
    while (std::getline(in, line)) {
        double seconds = 0;
        VN2KRawFrame frame;
        if (!parse(line, seconds, frame))
            continue;
        if (first < 0)
            first = seconds;
        frames.push_back({static_cast<uint32_t>((seconds - first) * 1000.0), frame});
    }
    return frames;
}

// The PGNs of the recording that the application would take: all but those the stack handles itself.
std::vector<PGNDesc> applicationTable(const std::vector<Recorded>& frames) {
    std::vector<uint32_t> pgns;
    for (const Recorded& r : frames)
        pgns.push_back(pgnOf(r.frame.identifier));
    std::sort(pgns.begin(), pgns.end());
    pgns.erase(std::unique(pgns.begin(), pgns.end()), pgns.end());
    std::vector<PGNDesc> rows;
    for (uint32_t pgn : pgns) {
        const bool fast = std::find(std::begin(kFastPacketPgns), std::end(kFastPacketPgns), pgn) !=
                          std::end(kFastPacketPgns);
        rows.push_back({pgn, 6, fast ? PGN_FAST_PACKET : PGN_SINGLE_FRAME, PGN_RX, N2K_MODE_NMEA2000});
    }
    return rows;
}

bool handledByStack(uint32_t pgn) {
    switch (pgn) {
    case N2K_PGN_ISO_REQUEST:
    case N2K_PGN_TP_DT:
    case N2K_PGN_TP_CM:
    case N2K_PGN_ADDRESS_CLAIM:
    case N2K_PGN_GROUP_FUNCTION:
    case N2K_PGN_PRODUCT_INFO:
        return true;
    default:
        return false;
    }
}

void setUp(ReplayBackend& backend, const std::vector<Recorded>& frames) {
    static std::vector<PGNDesc> table;
    VN2KEnvSetClock(benchClock);
    VN2KEnvSetWarningSink(countWarning);
    VNDRV_SetBackend(&backend);
    _INPUT_PARAMS_T params{100, 10, 0, 100, 10, 100};
    _PORTS_CONFIG_T config{kPort, 250000, N2K_MODE_NMEA2000, 1};
    VN2KLibInit(&params, &config, 1);
    VNLIB_PROD_INFO info;
    std::memset(&info, 0, sizeof info);
    info.nmea2000Version = 2100;
    std::strcpy(info.modelId, "n2k-bench");
    VN2KLibSetAppProductInfo(kPort, &info);
    const DEVNAME name{{0x39, 0x30, 0x00, 0x7D, 0x00, 0xB4, 0x50, 0xC0}};
    VN2KLibSetAddress(kPort, &name, kAddress);
    VN2KLibStart(); // installs the stack's own tables first
    // Rows only for PGNs no installed table describes yet; a counting callback for every PGN that the
    // stack does not take itself.
    for (const PGNDesc& row : applicationTable(frames))
        if (!PGNDMHasAnyDescriptor(kPort, row.pgn))
            table.push_back(row);
    VN2KLibInstallPGNTable(kPort, table.data(), static_cast<uint16_t>(table.size()));
    for (const PGNDesc& row : applicationTable(frames)) {
        if (handledByStack(row.pgn))
            continue;
        s_counts.push_back(0);
        VN2KSetPGNReceiveCallback(kPort, row.pgn, count, static_cast<unsigned int>(s_counts.size() - 1));
    }
    s_now += 600;
    VN2KLibCycleOutputBuffers(kPort);
}

// One pass over the recording as the threads would run it: the output cycle every 5 ms, the transfer
// monitor every 50 ms, each frame at its time.
void replay(ReplayBackend& backend, const std::vector<Recorded>& frames, uint32_t base, uint32_t span,
            bool feed) {
    uint32_t nextCycle = base;
    uint32_t nextMonitor = base;
    auto cyclesUntil = [&](uint32_t at) {
        while (static_cast<int32_t>(at - nextCycle) >= 0) {
            s_now = nextCycle;
            VN2KLibCycleOutputBuffers(kPort);
            VN2KLibTickInputDobs();
            if (static_cast<int32_t>(nextCycle - nextMonitor) >= 0) {
                MultiPacketMonitorStep();
                nextMonitor += MP_MONITOR_PERIOD_MS;
            }
            nextCycle += kOutputCycleMs;
        }
    };
    for (const Recorded& r : frames) {
        const uint32_t at = base + r.ms;
        cyclesUntil(at);
        if (!feed)
            continue;
        s_now = at;
        backend.pending = &r.frame;
        VN2KLibProcessInput(kPort);
    }
    cyclesUntil(base + span - 1);
}

} // namespace

int main(int argc, char** argv) {
    int arg = 1;
    const bool empty = argc > arg && std::strcmp(argv[arg], "--empty") == 0;
    if (empty)
        ++arg;
    const char* path = argc > arg ? argv[arg] : N2K_BENCH_RECORDING;
    const int rounds = argc > arg + 1 ? std::atoi(argv[arg + 1]) : 20;
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "n2k-bench: cannot read the recording %s: %s\n", path, std::strerror(errno));
        return 1;
    }
    const std::vector<Recorded> frames = load(in);
    if (frames.empty()) {
        std::fprintf(stderr, "n2k-bench: no frames in %s\n", path);
        return 1;
    }
    ReplayBackend backend;
    setUp(backend, frames);
    const uint32_t span = frames.back().ms + kOutputCycleMs;
    uint32_t base = s_now;
    const auto start = std::chrono::steady_clock::now();
    CALLGRIND_START_INSTRUMENTATION;
    for (int round = 0; round < rounds; ++round, base += span)
        replay(backend, frames, base, span, !empty);
    CALLGRIND_STOP_INSTRUMENTATION;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double total = double(frames.size()) * rounds;
    uint64_t counted = 0;
    for (uint64_t c : s_counts)
        counted += c;
    std::printf("frames: %zu x %d rounds (%.1f s of bus time each)%s\n", frames.size(), rounds, span / 1000.0,
                empty ? ", not fed" : "");
    if (!empty)
        std::printf("native: %.0f frames/s (%.3f us/frame)\n", total / seconds, seconds * 1e6 / total);
    std::printf("counted %llu messages of %zu PGNs, answered with %llu frames, %llu bad-input lines\n",
                static_cast<unsigned long long>(counted), s_counts.size(),
                static_cast<unsigned long long>(backend.sent), static_cast<unsigned long long>(s_warnings));
    VN2KLibDeinit();
    return 0;
}
