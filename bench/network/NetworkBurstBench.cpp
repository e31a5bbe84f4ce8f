/*
 * Measures how the HelmPanel program copes with a rapid series of contradictory network requests,
 * by running it as a separate process on a fresh sandbox for each burst. An MQTT client sends the
 * requests and then a temperature-unit change, whose arrival in the settings file shows how long
 * later work is held up. The program is then ended, its command log and stored settings are read,
 * and it is started again on the same sandbox to see whether its network file fits what was
 * stored. These waits block without an event loop, so client callbacks are connected directly.
 */
#include "NetworkBurstBench.h"

#include "BenchClient.h"
#include "SandboxRoot.h"

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <chrono>
#include <cstdio>

namespace networkburst {

namespace {

using Clock = std::chrono::steady_clock;
using benchclient::Client;
using benchclient::startOffscreen;
using benchclient::waitFor;

constexpr double kSettleSeconds = 3;   // from the burst's last message to SIGTERM
constexpr double kEndWaitSeconds = 60; // then the program is killed
// The function seconds() prints "> 60" for a missing value, so this and kEndWaitSeconds must stay
// at 60 or that text must change with them.
constexpr double kUnitWaitSeconds = 60;

const QString kNetworkTopic = QStringLiteral("quellmark/netconfig");
const QString kGlobalTopic = QStringLiteral("quellmark/request/global");

struct Burst {
    int count;
    int perSecond; ///< 0: as fast as the client publishes
};

struct Result {
    bool started = false;
    // This and the reboots count the commands logged after the start-up, so the program's normal
    // start is not in them.
    int networkStarts = 0;
    int reboots = 0;
    double unitSeconds = -1; ///< negative: not on the disk within the wait
    double endSeconds = -1;  ///< negative: killed
    QString stored;          ///< "id/mode" as the settings file holds them
    bool modeAgrees = false;
    // Stays false as well when the second start fails or the network file can't be read.
    bool nextStartAgrees = false;
};

double secondsSince(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

QString settingsPath(const testsupport::SandboxRoot& root) {
    return root.devicePath(QStringLiteral("/app/data/config/settings.HelmPanel"));
}

QVariant storedSetting(const testsupport::SandboxRoot& root, const char* key) {
    // A new QSettings is made on each call, so that a polling caller sees what the other process
    // has written since. An absent key reads as false, 0 or empty text.
    return QSettings(settingsPath(root), QSettings::IniFormat).value(QStringLiteral("Settings/") + key);
}

// Starts the program on the sandbox and waits for its status messages.
bool startProgram(QProcess& program, const QString& helmPanel) {
    startOffscreen(program, helmPanel);
    // Declared before the watcher, whose destructor stops the service, so the callback's counter
    // outlives it.
    int statuses = 0;
    // The topic names the gyro instance, which a burst changes.
    Client watcher("bench-status", QStringLiteral("quellmark/status/+"));
    QObject::connect(
        &watcher.service(), &VUZO::MQTTService::onMessage, &watcher.service(), [&statuses] { ++statuses; },
        Qt::DirectConnection);
    // The ninth status message marks the program as running; the limit for it is 120 s.
    return program.waitForStarted(30000) && waitFor([&statuses] { return statuses > 8; }, 120);
}

// SIGTERM, then the seconds until the program ended; negative when it had to be killed.
double endProgram(QProcess& program, const testsupport::SandboxRoot& root) {
    const Clock::time_point signalled = Clock::now();
    program.terminate();
    double seconds = -1;
    if (program.waitForFinished(int(kEndWaitSeconds * 1000)))
        seconds = secondsSince(signalled);
    else {
        program.kill();
        program.waitForFinished(10000);
    }
    // The broker is stopped through its own script even when the program was killed, so that it is
    // not left on the port for the next start.
    QProcess::execute(root.devicePath(QStringLiteral("/etc/sdkqservices/mosquitto")),
                      {QStringLiteral("stop")});
    return seconds;
}

Result runBurst(const QString& helmPanel, const Burst& burst) {
    testsupport::SandboxRoot root; // a fresh device
    Result result;
    QProcess program;
    result.started = startProgram(program, helmPanel);
    // Marks where the start-up's commands end in the log; everything after this index is counted
    // for the burst.
    const int startup = root.commandLog().size();
    if (result.started) {
        Client sender("bench-burst");
        result.started = waitFor([&sender] { return sender.service().isConnected(); }, 30);
        if (result.started) {
            QThread::sleep(2); // past the start-up's own saves
            // Read after the pause, since the unit request is recognised by this value turning
            // into its opposite.
            const bool celsius = storedSetting(root, "isCelsius").toBool();
            // Even steps ask for instance 1 and odd ones for 2. Both bursts have an even count, so
            // the last request is for 2.
            for (int i = 0; i < burst.count; ++i) {
                sender.service().publish(
                    nullptr, kNetworkTopic,
                    QByteArray(R"({"mfd":"SIMRAD","quellmark_instance":)") + (i % 2 ? "2}" : "1}"), 0, false);
                // At 100 a second the pause is 10,000 µs, so 600 requests take at least 6 s.
                if (burst.perSecond > 0)
                    QThread::usleep(static_cast<unsigned long>(1000000 / burst.perSecond));
            }
            const Clock::time_point sent = Clock::now();
            sender.service().publish(nullptr, kGlobalTopic, R"({"temp_unit_change":1})", 0, false);
            if (waitFor([&root, celsius] { return storedSetting(root, "isCelsius").toBool() != celsius; },
                        kUnitWaitSeconds))
                result.unitSeconds = secondsSince(sent);
            // Waits for what is left of the 3 s: if the unit was stored after 1.2 s, another 1.8
            // s. Without the max, a longer wait would give a negative number, which must not be
            // converted to unsigned.
            QThread::usleep(
                static_cast<unsigned long>(std::max(0.0, kSettleSeconds - secondsSince(sent)) * 1000000));
        }
    }
    // The settings are read after the program has ended, so that anything it saves while closing
    // is included.
    result.endSeconds = endProgram(program, root);
    const QStringList commands = root.commandLog().mid(startup);
    // Whole log entries are compared, so the space after "reboot" is part of the match.
    result.networkStarts = commands.count(QStringLiteral("/etc/sdkqservices/network start"));
    result.reboots = commands.count(QStringLiteral("reboot "));
    const int id = storedSetting(root, "GyroscopeID").toInt();
    const int mode = storedSetting(root, "DHCPMode").toInt();
    result.stored =
        QStringLiteral("%1/%2 %3").arg(id).arg(mode).arg(storedSetting(root, "MFDProtocol").toString());
    // Id 2 with mode 1 agrees, id 2 with mode 0 differs, and id 0 needs mode 0.
    result.modeAgrees = mode == (id == 0 ? 0 : 1); // SIMRAD: quellmark_id_as_server=0

    // The reboot: a new start on the same device writes the network file for the stored mode.
    QProcess next;
    if (startProgram(next, helmPanel)) {
        QFile file(root.devicePath(QStringLiteral("/app/bin/netsettings.sh")));
        const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        result.nextStartAgrees =
            content.contains(mode == 0 ? R"(DHCPSERVER_ENABLED="Y")" : R"(NET_MODE="dhcp")");
    }
    endProgram(next, root);
    return result;
}

QString seconds(double value) {
    return value < 0 ? QStringLiteral("> 60") : QString::number(value, 'f', 2);
}

} // namespace

void benchNetworkBursts(const QString& helmPanel) {
    testsupport::TempCanBus bus;
    std::printf("\nAlternating SIMRAD network requests (instance 1, 2, ...), then a temperature-unit change; "
                "SIGTERM %.0f s after it (a fresh display, the HelmPanel program, each burst)\n",
                kSettleSeconds);
    std::printf("%-22s %8s %8s %12s %11s %16s %10s %12s\n", "requests", "starts", "reboots", "unit on disk s",
                "end after s", "stored id/mode", "rule", "next start");
    // The first burst tests sheer speed, the second a load that lasts for seconds.
    for (const Burst& burst : {Burst{100, 0}, Burst{600, 100}}) {
        const Result r = runBurst(helmPanel, burst);
        const QString name = burst.perSecond
                                 ? QStringLiteral("%1 at %2/s").arg(burst.count).arg(burst.perSecond)
                                 : QStringLiteral("%1 in one burst").arg(burst.count);
        if (!r.started) {
            std::printf("%-22s  the program did not start\n", qPrintable(name));
            continue;
        }
        std::printf("%-22s %8d %8d %12s %11s %16s %10s %12s\n", qPrintable(name), r.networkStarts, r.reboots,
                    qPrintable(seconds(r.unitSeconds)), qPrintable(seconds(r.endSeconds)),
                    qPrintable(r.stored), r.modeAgrees ? "agrees" : "DIFFERS",
                    r.nextStartAgrees ? "agrees" : "DIFFERS");
        // A burst can take minutes, so each row is written out at once even when the output goes
        // to a pipe or a file.
        std::fflush(stdout);
    }
}

} // namespace networkburst
