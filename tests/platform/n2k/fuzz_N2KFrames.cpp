// libFuzzer target over the stack's frame-processing entry. Each input is a run of frames (4-byte
// identifier, length byte, data) with interleaved ticks of the output, timer, monitor and sender
// steps, so reassembly, group functions, address claim and the transport protocol all see hostile
// frames. Callbacks read every byte the stack says a message has.

#include "N2KHarness.h"
#include "VN2KDispatch.h"
#include "VN2KGroupFunction.h"
#include "VN2KMultiPacket.h"

using namespace n2ktest;

namespace {

RecordingBackend s_backend;
volatile uint32_t s_sink = 0;

int readAll(_PUBLICDOB* object, unsigned int) {
    uint32_t sum = 0;
    for (int i = 0; i < object->length; ++i)
        sum += object->data[i];
    s_sink = s_sink + sum;
    return static_cast<int>(sum & 1);
}

void readCommand(_PUBLICDOB* object, unsigned int user) {
    readAll(object, user);
}

int answer(uint32_t port, unsigned int) {
    const uint8_t data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    return VN2KLibSendPGN(port, 255, 65414, data, 8, nullptr) == VNCR_OK ? 0 : -1;
}

int claims(uint32_t, NETDEVICE* device) {
    s_sink = s_sink + device->address;
    return 0;
}

void quiet(const char*) {}

void setUp() {
    VN2KEnvSetWarningSink(quiet);
    startStack(s_backend, 19, true);
    VN2KSetPGNReceiveCallback(kPort, 127506, readAll, 0);
    VN2KSetPGNReceiveCallback(kPort, 61184, readAll, 0);
    VN2KSetPGNRequestReceivedCallaback(kPort, 65414, answer, 0);
    VN2KSetNMEA2KCommandCallback(kPort, 65414, readCommand, 0);
    VN2KSetNMEA2KRequestCallback(kPort, 130964, readCommand, 0);
    VN2KLibAddrClaimReceiveCallback(claims);
}

MP_SEND_CURSOR s_bam, s_cmdt;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (setUp(), true);
    (void)ready;
    size_t at = 0;
    while (at + 5 <= size) {
        const uint32_t id = data[at] | data[at + 1] << 8 | data[at + 2] << 16 | uint32_t(data[at + 3]) << 24;
        const uint8_t control = data[at + 4];
        at += 5;
        if (control & 0x80) {
            // A tick: time passes and the threads' steps run.
            clockMs() += (control & 0x7F) * 13u;
            VN2KLibCycleOutputBuffers(kPort);
            VN2KLibTickInputDobs();
            MultiPacketMonitorStep();
            if (MultiPacketBAMStep(kPort, &s_bam) < 0)
                s_bam = MP_SEND_CURSOR();
            if (MultiPacketCMDTStep(kPort, &s_cmdt) < 0)
                s_cmdt = MP_SEND_CURSOR();
            if (id & 1)
                VN2KLibStart();
            continue;
        }
        CANFRAME frame;
        CANFrameFromIdentifier(id & 0x1FFFFFFF, &frame);
        frame.dlc = control & 0x0F; // lengths beyond 8 too: the stack must not trust them
        const size_t n = std::min<size_t>(std::min<size_t>(frame.dlc, 8), size - at);
        std::memcpy(frame.data, data + at, n);
        at += n;
        VN2KLibProcessFrame(kPort, &frame);
    }
    s_backend.sent.clear();
    return 0;
}
