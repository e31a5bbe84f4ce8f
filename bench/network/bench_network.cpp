// Load on the display's network servers from the boat namespace, across a veth link:
//   modbus  libmodbus clients read registers 0 to 30 as fast as they can (1 and 4 connections);
//           requests per second and the latency of one read
//   web     ab fetches a 10 KiB file with 20 parallel clients, served from the memory cache and from
//           the file's descriptor; requests per second and the time per request
// Meanwhile a 5 ms timer in the main thread, which stands for the display's GUI thread, records how late
// it fires: the servers run in threads of their own and must not hold it up. Then what one broken or
// hostile device costs (HostileBench.h: alarms, slow, adverts), what a flood of MQTT requests costs
// the HelmPanel program (RequestFloodBench.h: requests) and what a burst of changing network requests does
// to it (NetworkBurstBench.h: netburst).
// Bounded: at most 20000 requests or 10 s per Modbus client, 20000 requests or 20 s per web run.
// Run inside a private network namespace as root: bench/network/run-network-bench.sh [build dir]

#include "AppDatabase.h"
#include "BoatNamespace.h"
#include "GuiProbe.h"
#include "HostileBench.h"
#include "ModbusInterface.h"
#include "ModbusRunner.h"
#include "NetworkBurstBench.h"
#include "RequestFloodBench.h"
#include "SandboxRoot.h"
#include "WebServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <modbus.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kModbusRequests = 20000;
constexpr double kModbusSeconds = 10;

// Client mode, run in the boat namespace: `connections` threads, each reading registers 0 to 30.
int modbusClient(const QString& address, int connections) {
    std::vector<std::vector<double>> latencies(static_cast<size_t>(connections));
    std::atomic<int> failures{0};
    QElapsedTimer clock;
    clock.start();
    std::vector<std::thread> threads;
    for (int c = 0; c < connections; ++c) {
        threads.emplace_back([&, c] {
            modbus_t* ctx = modbus_new_tcp(address.toLatin1().constData(), 502);
            modbus_set_response_timeout(ctx, 2, 0);
            if (modbus_connect(ctx) != 0) {
                ++failures;
                modbus_free(ctx);
                return;
            }
            uint16_t registers[31];
            QElapsedTimer own;
            own.start();
            for (int i = 0; i < kModbusRequests / connections && own.elapsed() < kModbusSeconds * 1000; ++i) {
                const qint64 start = own.nsecsElapsed();
                if (modbus_read_registers(ctx, 0, 31, registers) != 31)
                    ++failures;
                latencies[size_t(c)].push_back((own.nsecsElapsed() - start) / 1000.0);
            }
            modbus_close(ctx);
            modbus_free(ctx);
        });
    }
    for (auto& thread : threads)
        thread.join();
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::vector<double> all;
    for (const auto& list : latencies)
        all.insert(all.end(), list.begin(), list.end());
    std::sort(all.begin(), all.end());
    if (all.empty())
        return 1;
    const auto at = [&all](double q) { return all[std::min(all.size() - 1, size_t(q * all.size()))]; };
    std::printf("%zu %.3f %.1f %.1f %.1f %d\n", all.size(), seconds, at(0.5), at(0.99), all.back(),
                failures.load());
    return failures == 0 ? 0 : 1;
}

void benchModbus(const QString& self, testsupport::BoatNamespace& boat) {
    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    db.setActiveAlarms(2, 12, 27, 0, 0, 0);
    const QList<ModbusAlarmRegisters::PeerAlarms> peers{{2, "40,41", 2}, {3, "", 0}, {10, "7", 1}};
    ModbusRunner runner(std::make_unique<ModbusInterface>(&db, [peers] { return peers; }));
    runner.enable(1);
    for (int i = 0; i < 50; ++i) { // up to 5 s for the server to listen
        modbus_t* probe = modbus_new_tcp(boat.displayAddress().toLatin1().constData(), 502);
        const bool up = modbus_connect(probe) == 0;
        modbus_close(probe);
        modbus_free(probe);
        if (up)
            break;
        QThread::msleep(100);
    }
    std::printf("Modbus TCP, read of registers 0 to 30 from the boat namespace\n");
    std::printf("%-12s %10s %12s %12s %12s %12s %14s\n", "connections", "requests", "requests/s", "p50 us",
                "p99 us", "max us", "GUI late ms");
    for (int connections : {1, 4}) {
        double worstGui = 0;
        const QByteArray out = runWithLoop(
            boat.boatCommand(self, {"modbus-client", boat.displayAddress(), QString::number(connections)}),
            &worstGui);
        const QList<QByteArray> f = out.trimmed().split(' ');
        if (f.size() != 6) {
            std::printf("%-12d client failed\n", connections);
            continue;
        }
        std::printf("%-12d %10s %12.0f %12s %12s %12s %14.2f%s\n", connections, f[0].constData(),
                    f[0].toDouble() / f[1].toDouble(), f[2].constData(), f[3].constData(), f[4].constData(),
                    worstGui, f[5] == "0" ? "" : qPrintable("  (" + f[5] + " failed)"));
    }
}

void benchWeb(testsupport::BoatNamespace& boat) {
    testsupport::SandboxRoot root;
    QByteArray file(10 * 1024, 'x');
    root.writeFile("/app/www/ten.bin", file);
    std::printf("\nHTTP, GET of a 10 KiB file, 20 parallel clients (ab) from the boat namespace\n");
    std::printf("%-22s %10s %12s %16s %8s %14s\n", "served from", "requests", "requests/s", "ms per request",
                "failed", "GUI late ms");
    for (bool cached : {true, false}) {
        QSettings ini(root.devicePath("/etc/httpdconf.ini"), QSettings::IniFormat);
        ini.setValue("files/maxCachedFileSize", cached ? 65536 : 0);
        ini.sync();
        WebServer server;
        server.start();
        double worstGui = 0;
        const QByteArray out =
            runWithLoop(boat.boatCommand("ab", {"-q", "-t", "20", "-n", "20000", "-c", "20", "-s", "10",
                                                "http://" + boat.displayAddress() + "/ten.bin"}),
                        &worstGui);
        const auto field = [&out](const char* pattern) {
            const auto m = QRegularExpression(QLatin1String(pattern)).match(QString::fromLatin1(out));
            return m.hasMatch() ? m.captured(1) : QStringLiteral("?");
        };
        std::printf("%-22s %10s %12s %16s %8s %14.2f\n", cached ? "memory cache" : "file descriptor",
                    qPrintable(field("Complete requests:\\s+(\\d+)")),
                    qPrintable(field("Requests per second:\\s+([\\d.]+)")),
                    qPrintable(field("Time per request:\\s+([\\d.]+) \\[ms\\] \\(mean\\)")),
                    qPrintable(field("Failed requests:\\s+(\\d+)")), worstGui);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "modbus-client")
        return modbusClient(args[2], args[3].toInt());
    if (args.size() == 6 && args[1] == "alarm-sender")
        return hostile::alarmSender(args.mid(2));
    qSetMessagePattern("%{if-warning}%{message}%{endif}%{if-critical}%{message}%{endif}");
    testsupport::BoatNamespace boat;
    if (!boat.isValid()) {
        std::fprintf(stderr, "no boat namespace: run as root inside scripts/in-netns\n");
        return 1;
    }
    const QString what = args.value(1);
    if (what.isEmpty() || what == "modbus")
        benchModbus(app.applicationFilePath(), boat);
    if (what.isEmpty() || what == "web")
        benchWeb(boat);
    if (what.isEmpty() || what == "alarms")
        hostile::benchAlarmFlood(app.applicationFilePath(), boat);
    if (what.isEmpty() || what == "slow")
        hostile::benchSlowClients(boat);
    if (what.isEmpty() || what == "adverts")
        hostile::benchAdverts();
    if (what.isEmpty() || what == "requests")
        requestflood::benchRequestFloods(QStringLiteral(HELMPANEL_PATH));
    if (what.isEmpty() || what == "netburst")
        networkburst::benchNetworkBursts(QStringLiteral(HELMPANEL_PATH));
    return 0;
}
