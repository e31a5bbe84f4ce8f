// libFuzzer target over the gyro link's receive side: raw frames on CAN port 0 into CANProcessor's
// receive dispatch and every decoder behind it, and the messages its NMEA 2000 node takes from the stack
// (gyro commands 61184, DC detailed status 127506 and the requests for its status PGNs), with a private
// store, a hand-moved clock and the periodic senders that turn what was stored into frames again. Each
// input gets a fresh store and link; port 0 is a driver over a back end that takes every frame.
//
// Input: operations, each an operation byte (low 3 bits) with flags (high bits), then its bytes:
//   0 raw frame: identifier (u32), a length byte (bits 0-3: 0..15; bit 4 remote; bit 5 standard), data
//   1 gyro frame: a byte picks the protocol's PGN, a source byte, a length byte as above, data
//   2 NMEA 2000 message (flags & 1: 127506, else 61184): source, length byte (0..255), data
//   3 request for a node PGN: a byte picks it
//   4 tick: a byte of 100 ms steps passes; then the periodic senders and expiry checks run once each
//   5 connection: the gyro is reported connected (flags & 1) or lost
//   6 node start: the stack's start succeeds (flags & 1) or fails; the node is (re)started
//   7 compatibility: the gyro is taken as compatible (flags & 1) or not
#include "AppDatabase.h"
#include "CANProcessor.h"
#include "CanBackend.h"
#include "CanDriver.h"
#include "DatabaseService.h"
#include "TestGyroHost.h"

#include <QCoreApplication>

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

using gyro::n2k::Pgn;

// Port 0's back end: a socket that never has a frame and takes every frame written.
class NullBackend : public VUZO::CanBackend {
public:
    NullBackend() {
        if (::pipe(m_pipe) != 0)
            std::abort();
    }
    ~NullBackend() override {
        ::close(m_pipe[0]);
        ::close(m_pipe[1]);
    }
    int stopInterface() override { return 0; }
    int startInterface() override { return 0; }
    int setBitrate(uint32_t) override { return 0; }
    int setBitTiming(const VUZO::CANBITTIMING_T&) override { return 0; }
    int getBitTiming(VUZO::CANBITTIMING_T&) override { return 0; }
    int setRestartMs(uint32_t) override { return 0; }
    int restart() override { return 0; }
    int getState(VUZO::CAN_STATUS_T& state) override {
        state = VUZO::CAN_STATUS_ERROR_ACTIVE;
        return 0;
    }
    void statistics(VUZO::CANSTATS_T&) override {}
    bool openSocket() override { return m_open = true; }
    void closeSocket() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    int fd() const override { return m_pipe[0]; }
    bool readFrame(can_frame&, uint64_t&) override { return false; }
    bool writeFrame(const can_frame&) override { return true; }

private:
    int m_pipe[2];
    bool m_open = false;
};

// The node's stack: keeps the handler, checks that every payload fits its PGN's transport.
class FuzzStack : public GyroN2kStack {
public:
    void setUp(const gyro::n2k::NodeIdentity&, quint64, GyroN2kHandler* h) override { handler = h; }
    bool start(const GyroProductInfo&) override { return running = startSucceeds; }
    void stop() override { running = false; }
    bool send(Pgn pgn, quint8, const QByteArray& payload) override {
        int limit = 223; // a fast packet's most
        for (const auto& row : gyro::n2k::kNodePgns)
            if (row.pgn == pgn && row.protocol == gyro::n2k::Protocol::SingleFrame)
                limit = 8;
        if (payload.size() > limit) {
            std::fprintf(stderr, "PGN %u: %d bytes do not fit\n", unsigned(pgn), int(payload.size()));
            std::abort();
        }
        return running;
    }
    GyroN2kHandler* handler = nullptr;
    bool running = false;
    bool startSucceeds = true;
};

constexpr gyro::Pgn kGyroPgns[] = {
    gyro::Pgn::Imu2,         gyro::Pgn::Sd1,       gyro::Pgn::Sd3,     gyro::Pgn::Sg1,
    gyro::Pgn::Sg2,          gyro::Pgn::Sg3,       gyro::Pgn::Sg4,     gyro::Pgn::Sg5,
    gyro::Pgn::Sg6,          gyro::Pgn::Sg7,       gyro::Pgn::Sg8,     gyro::Pgn::Sg9,
    gyro::Pgn::Sg10,         gyro::Pgn::Sg11,      gyro::Pgn::Sg13,    gyro::Pgn::Sg19,
    gyro::Pgn::Sg20,         gyro::Pgn::Sg21,      gyro::Pgn::Sd5,     gyro::Pgn::PfcInverter3,
    gyro::Pgn::PfcInverter4, gyro::Pgn::Inverter8, gyro::Pgn::Sg13New, gyro::Pgn::FxNmeaLog1,
    gyro::Pgn::Sg28,
};
constexpr Pgn kRequestPgns[] = {
    Pgn::GyroStatus1,          Pgn::GyroStatus2,  Pgn::GyroStatus3,  Pgn::GyroStatus4,
    Pgn::Status10ActiveFaults, Pgn::GyroStatus13, Pgn::GyroStatus14, Pgn::Heartbeat};

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    uint32_t u32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(byte()) << (8 * i);
        return v;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
}

VUZO::CanDriver& port0() {
    static VUZO::CanDriver driver(0, 0, std::make_unique<NullBackend>());
    return driver;
}

void portFrame(CANProcessor& link, Input& in, uint32_t identifier) {
    VUZO::CANMSG_T frame{};
    const uint8_t control = in.byte();
    frame.identifier = identifier;
    frame.length = control & 0x0F; // beyond 8 too: the link must not trust it
    frame.remote = (control >> 4) & 1;
    frame.extended = !((control >> 5) & 1);
    const int carried = std::min<int>(frame.length, 8);
    for (int i = 0; i < carried; ++i)
        frame.data[i] = in.byte();
    // The bytes the frame did not carry must never be read: a decoder that does is reported.
    uint8_t* const uncarried = frame.data + carried;
    const size_t uncarriedSize = size_t(reinterpret_cast<uint8_t*>(&frame.timestamp) - uncarried);
    ASAN_POISON_MEMORY_REGION(uncarried, uncarriedSize);
    CANProcessor::onReceiveFrameGyroPort(&frame, &link);
    ASAN_UNPOISON_MEMORY_REGION(uncarried, uncarriedSize);
}

// Time passes; then what the link's timers do runs once each, as far as the link lets anyone call it.
void tick(CANProcessor& link, ManualGyroClock& clock, uint8_t steps) {
    clock.advanceMs(100 * qint64(steps));
    link.sendGyroSD1();
    link.NMEA2K_send_GyroStatus1();
    link.requestAllHistoryAlarms();
    link.NMEA2K_send_GyroStatus2();
    link.SendGyroDC1();
    link.NMEA2K_send_Status10_ActiveFaults();
    if (link.hasServiceToolTimedout())
        link.resetServiceToolParameters();
    if (link.hasFerroboxDisappeared())
        link.resetFerroboxParameters();
    link.NMEA2K_SendHeartbeat();
    link.batteryDiscovery().purgeExpiredBatteries();
    QCoreApplication::sendPostedEvents();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qInstallMessageHandler(quiet);
    static QCoreApplication app(*argc, *argv);
    port0();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ManualGyroClock clock;
    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store, [&clock] { return clock.nowMs(); });
    testsupport::TestGyroHost host(&db);
    auto* stack = new FuzzStack;
    CANProcessor::Wiring wiring;
    wiring.port0 = &port0();
    wiring.stack.reset(stack);
    wiring.clock = &clock;
    wiring.productSerial = 123456;
    CANProcessor link(&host, std::move(wiring), nullptr);

    Input in(data, size);
    while (!in.done()) {
        const uint8_t b = in.byte();
        const uint8_t flags = b >> 3;
        switch (b & 7) {
        case 0:
            portFrame(link, in, in.u32());
            break;
        case 1: {
            const gyro::Pgn pgn = kGyroPgns[in.byte() % std::size(kGyroPgns)];
            portFrame(link, in, gyro::frameIdentifier(pgn, in.byte()));
            break;
        }
        case 2: {
            const quint8 source = in.byte();
            const int length = in.byte();
            // Exactly `length` bytes on the heap, so a read past them is caught.
            std::unique_ptr<quint8[]> message(new quint8[size_t(length)]);
            for (int i = 0; i < length; ++i)
                message[i] = in.byte();
            if (flags & 1)
                stack->handler->onDcDetailedStatus(source, message.get(), length);
            else
                stack->handler->onGyroCommand(source, message.get(), length);
            break;
        }
        case 3:
            stack->handler->onStatusRequested(kRequestPgns[in.byte() % std::size(kRequestPgns)]);
            break;
        case 4:
            tick(link, clock, in.byte());
            break;
        case 5:
            link.isGyroConnected(flags & 1);
            QCoreApplication::sendPostedEvents();
            break;
        case 6:
            stack->startSucceeds = flags & 1;
            link.configureAndStartNMEA2K();
            break;
        case 7:
            db.setAppIsGyroCompatible(flags & 1);
            break;
        }
    }
    QCoreApplication::sendPostedEvents();
    return 0;
}
