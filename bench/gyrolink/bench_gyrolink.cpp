// Replays SG4 roll frames from tools/gyro_peer.py (a counter in the target-speed field, so every frame
// changes the store) and counts the "Gyro.TargetSpeed" notifications that reach the GUI thread.
//
//   bench_gyrolink               rate sweep: frames sent, received, the rate the peer held, and the highest
//                                loss-free rate as a multiple of a 250 kbit/s bus (about 1900 frames/s)
//   bench_gyrolink frames N T    N frames spread over T seconds, then exit (for callgrind; N = 0 is the
//                                idle baseline of the same length)

#include "AppDatabase.h"
#include "CANProcessor.h"
#include "CanDriver.h"
#include "DatabaseService.h"
#include "TestGyroHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kBusFramesPerSecond = 1900.0;  // 8-byte extended frames on a 250 kbit/s bus

class NullStack : public GyroN2kStack {
public:
    void setUp(const gyro::n2k::NodeIdentity&, quint64, GyroN2kHandler*) override {}
    bool start(const GyroProductInfo&) override { return true; }
    void stop() override {}
    bool send(gyro::n2k::Pgn, quint8, const QByteArray&) override { return true; }
};

struct Replay {
    int received = 0;
    double peerSeconds = 0;
};

/// Runs the peer's replay and waits until its frames stop arriving.
Replay replay(int count, double rate, const int& received)
{
    const int before = received;
    QProcess peer;
    peer.setProcessChannelMode(QProcess::MergedChannels);
    peer.start(QStringLiteral("python3"),
               {QStringLiteral(HELMPANEL_SOURCE_DIR "/tools/gyro_peer.py"), "--no-stdin", "--replay",
                QString::number(count), "--rate", QString::number(rate), "--start-delay", "0.2"});
    while (peer.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QElapsedTimer quiet;
    quiet.start();
    int last = received;
    while (quiet.elapsed() < 300 && received - before < count) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (received != last) {
            last = received;
            quiet.restart();
        }
    }
    Replay r;
    r.received = received - before;
    const auto match = QRegularExpression(QStringLiteral("in ([0-9.]+) s")).match(QString::fromUtf8(peer.readAll()));
    r.peerSeconds = match.hasMatch() ? match.captured(1).toDouble() : 0;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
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

    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("frames")) {
        const int count = args.value(2).toInt();
        const double seconds = args.value(3, QStringLiteral("5")).toDouble();
        if (count > 0) {
            const Replay r = replay(count, count / seconds, received);
            std::printf("frames %d received %d\n", count, r.received);
        } else {
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < seconds * 1000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        port0.stop();
        return 0;
    }

    std::printf("%10s %8s %9s %12s  %s\n", "requested", "frames", "received", "peer rate", "result");
    double best = 0;
    for (double rate = kBusFramesPerSecond; rate <= 64 * kBusFramesPerSecond; rate *= 2) {
        const int count = static_cast<int>(rate);  // one second of frames
        const Replay r = replay(count, rate, received);
        const double held = r.peerSeconds > 0 ? count / r.peerSeconds : 0;
        const bool lossless = r.received == count;
        std::printf("%10.0f %8d %9d %12.0f  %s\n", rate, count, r.received, held,
                    lossless ? "no loss" : "LOSS");
        std::fflush(stdout);
        if (!lossless)
            break;
        best = std::max(best, held);
        if (held < 0.9 * rate) {
            std::printf("the peer could not send faster; the link kept up with all it sent\n");
            break;
        }
    }
    std::printf("highest loss-free rate: %.0f frames/s = %.1f x a 250 kbit/s bus (%.0f frames/s)\n", best,
                best / kBusFramesPerSecond, kBusFramesPerSecond);
    port0.stop();
    return 0;
}
