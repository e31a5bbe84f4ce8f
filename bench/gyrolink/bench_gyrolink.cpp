// Sends SG4 roll frames from a second process (a counter in the target-speed field and a moving roll,
// so every frame changes two store items) through the real receive path: virtual bus, CAN driver
// thread, decoder, store, the data model's relay to the GUI thread and its listeners there (the gyro
// link, and a counter connected to onNotify as a screen is). The GUI thread is a widget application's
// with the program's event dispatcher and waits in its event loop as the program's does, so its
// wake-ups, event delivery and clean-up are part of what is measured.
//
//   bench_gyrolink               rate sweep: frames sent, received, the rate the sender held, and the
//                                highest loss-free rate as a multiple of a 250 kbit/s bus (about 1900/s)
//   bench_gyrolink frames N T    a run of T seconds in which the sender sends N frames, then exit (for
//                                callgrind; N = 0 is the empty run of the same length)
//   bench_gyrolink send N R D    the sender: N frames at R per second after D seconds (run by the above)

#include "AppDatabase.h"
#include "CANProcessor.h"
#include "CanDriver.h"
#include "DatabaseService.h"
#include "EventDispatcherChoice.h"
#include "GyroMessages.h"
#include "TestGyroHost.h"
#include "VirtualCanBus.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

namespace {

constexpr double kBusFramesPerSecond = 1900.0; // 8-byte extended frames on a 250 kbit/s bus
constexpr int kQuietMs = 300;                  // no frame for this long after the sender ended: all are in
constexpr double kStartDelaySeconds = 0.2;

class NullStack : public GyroN2kStack {
public:
    void setUp(const gyro::n2k::NodeIdentity&, quint64, GyroN2kHandler*) override {}
    bool start(const GyroProductInfo&) override { return true; }
    void stop() override {}
    bool send(gyro::n2k::Pgn, quint8, const QByteArray&) override { return true; }
};

/// The sender process: `count` frames at `rate` per second, started at once.
struct Sender {
    QProcess process;

    Sender(int count, double rate) {
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(
            QCoreApplication::applicationFilePath(),
            {"send", QString::number(count), QString::number(rate), QString::number(kStartDelaySeconds)});
    }
    /// The seconds the sender took for its frames (0 when it did not say).
    double seconds() {
        const auto match =
            QRegularExpression(QStringLiteral("in ([0-9.]+) s")).match(QString::fromUtf8(process.readAll()));
        return match.hasMatch() ? match.captured(1).toDouble() : 0;
    }
};

/// The sender's frame number `i`: the counter as target speed, a roll that moves by one step of its
/// resolution each frame (within a few degrees of level), fixed maximum and transit speeds.
can_frame sg4Frame(int i) {
    const auto put = [](quint8* at, quint16 value) {
        at[0] = static_cast<quint8>(value);
        at[1] = static_cast<quint8>(value >> 8);
    };
    can_frame frame{};
    frame.can_id = gyro::frameIdentifier(gyro::Pgn::Sg4, 1) | CAN_EFF_FLAG;
    frame.len = gyro::Sg4Roll::kLength;
    const quint16 level = static_cast<quint16>(180.0f / gyro::Sg4Roll::kRollScale);
    put(frame.data, static_cast<quint16>(i + 1));
    put(frame.data + 2, static_cast<quint16>(level - 512 + (i % 1024)));
    put(frame.data + 4, 4000);
    put(frame.data + 6, 2400);
    return frame;
}

/// Sends the frames on can0, paced by the clock (spinning for short gaps, which sleeping overshoots).
int send(int count, double rate, double delaySeconds) {
    VUZO::vcan::VirtualCanSocket port;
    if (!port.open("can0")) {
        std::fprintf(stderr, "cannot open can0\n");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    std::this_thread::sleep_for(std::chrono::duration<double>(delaySeconds));
    const auto gap = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
        const auto due = start + i * gap;
        if (due - Clock::now() > std::chrono::microseconds(200))
            std::this_thread::sleep_until(due);
        while (Clock::now() < due) {
        }
        port.send(sg4Frame(i));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("sent %d frames in %.3f s, overruns %llu\n", count, seconds,
                static_cast<unsigned long long>(port.overruns()));
    return 0;
}

/// Runs the GUI thread's event loop until `done` holds, checked every `pollMs`.
void runUntil(const std::function<bool()>& done, int pollMs = 20) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(pollMs);
    loop.exec();
}

struct Replay {
    int received = 0;
    double senderSeconds = 0;
};

/// Has `count` frames sent at `rate` and waits until they stop arriving.
Replay replay(int count, double rate, const int& received) {
    const int before = received;
    Sender sender(count, rate);
    runUntil([&] { return sender.process.state() == QProcess::NotRunning; });
    int last = -1;
    int quietPolls = 0;
    runUntil([&] {
        quietPolls = received == last ? quietPolls + 1 : 0;
        last = received;
        return received - before >= count || quietPolls * 20 >= kQuietMs;
    });
    return Replay{received - before, sender.seconds()};
}

/// A run of `seconds` in which the sender sends `count` frames; the empty run (count 0) starts the
/// sender too, so both runs differ only in the frames.
int fixedRun(int count, double seconds, const int& received) {
    const double sendSeconds = std::max(0.1, seconds - 1.0 - kStartDelaySeconds);
    Sender sender(count, count > 0 ? count / sendSeconds : 1.0);
    bool over = false;
    QTimer::singleShot(static_cast<int>(seconds * 1000), [&] { over = true; });
    runUntil([&] { return over && sender.process.state() == QProcess::NotRunning; });
    return received;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "send") == 0)
        return send(std::atoi(argv[2]), std::atof(argv[3]), std::atof(argv[4]));

    // The GUI thread is set up as the program's: its event dispatcher and a widget application (on the
    // offscreen platform unless another is asked for).
    helmpanel::chooseEventDispatcher();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();

    QTemporaryDir bus;
    qputenv("HELMPANEL_CAN_BUS", bus.path().toLocal8Bit());
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}%{if-critical}%{message}%{endif}"));

    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    testsupport::TestGyroHost host(&db);
    VUZO::CanDriver port0(0);
    // A clock that stands still keeps the gyro connected after one status frame, so the watchdog's
    // reset of the gyro items does not mix with the frames counted.
    ManualGyroClock clock;
    CANProcessor::Wiring wiring;
    wiring.port0 = &port0;
    wiring.stack = std::make_unique<NullStack>();
    wiring.clock = &clock;
    CANProcessor link(&host, std::move(wiring), nullptr);
    VUZO::CANMSG_T status;
    status.identifier = gyro::frameIdentifier(gyro::Pgn::Sg3, 1);
    status.extended = 1;
    status.length = 8;
    CANProcessor::onReceiveFrameGyroPort(&status, &link);
    QCoreApplication::processEvents();
    int received = 0;
    QObject::connect(&db, &AppDatabase::onNotify, [&](const QString& id) {
        if (id == AppDatabase::gyroTargetSpeed)
            ++received;
    });

    if (args.value(1) == QLatin1String("frames")) {
        const int count = args.value(2).toInt();
        const double seconds = args.value(3, QStringLiteral("6")).toDouble();
        const int got = fixedRun(count, seconds, received);
        std::printf("frames %d received %d\n", count, got);
        port0.stop();
        return got == count ? 0 : 1;
    }

    std::printf("%10s %8s %9s %12s  %s\n", "requested", "frames", "received", "sender rate", "result");
    // Doubles the rate until frames are lost (twice in a row), then halves the gap between the last
    // rate without loss and the first with loss a few times.
    double best = 0;
    double lossyRate = 0;
    int refinements = 0;
    for (double rate = kBusFramesPerSecond; rate <= 1024 * kBusFramesPerSecond && refinements <= 4;
         rate = lossyRate > 0 ? (best + lossyRate) / 2 : rate * 2) {
        const int count = static_cast<int>(rate); // one second of frames
        // A loss is tried again once: on a busy machine another program may have held the CPU.
        Replay r = replay(count, rate, received);
        if (r.received != count)
            r = replay(count, rate, received);
        const double held = r.senderSeconds > 0 ? count / r.senderSeconds : 0;
        const bool lossless = r.received == count;
        std::printf("%10.0f %8d %9d %12.0f  %s\n", rate, count, r.received, held,
                    lossless ? "no loss" : "LOSS");
        std::fflush(stdout);
        if (lossyRate > 0)
            ++refinements;
        if (!lossless) {
            lossyRate = rate;
            continue;
        }
        best = std::max(best, held);
        if (held < 0.9 * rate) {
            std::printf("the sender could not send faster; the link kept up with all it sent\n");
            break;
        }
    }
    std::printf("highest loss-free rate: %.0f frames/s = %.1f x a 250 kbit/s bus (%.0f frames/s)\n", best,
                best / kBusFramesPerSecond, kBusFramesPerSecond);
    port0.stop();
    return 0;
}
