/*
 * Measures how far bursts of MQTT requests disturb a HelmPanel program by timing its CAN alive
 * frames and its status messages from outside. benchRequestFloods opens the CAN port once and
 * hands each entry of bursts() to runBurst, which starts a new program, waits for status traffic,
 * publishes prepared messages and polls until both streams keep their pace. Alive frames reach one
 * meter shared by the bursts through onFrame, while each burst has its own status meter. Both
 * meters must be restarted just before sending, or they would report start-up gaps, and peak
 * memory must be read before the program is ended.
 */
#include "RequestFloodBench.h"

#include "BenchClient.h"
#include "CanDriver.h"
#include "SandboxRoot.h"

#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <random>
#include <vector>

namespace requestflood {

namespace {

using Clock = std::chrono::steady_clock;
using benchclient::Client;
using benchclient::startOffscreen;
using benchclient::waitFor;

constexpr quint32 kAliveFramePgn = 0xFF00; // SD1, the display's alive frame
constexpr double kRegularSeconds = 3;      // quiet time that ends a burst's measurement
constexpr double kMaxWaitSeconds = 300;
constexpr double kStatusRegularMs = 1000; // the bounds the display must keep whatever clients send
constexpr double kAliveRegularMs = 250;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The largest gap between events, from any thread, since the last restart (which counts as an event).
class GapMeter {
public:
    void event() {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Clock::time_point now = Clock::now();
        m_largestMs = std::max(m_largestMs, msBetween(m_last, now));
        m_last = now;
        ++m_count;
    }
    void restart() {
        std::lock_guard<std::mutex> lock(m_mutex);
        // m_count is kept, as it serves only the start-up wait; the gap measurement needs just a
        // new starting point.
        m_last = Clock::now();
        m_largestMs = 0;
    }
    /// The largest gap, the one still open included.
    double largestMs() {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The open gap matters when a stream has stopped: with events at 0, 100 and 250 ms and a
        // call at 600 ms, the largest closed gap is 150 ms but the result is 350 ms.
        return std::max(m_largestMs, msBetween(m_last, Clock::now()));
    }
    double sinceLastMs() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return msBetween(m_last, Clock::now());
    }
    int count() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }

private:
    std::mutex m_mutex;
    Clock::time_point m_last = Clock::now();
    double m_largestMs = 0;
    int m_count = 0;
};

void onFrame(VUZO::CANMSG_T* frame, void* meter) {
    // The shift drops the low byte of the identifier and the mask drops the bits above the PGN, so
    // 0x18FF0023 becomes 0x18FF00 and then 0xFF00, which matches.
    if (((frame->identifier >> 8) & 0xFFFF) == kAliveFramePgn)
        static_cast<GapMeter*>(meter)->event();
}

struct Message {
    QString topic;
    QByteArray payload;
};

struct Burst {
    const char* name;
    int count;
    std::function<Message(int index, std::mt19937& random)> make;
};

const QString kGlobal = QStringLiteral("quellmark/request/global");
// Must stay below kGlobal: it copies that string during static initialisation, which follows the
// order of definition within a file.
const QStringList kTopics{kGlobal, QStringLiteral("quellmark/request/1"),
                          QStringLiteral("quellmark/netconfig"), QStringLiteral("quellmark/battconfig")};

// A hostile payload under 70 KB: garbage, oversized or odd JSON, wrong types, repeated members.
QByteArray hostilePayload(std::mt19937& random) {
    // Plain modulo on the generator's output gives the same sequence with any standard library,
    // which the standard distributions do not promise.
    const auto below = [&random](int n) { return int(random() % unsigned(n)); };
    const int size = below(70000);
    switch (below(6)) {
    case 0: {
        QByteArray bytes(size, ' ');
        // Values run from 1 to 255, so the garbage never holds a zero byte.
        for (char& c : bytes)
            c = char(1 + below(255));
        return bytes;
    }
    case 1:
        return R"({"mfd":")" + QByteArray(size, 'x') + R"("})";
    case 2:
        // Each 1 becomes "1," and the closing "1]" avoids a trailing comma: size 5 gives "11",
        // then "1,1,", then [1,1,1], a valid array.
        return "[" + QByteArray(size / 2, '1').replace("1", "1,").left(size) + "1]";
    case 3:
        return R"({"language":1,"language":2,"power":"1","quellmark_instance":"3","pad":")" +
               QByteArray(size, 'y') + R"("})";
    case 4:
        // Braces nested up to 34999 deep, and not valid JSON, since an object needs member names.
        return QByteArray(size / 2, '{') + QByteArray(size / 2, '}');
    default:
        return R"({"temp_unit_change":true,"brightness_change":"50","batt-threshold":266,"x":")" +
               QByteArray(size, 'z') + R"("})";
    }
}

const std::vector<Burst>& bursts() {
    static const std::vector<Burst> list{
        {"none (the display at rest)", 0, {}},
        {"network request that changes nothing", 10000,
         [](int, std::mt19937&) {
             return Message{kTopics[2], R"({"quellmark_instance":1})"};
         }},
        {"the language in use", 10000,
         [](int, std::mt19937&) {
             return Message{kGlobal, R"({"language":0})"};
         }},
        {"temperature unit toggled", 10000,
         [](int, std::mt19937&) {
             return Message{kGlobal, R"({"temp_unit_change":1})"};
         }},
        {"temperature unit toggled", 3000,
         [](int, std::mt19937&) {
             return Message{kGlobal, R"({"temp_unit_change":1})"};
         }},
        {"hostile, under 70 KB on 4 topics", 10000,
         [](int index, std::mt19937& random) {
             return Message{kTopics[index % 4], hostilePayload(random)};
         }},
        {"requests of 60 KB", 8000,
         [](int, std::mt19937&) {
             return Message{kGlobal, R"({"language":0,"pad":")" + QByteArray(60000, 'p') + R"("})"};
         }},
    };
    return list;
}

// "VmHWM" of process `pid`, in MiB.
double peakMiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Reads the file whole because /proc files report a size of 0. The value is in kB, so a line
    // with 51200 kB gives 50.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

struct Result {
    bool started = false;
    double sendSeconds = 0;
    double aliveGapMs = 0;
    double statusGapMs = 0;
    double regularAfterSeconds = -1; ///< from the end of the burst; negative: not within the wait
    double peakMiB = 0;
};

Result runBurst(const QString& helmPanel, const Burst& burst, GapMeter& alive) {
    testsupport::SandboxRoot root; // a fresh device
    Result result;
    QProcess program;
    startOffscreen(program, helmPanel);
    GapMeter status;
    {
        Client watcher("bench-status", QStringLiteral("quellmark/status/1"));
        // The direct connection stamps each message in the thread that emits it; a queued call
        // would wait for an event loop, which the sleeps and the publish loop below do not run.
        // status is declared outside this block so that it outlives the watcher.
        QObject::connect(
            &watcher.service(), &VUZO::MQTTService::onMessage, &watcher.service(),
            [&status] { status.event(); }, Qt::DirectConnection);
        result.started =
            program.waitForStarted(30000) && waitFor([&status] { return status.count() > 8; }, 120);
        Client sender("bench-flood");
        result.started = result.started && waitFor([&sender] { return sender.service().isConnected(); }, 30);
        if (result.started) {
            std::mt19937 random(2024);
            // Built ahead so that making the payloads does not count as sending time. A burst with
            // count 0 has an empty make, which this loop then never calls.
            std::vector<Message> messages;
            for (int i = 0; i < burst.count; ++i)
                messages.push_back(burst.make(i, random));
            QThread::sleep(2); // past the start-up's own saves
            alive.restart();
            status.restart();
            const Clock::time_point start = Clock::now();
            for (const Message& message : messages)
                sender.service().publish(nullptr, message.topic, message.payload, 0, false);
            const Clock::time_point sent = Clock::now();
            result.sendSeconds = msBetween(start, sent) / 1000;
            // Until alive frames and status messages have kept their pace for a while.
            Clock::time_point regularSince = sent;
            // Each late stream moves regularSince forward, so the loop ends after 3 s without
            // lateness or 300 s after sending. If the last lateness is seen 5 s after the burst,
            // the loop ends at about 8 s and the result is 5.0; with no lateness it is 0.
            while (msBetween(regularSince, Clock::now()) < kRegularSeconds * 1000 &&
                   msBetween(sent, Clock::now()) < kMaxWaitSeconds * 1000) {
                if (status.sinceLastMs() > kStatusRegularMs || alive.sinceLastMs() > kAliveRegularMs)
                    regularSince = Clock::now();
                QThread::msleep(20);
            }
            // Tells the two ways out of the loop apart: after a timeout the result keeps its -1,
            // which the table prints as "> 300".
            if (msBetween(regularSince, Clock::now()) >= kRegularSeconds * 1000)
                result.regularAfterSeconds = msBetween(sent, regularSince) / 1000;
            result.aliveGapMs = alive.largestMs();
            result.statusGapMs = status.largestMs();
            result.peakMiB = peakMiB(program.processId());
        }
    }
    // A program with a backlog of device commands may take long to end: it is not measured any more.
    program.terminate();
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished(10000);
    }
    // Runs even when the start failed, and while root still exists, because the path lies in its
    // sandbox.
    QProcess::execute(root.devicePath(QStringLiteral("/etc/sdkqservices/mosquitto")),
                      {QStringLiteral("stop")});
    return result;
}

} // namespace

void benchRequestFloods(const QString& helmPanel) {
    testsupport::TempCanBus bus;
    // Declared before port0, which holds its address for the callback, so that it is destroyed
    // after the port.
    GapMeter alive;
    VUZO::CanDriver port0(0, 250000);
    port0.addReceiveCallback(&onFrame, &alive);
    port0.start();

    std::printf("\nMQTT requests from one client as fast as it publishes, on a fresh display (the HelmPanel "
                "program, a fresh one each burst); gaps from the burst until alive frames and status are "
                "regular for %.0f s\n",
                kRegularSeconds);
    std::printf("%-38s %9s %9s %12s %14s %16s %14s\n", "requests", "count", "sent s", "SD1 gap ms",
                "status gap ms", "regular after s", "peak RSS MiB");
    for (const Burst& burst : bursts()) {
        const Result r = runBurst(helmPanel, burst, alive);
        if (!r.started) {
            std::printf("%-38s %9d  the program did not start\n", burst.name, burst.count);
            continue;
        }
        // The "> 300" text is fixed and has to follow kMaxWaitSeconds if that changes.
        std::printf("%-38s %9d %9.2f %12.0f %14.0f %16s %14.0f\n", burst.name, burst.count, r.sendSeconds,
                    r.aliveGapMs, r.statusGapMs,
                    r.regularAfterSeconds < 0 ? "> 300"
                                              : qPrintable(QString::number(r.regularAfterSeconds, 'f', 1)),
                    r.peakMiB);
        // A burst can take minutes, and output to a pipe or file would otherwise stay in the
        // buffer.
        std::fflush(stdout);
    }
    port0.stop();
}

} // namespace requestflood
