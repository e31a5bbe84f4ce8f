#pragma once
// In-process harness for the stack's core: a CAN back end that records what the stack sends, a clock
// the test moves, and frame builders. Plain C++, shared by the unit tests and the fuzz target.

#include "VN2KAddressClaim.h"
#include "VN2KDriver.h"
#include "VN2KEnv.h"
#include "VN2KFrame.h"
#include "VN2KLib.h"

#include <cstring>
#include <deque>
#include <vector>

namespace n2ktest {

struct SentFrame {
    uint32_t pgn;
    uint8_t source;
    uint8_t destination;
    uint8_t priority;
    std::vector<uint8_t> data;
};

class RecordingBackend : public VN2KCanBackend {
public:
    int initController(uint32_t, uint32_t) override { return status; }
    int portStatus(uint32_t) override { return status; }
    bool receive(uint32_t, VN2KRawFrame& frame, uint32_t) override {
        if (incoming.empty())
            return false;
        frame = incoming.front();
        incoming.pop_front();
        return true;
    }
    bool transmit(uint32_t, const VN2KRawFrame& raw) override {
        if (failTransmit)
            return false;
        CANFRAME frame;
        CANFrameFromIdentifier(raw.identifier, &frame);
        sent.push_back({CANFrameGetPGN(&frame), frame.sourceAddress,
                        CANFrameGetDestinationDeviceAddress(&frame), frame.priority,
                        std::vector<uint8_t>(raw.data, raw.data + raw.length)});
        return true;
    }

    std::vector<SentFrame> ofPgn(uint32_t pgn) const {
        std::vector<SentFrame> out;
        for (const SentFrame& f : sent)
            if (f.pgn == pgn)
                out.push_back(f);
        return out;
    }

    int status = VN2K_CAN_ERROR_ACTIVE;
    bool failTransmit = false;
    std::vector<SentFrame> sent;
    std::deque<VN2KRawFrame> incoming;
};

/// The test's clock (milliseconds); starts near the 32-bit wrap so that every test crosses it.
inline uint32_t& clockMs() {
    static uint32_t now = 0xFFFFF000u;
    return now;
}
inline uint32_t testClock() {
    return clockMs();
}

inline CANFRAME makeFrame(uint32_t pgn, uint8_t source, uint8_t destination, const std::vector<uint8_t>& data,
                          uint8_t priority = 6) {
    CANFRAME frame;
    frame.priority = priority;
    CANFrameSetPGN(&frame, pgn, destination);
    frame.sourceAddress = source;
    frame.dlc = static_cast<uint8_t>(data.size() > 8 ? 8 : data.size());
    std::memcpy(frame.data, data.data(), frame.dlc);
    return frame;
}

/// The frames of one fast packet (sequence in bits 7..5 of `sequence`).
inline std::vector<CANFRAME> fastPacket(uint32_t pgn, uint8_t source, uint8_t destination,
                                        const std::vector<uint8_t>& payload, uint8_t sequence = 0) {
    std::vector<CANFRAME> frames;
    size_t offset = 0;
    for (uint8_t counter = 0; offset < payload.size() || counter == 0; ++counter) {
        std::vector<uint8_t> data{static_cast<uint8_t>(sequence | counter)};
        if (counter == 0)
            data.push_back(static_cast<uint8_t>(payload.size()));
        while (data.size() < 8)
            data.push_back(offset < payload.size() ? payload[offset++] : 0xFF);
        frames.push_back(makeFrame(pgn, source, destination, data));
    }
    return frames;
}

inline std::vector<uint8_t> pgnBytes(uint32_t pgn) {
    return {static_cast<uint8_t>(pgn), static_cast<uint8_t>(pgn >> 8), static_cast<uint8_t>(pgn >> 16)};
}

inline DEVNAME makeName(uint32_t unique, uint16_t manufacturer, uint8_t function = 180,
                        uint8_t deviceClass = 40) {
    uint64_t v = (unique & 0x1FFFFFu) | uint64_t(manufacturer & 0x7FF) << 21 | uint64_t(function) << 40 |
                 uint64_t(deviceClass & 0x7F) << 49 | uint64_t(4) << 60 | uint64_t(1) << 63;
    DEVNAME name;
    for (int i = 0; i < 8; ++i)
        name.bytes[i] = static_cast<uint8_t>(v >> (8 * i));
    return name;
}

inline VNLIB_PROD_INFO makeProductInfo() {
    VNLIB_PROD_INFO info;
    std::memset(&info, 0xFF, sizeof info);
    info.nmea2000Version = 2100;
    info.productCode = 1234;
    std::strcpy(info.modelId, "QXM1-0192-1234");
    std::strcpy(info.softwareVersion, "7.47.1");
    std::strcpy(info.modelVersion, "M1");
    std::strcpy(info.modelSerialCode, "123456");
    info.certificationLevel = 2;
    info.loadEquivalency = 1;
    return info;
}

// An application table like the gyro node's.
inline const PGNDesc* appTable() {
    static const PGNDesc rows[] = {
        {65412, 7, PGN_SINGLE_FRAME, PGN_TX, 10}, {130964, 7, PGN_FAST_PACKET, PGN_TX, 10},
        {61184, 6, PGN_SINGLE_FRAME, PGN_RX, 10}, {127506, 6, PGN_FAST_PACKET, PGN_RX, 10},
        {65414, 7, PGN_SINGLE_FRAME, PGN_TX, 10},
    };
    return rows;
}
constexpr uint16_t kAppTableRows = 5;
constexpr uint32_t kPort = 1;

/// Initialises the stack on port 1 (NMEA 2000, address claim) with the recording back end, without
/// threads; `online` lets the claim settle.
inline void startStack(RecordingBackend& backend, uint8_t address = 19, bool online = true,
                       const DEVNAME& name = makeName(192, 999)) {
    VN2KEnvSetClock(testClock);
    VNDRV_SetBackend(&backend);
    VN2KLibSetThreadHooks(VN2KThreadHooks());
    VN2KLibDeinit();
    _INPUT_PARAMS_T params{100, 10, 0, 100, 10, 100};
    _PORTS_CONFIG_T config{kPort, 250000, 10, 1};
    VN2KLibInit(&params, &config, 1);
    VN2KLibInstallPGNTable(kPort, appTable(), kAppTableRows);
    VNLIB_PROD_INFO info = makeProductInfo();
    VN2KLibSetAppProductInfo(kPort, &info);
    VN2KLibSetAddress(kPort, &name, address);
    VN2KLibStart();
    if (online) {
        clockMs() += 501;
        VN2KLibCycleOutputBuffers(kPort);
    }
}

/// Runs `ms` of output cycles (5 ms each) with the clock.
inline void runCycles(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 5) {
        clockMs() += 5;
        VN2KLibCycleOutputBuffers(kPort);
        VN2KLibTickInputDobs();
    }
}

inline void feed(const CANFRAME& frame) {
    VN2KLibProcessFrame(kPort, &frame);
}
inline void feed(const std::vector<CANFRAME>& frames) {
    for (const CANFRAME& f : frames)
        feed(f);
}

} // namespace n2ktest
