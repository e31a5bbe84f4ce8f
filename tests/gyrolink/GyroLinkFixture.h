#pragma once
// A gyro link on a private virtual bus with a private store, a hand-moved clock and a recording
// NMEA 2000 stack, plus a port on can0 that plays the other nodes.

#include "AppDatabase.h"
#include "CANProcessor.h"
#include "CanDriver.h"
#include "DatabaseService.h"
#include "SandboxRoot.h"
#include "TestGyroHost.h"
#include "VirtualCanBus.h"
#include "Waits.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QTest>

#include <optional>
#include <vector>

/// Records what the node sends; start() succeeds unless told otherwise.
class RecordingN2kStack : public GyroN2kStack {
public:
    struct Sent {
        gyro::n2k::Pgn pgn;
        QByteArray payload;
    };

    void setUp(const gyro::n2k::NodeIdentity&, quint64 name, GyroN2kHandler* handler) override
    {
        QMutexLocker lock(&mutex);
        this->name = name;
        this->handler = handler;
    }
    bool start(const GyroProductInfo& info) override
    {
        QMutexLocker lock(&mutex);
        ++starts;
        product = info;
        running = startSucceeds;
        return startSucceeds;
    }
    void stop() override
    {
        QMutexLocker lock(&mutex);
        ++stops;
        running = false;
    }
    bool send(gyro::n2k::Pgn pgn, quint8, const QByteArray& payload) override
    {
        QMutexLocker lock(&mutex);
        if (running)
            sent.push_back({pgn, payload});
        return running;
    }
    std::optional<QByteArray> last(gyro::n2k::Pgn pgn)
    {
        QMutexLocker lock(&mutex);
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->pgn == pgn)
                return it->payload;
        return std::nullopt;
    }

    QMutex mutex;
    quint64 name = 0;
    GyroN2kHandler* handler = nullptr;
    GyroProductInfo product;
    std::vector<Sent> sent;
    int starts = 0;
    int stops = 0;
    bool running = false;
    bool startSucceeds = true;
};

struct GyroLinkFixture {
    static constexpr int kRemoteStartCheckMs = 50;
    testsupport::TempCanBus bus;
    ManualGyroClock clock;
    VUZO::DatabaseService store;
    AppDatabase db{nullptr, &store, [this] { return clock.nowMs(); }};
    testsupport::TestGyroHost host{&db};
    RecordingN2kStack* stack = new RecordingN2kStack;
    VUZO::CanDriver port0{0};
    VUZO::vcan::VirtualCanSocket gyroSide;
    std::unique_ptr<CANProcessor> link;

    explicit GyroLinkFixture(quint32 productSerial = 123456)
    {
        gyroSide.open("can0");
        CANProcessor::Wiring wiring;
        wiring.port0 = &port0;
        wiring.stack.reset(stack);
        wiring.clock = &clock;
        wiring.productSerial = productSerial;
        wiring.remoteStartCheckMs = kRemoteStartCheckMs;
        link = std::make_unique<CANProcessor>(&host, std::move(wiring), nullptr);
        drain();
    }
    ~GyroLinkFixture()
    {
        link.reset();
        port0.stop();
    }

    /// Hands a frame to the link's receive callback, as the driver's thread does.
    void receive(gyro::Pgn pgn, const std::vector<quint8>& data, quint8 source = 1)
    {
        VUZO::CANMSG_T frame;
        frame.identifier = gyro::frameIdentifier(pgn, source);
        frame.extended = 1;
        frame.length = static_cast<uint8_t>(data.size());
        std::copy(data.begin(), data.end(), frame.data);
        CANProcessor::onReceiveFrameGyroPort(&frame, link.get());
    }

    /// Frames the display sent on can0 since the last call.
    std::vector<can_frame> drain(int waitMs = 0)
    {
        std::vector<can_frame> frames;
        QElapsedTimer t;
        t.start();
        do {
            can_frame f;
            while (gyroSide.receive(f))
                frames.push_back(f);
            if (t.elapsed() < waitMs)
                QTest::qWait(5);
        } while (t.elapsed() < waitMs);
        return frames;
    }

    /// The first frame with this identifier the display sends within `ms`.
    std::optional<can_frame> expectFrame(quint32 identifier, int ms = testsupport::ANSWER_WAIT_MS) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            can_frame f;
            while (gyroSide.receive(f))
                if ((f.can_id & CAN_EFF_MASK) == identifier)
                    return f;
            QTest::qWait(2);
        }
        return std::nullopt;
    }
    std::optional<can_frame> expectFrame(gyro::Pgn pgn, int ms = testsupport::ANSWER_WAIT_MS) {
        return expectFrame(gyro::frameIdentifier(pgn, gyro::kDefaultSourceAddress), ms);
    }

    template <typename T, typename Getter>
    T value(Getter getter)
    {
        T v{};
        (db.*getter)(v);
        return v;
    }
};
