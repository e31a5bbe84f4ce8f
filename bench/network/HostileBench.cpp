/*
 * Loads the display's own interfaces in this process while other processes on a simulated boat
 * network misbehave, and prints a table of figures for each case. The alarm part runs this same
 * executable a second time as the sender and times the work in the thread that runs the event
 * loop. The HTTP parts build a fresh sandbox and server each, so one server is gone before the
 * next listens on port 80. The advert part uses real avahi processes and asks a separate node
 * process what it sees. A part whose setup fails prints one line and returns, and the next parts
 * still run.
 */
#include "HostileBench.h"

#include "AlarmMulticast.h"
#include "AppDatabase.h"
#include "BoatNamespace.h"
#include "BoatNetwork.h"
#include "DatabaseService.h"
#include "GuiProbe.h"
#include "MQTTMessages.h"
#include "MQTTMulticastPeers.h"
#include "PeerProcess.h"
#include "SandboxRoot.h"
#include "SlowHttpClients.h"
#include "TestNetworkHost.h"
#include "WebServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace hostile {

namespace {

constexpr int kFloodIds = 20;
// An IPv4 UDP datagram carries at most 65,507 bytes, so 65,000 commas leave 507 bytes for the rest
// of the JSON. A larger count or more fields can make the datagram too big to send.
constexpr int kFloodCodes = 65000;

// "VmRSS" or "VmHWM" of this process, in MiB.
double memoryMiB(const char* field) {
    // A line reads like "VmRSS:", a tab, then "204800 kB". Callers pass the name with its colon,
    // the 1 added to its length skips the tab, and 204800 / 1024 gives 200 MiB. An unreadable file
    // or an absent field gives 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Runs the event loop until `done` holds or `ms` passed; false on time-out.
bool runUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds whatever the
    // limit. Events are processed here because the awaited state may change only through them; the
    // short sleep keeps the loop from taking a whole core.
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// A peer's datagram with an alarm list of kFloodCodes empty codes, from `source`.
QByteArray floodDatagram(int id, const QString& source) {
    // The list is nothing but separators, so it costs its full length to parse and names no alarm
    // code.
    const QJsonObject alarms{
        {"AlarmList", QString(kFloodCodes, ',')}, {"Count", "255"}, {"Type", "Standard"}};
    return QJsonDocument(QJsonObject{{"Alarms", QJsonArray{alarms}},
                                     {"Device", "display"},
                                     {"IP", source},
                                     {"QuellmarkID", id},
                                     {"QuellmarkType", "gyro"},
                                     {"Source", "Quellmark"},
                                     {"SpecVersion", 1}})
        .toJson(QJsonDocument::Compact);
}

// Takes a copy, so sorting leaves the caller's order alone. For an even count it gives the upper
// of the two middle values: of 10 values, index 5, the sixth smallest.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// Runs in a process of its own, started by benchAlarmFlood, so building and sending the datagrams
// takes no time from the thread being measured.
int alarmSender(const QStringList& args) {
    const QString destination = args.value(0);
    const QString source = args.value(1);
    const double rate = args.value(2).toDouble();
    const double seconds = args.value(3).toDouble();
    // All datagrams are built before the clock starts, so that JSON work does not slow the sending
    // rate.
    std::vector<QByteArray> datagrams;
    for (int id = 1; id <= kFloodIds; ++id)
        datagrams.push_back(floodDatagram(id, source));
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(2154);
    ::inet_pton(AF_INET, destination.toLatin1().constData(), &to.sin_addr);
    QElapsedTimer clock;
    clock.start();
    int sent = 0;
    // Ids are used in turn: at 20 datagrams a second each of the 20 ids comes once a second, at
    // 200 ten times.
    for (; clock.elapsed() < seconds * 1000; ++sent) {
        const QByteArray& datagram = datagrams[size_t(sent % kFloodIds)];
        ::sendto(fd, datagram.constData(), size_t(datagram.size()), 0, reinterpret_cast<sockaddr*>(&to),
                 sizeof to);
        // The due time counts from the start, not from the last send, so delays do not add up. At
        // a rate of 200 the first pause ends at 5 ms and the tenth at 50 ms; when sending is
        // behind, there is no pause until it has caught up.
        const qint64 due = qint64((sent + 1) * 1000 / rate);
        if (due > clock.elapsed())
            QThread::msleep(ulong(due - clock.elapsed()));
    }
    ::close(fd);
    // Standard output holds this number alone, because benchAlarmFlood reads it for its "sent"
    // column.
    std::printf("%d\n", sent);
    return 0;
}

void benchAlarmFlood(const QString& self, testsupport::BoatNamespace& boat) {
    if (!boat.routeMulticast()) {
        std::printf("alarm flood: no multicast route\n");
        return;
    }
    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    testsupport::TestNetworkHost host(&db);
    AlarmMulticast multicast(&host);
    host.setAlarmMulticast(&multicast);
    // Nothing is measured before the group is joined; the wait runs the event loop for up to 5 s.
    if (!runUntil([&multicast] { return multicast.isJoined(); }, 5000)) {
        std::printf("alarm flood: the multicast group was not joined\n");
        return;
    }
    // As the MQTT interface does every 5 s: the alarm message built and written out.
    const MQTTMulticastPeers peers(multicast);
    // The timer's lambda writes these two by reference, and the loop over the rates resets them,
    // so each row shows its own maximum.
    int largest = 0;
    double slowestMs = 0;
    QTimer alarmTimer;
    QObject::connect(&alarmTimer, &QTimer::timeout, [&] {
        QElapsedTimer clock;
        clock.start();
        // This runs in the thread that GuiProbe watches, so a slow build shows up in the "GUI late
        // ms" column as well as in its own. The time covers both collecting the message and
        // turning it into text.
        const QByteArray text = QJsonDocument(mqtt::alarmMessage(db, &peers)).toJson(QJsonDocument::Compact);
        slowestMs = std::max(slowestMs, clock.nsecsElapsed() / 1e6);
        largest = std::max(largest, int(text.size()));
    });
    alarmTimer.start(5000);

    // What reading one such datagram costs (parse, checks, the peer's entry), wherever it is read.
    const QByteArray one = floodDatagram(1, boat.boatAddress());
    const QHostAddress source(boat.boatAddress());
    QElapsedTimer readClock;
    readClock.start();
    constexpr int reads = 100;
    // The datagram is handed over directly, without a socket, so the average holds the reading
    // alone. It also means that id 1 has been received before the flood starts.
    for (int i = 0; i < reads; ++i)
        multicast.receive(one, source);
    const double readMs = readClock.nsecsElapsed() / 1e6 / reads;

    std::printf("\nAlarm datagrams of %d empty codes under %d gyro ids (%d bytes each, %.2f ms to read one), "
                "for 12 s from one host\n",
                kFloodCodes, kFloodIds, int(one.size()), readMs);
    std::printf("%12s %10s %12s %16s %17s %18s %11s\n", "datagrams/s", "sent", "GUI late ms",
                "alarm message B", "message build ms", "memory growth MiB", "peer total");
    // Taken after the reads above, so what they left in memory is part of the baseline. The rows
    // subtract it from VmHWM, the peak over the life of the process, so the second row can't be
    // below the first.
    const double rssBefore = memoryMiB("VmRSS:");
    for (const char* rate : {"20", "200"}) {
        largest = 0;
        slowestMs = 0;
        double worstGui = 0;
        // The sender runs for 12 s while this thread's event loop keeps going, which is what lets
        // the 5 s alarm timer fire about twice in each row.
        const QByteArray out = runWithLoop(
            boat.boatCommand(self, {"alarm-sender", boat.displayAddress(), boat.boatAddress(), rate, "12"}),
            &worstGui);
        std::printf("%12s %10s %12.1f %16d %17.1f %18.1f %11d\n", rate,
                    out.trimmed().split(' ').value(0).constData(), worstGui, largest, slowestMs,
                    memoryMiB("VmHWM:") - rssBefore, int(multicast.getTotalQuellmarkAlarms()));
    }
}

namespace {

void benchSlowClientsFromOneHost(testsupport::BoatNamespace& boat) {
    // Declared before the server, so the sandbox is still there when the server is destroyed.
    testsupport::SandboxRoot root;
    WebServer server;
    server.start();
    // The normal client needs an address of its own, so that a limit counted by address would not
    // treat it as one of the slow connections. Curl is bound to it with --interface below.
    if (!boat.addBoatAddress(QStringLiteral("10.77.0.3"))) {
        std::printf("slow clients: no second boat address\n");
        return;
    }
    QElapsedTimer sinceStart;
    // Started before the slow connections are opened, so the time they last includes opening them.
    sinceStart.start();
    testsupport::SlowHttpClients slow(boat, {"--count", "100", "--interval", "5"});
    slow.ready(60000);

    double worstGui = 0;
    QElapsedTimer clock;
    clock.start();
    // The page itself is dropped, so the output is the status code alone. Curl gives up after 25 s
    // and then prints 000, which the table shows as timed out.
    const QByteArray answer = runWithLoop(
        boat.boatCommand("curl", {"-s", "-o", "/dev/null", "-m", "25", "-w", "%{http_code}", "--interface",
                                  "10.77.0.3", "http://" + boat.displayAddress() + "/index.html"}),
        &worstGui);
    const double answeredMs = clock.nsecsElapsed() / 1e6;
    // The 40 s count from the end of the curl run, not from the start of the connections. On a
    // time-out the table prints the "still open" text in place of the measured time.
    const bool allEnded = slow.skipTo(testsupport::lineContaining("closed 100"), 40000).has_value();
    const double endedS = sinceStart.nsecsElapsed() / 1e9;

    std::printf("\nHTTP: 100 connections from one host, a header line every 5 s each, and a normal client at "
                "another address\n");
    std::printf("%16s %14s %24s %14s\n", "normal answer", "after ms", "slow connections last s",
                "GUI late ms");
    std::printf("%16s %14.0f %24s %14.2f\n", answer == "000" ? "none (timed out)" : answer.constData(),
                answeredMs, allEnded ? qPrintable(QString::number(endedS, 'f', 1)) : "> 40 (still open)",
                worstGui);
}

// The time from connecting to `address` port 80 to the end of the answer of a request sent `delayMs`
// after connecting, in ms; negative when no answer came.
double delayedRequestMs(const QString& address, int delayMs) {
    // The clock starts before connecting and covers the pause too, so with a delay of 300 ms a
    // result is at least about 300. To get the server's share, subtract the delay.
    QElapsedTimer clock;
    clock.start();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Both limits keep a server that does not respond from blocking the bench for good. On Linux
    // the send limit bounds connect as well; the receive limit applies to each recv call, not to
    // the whole answer.
    const timeval timeout{25, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(80);
    ::inet_pton(AF_INET, address.toLatin1().constData(), &server.sin_addr);
    QByteArray answer;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0) {
        QThread::msleep(ulong(delayMs));
        // "Connection: close" makes the server end the connection after its answer, which ends the
        // recv loop below. MSG_NOSIGNAL matters if the server has closed the connection during the
        // pause: the send then fails instead of ending this process with SIGPIPE.
        const QByteArray request = "GET /index.html HTTP/1.1\r\nHost: display\r\nConnection: close\r\n\r\n";
        ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
        char buffer[4096];
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, int(n));
    }
    ::close(fd);
    // Any status other than 200 counts as no answer, as does a failed connection.
    return answer.startsWith("HTTP/1.1 200 ") ? clock.nsecsElapsed() / 1e6 : -1;
}

// CPU time of this process (every thread, the web server's among them), in seconds.
double cpuSeconds() {
    // User and system time are added. The slow clients are separate processes and are not in this
    // figure, but the normal client's own work is.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void benchSlowClientsFromSeveralHosts(testsupport::BoatNamespace& boat) {
    testsupport::SandboxRoot root;
    WebServer server;
    server.start();
    const QStringList from = testsupport::SlowHttpClients::sources(boat, 20, 24);
    if (from.isEmpty()) {
        std::printf("slow clients from several hosts: no boat addresses\n");
        return;
    }
    // One tool for each host, so that each reopens its connections as fast as it can.
    std::vector<std::unique_ptr<testsupport::SlowHttpClients>> slow;
    // The list is used two entries at a time, one pair for each tool, so ten entries make five
    // tools. The bound leaves out an unpaired last entry.
    for (int i = 0; i + 1 < from.size(); i += 2) {
        slow.push_back(std::make_unique<testsupport::SlowHttpClients>(
            boat, QStringList{"--count", "32", "--interval", "5", "--reconnect"} + from.mid(i, 2)));
        // Each tool is waited for before the next one starts, so the load is in place when
        // measuring begins.
        slow.back()->ready(60000);
    }
    const auto closed = [&slow] {
        int sum = 0;
        for (const auto& tool : slow)
            sum += tool->closed();
        return sum;
    };

    constexpr int requests = 10;
    std::printf("\nHTTP: 5 hosts with 32 slow connections each (a header line every 5 s, opened again when "
                "ended), and a normal client at the display's address that sends its request a while after "
                "it connects, %d times in turn for each while\n",
                requests);
    std::printf("%10s %10s %20s %17s\n", "while ms", "answered", "median answer ms", "max answer ms");
    // The tools have been counting since they started, so the earlier total is subtracted to keep
    // the connections ended during the set-up out of the rate.
    const int closedBefore = closed();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    for (const int delayMs : {0, 20, 100, 300}) {
        std::vector<double> answerMs;
        // The requests run one after another and block this thread. The pauses alone take 10 × (0
        // + 20 + 100 + 300) ms, or 4.2 s, which is the least time the slow connections are
        // observed for.
        for (int i = 0; i < requests; ++i)
            if (const double ms = delayedRequestMs(boat.displayAddress(), delayMs); ms >= 0)
                answerMs.push_back(ms);
        // Unanswered requests are missing from the median and the maximum, so read those beside
        // the "answered" column. With none answered both show "-".
        std::printf("%10d %10s %20s %17s\n", delayMs,
                    qPrintable(QStringLiteral("%1 of %2").arg(answerMs.size()).arg(requests)),
                    answerMs.empty() ? "-" : qPrintable(QString::number(median(answerMs), 'f', 0)),
                    answerMs.empty() ? "-"
                                     : qPrintable(QString::number(
                                           *std::max_element(answerMs.begin(), answerMs.end()), 'f', 0)));
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    // CPU time over elapsed time gives the share of one core: 3 s in 6 s is 50 %. With several
    // threads it can pass 100 %.
    const double cpu = cpuSeconds() - cpuBefore;
    const int ended = closed() - closedBefore;
    std::printf(
        "meanwhile, over %.1f s: %d slow connections ended (%.0f a second), the display's CPU %.0f %% "
        "of a core\n",
        seconds, ended, ended / seconds, 100 * cpu / seconds);
}

void benchStopBesideSilentClients(testsupport::BoatNamespace& boat) {
    testsupport::SandboxRoot root;
    // Held by pointer so that the stop can be timed on its own while the clients, which live to
    // the end of the function, are still connected.
    auto server = std::make_unique<WebServer>();
    server->start();
    const QStringList from = testsupport::SlowHttpClients::sources(boat, 30, 33);
    if (from.isEmpty()) {
        std::printf("stop beside silent clients: no boat addresses\n");
        return;
    }
    // 25 connections from each of 4 addresses make the 100. With an interval of an hour, no
    // further header line is due during the measurement.
    testsupport::SlowHttpClients silent(boat, QStringList{"--count", "25", "--interval", "3600"} + from);
    silent.ready(60000);
    // Connections still in the listen queue would not be ones the server has to end, so the queue
    // is given up to 30 s to empty. The stop is timed even if it does not.
    runUntil([] { return testsupport::waitingToBeAccepted(80) == 0; }, 30000);

    QElapsedTimer clock;
    clock.start();
    server.reset();
    const double stopS = clock.nsecsElapsed() / 1e9;

    std::printf(
        "\nHTTP: stopping the server beside 100 connections from 4 hosts that sent a request line and "
        "then nothing\n");
    std::printf("%10s\n%10.3f\n", "stop s", stopS);
}

} // namespace

void benchSlowClients(testsupport::BoatNamespace& boat) {
    benchSlowClientsFromOneHost(boat);
    benchSlowClientsFromSeveralHosts(boat);
    benchStopBesideSilentClients(boat);
}

namespace {

// A network-node in host "d1", asked for its DNS-SD peers.
class Node : public testsupport::PeerProcess {
public:
    Node(const testsupport::BoatNetwork& net, const QString& host)
        : PeerProcess(net.program(), net.arguments(host, {NETWORK_NODE_PATH})) {}
    bool ready() { return waitStarted() && skipTo(testsupport::lineContaining("ready"), 30000).has_value(); }
    // Asks anew on each call. The 8 characters of "adverts " are cut off and the rest is read as a
    // JSON array. No reply within 5 s counts as not listed, so the caller simply asks again.
    bool lists(int instance) {
        send("adverts");
        const auto line = skipTo([](const QString& l) { return l.startsWith("adverts "); }, 5000);
        if (!line)
            return false;
        for (const QJsonValue& advert : QJsonDocument::fromJson(line->mid(8).toUtf8()).array())
            if (advert.toObject()["instance"].toInt() == instance)
                return true;
        return false;
    }
};

// Publishes an advert in `host` until destroyed.
class Publisher {
public:
    Publisher(const testsupport::BoatNetwork& net, const QString& host, const QStringList& args) {
        m_process.start(net.program(), net.arguments(host, QStringList{"avahi-publish-service"} + args));
    }
    // SIGTERM lets the tool withdraw its advert. If it is still running after 3 s it is killed,
    // and the last wait lets the process end before its QProcess is destroyed.
    ~Publisher() {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }

private:
    QProcess m_process;
};

// How long a new advert of "peer" takes to show in the node's list, `rounds` times.
std::vector<double> appearances(const testsupport::BoatNetwork& net, Node& node, int rounds,
                                int firstInstance) {
    std::vector<double> seconds;
    for (int round = 0; round < rounds; ++round) {
        // Each round has its own number, so an advert left over from an earlier round can't be
        // taken for the new one. The two calls use 10 to 14 and 20 to 24, and the ghosts use 99.
        const int instance = firstInstance + round;
        QElapsedTimer clock;
        clock.start();
        Publisher peer(net, "peer",
                       {QStringLiteral("peer %1").arg(instance), "_quellmark-gyro-mqtt._tcp", "9001",
                        QStringLiteral("instance=%1").arg(instance)});
        // The time includes starting the publisher, and the list is asked for about every 100 ms,
        // which limits the precision. A peer that has not shown after 40 s is recorded with the
        // time waited, not dropped, so there is a value for every round.
        while (!node.lists(instance) && clock.elapsed() < 40000)
            QThread::msleep(100);
        seconds.push_back(clock.nsecsElapsed() / 1e9);
    }
    return seconds;
}

} // namespace

void benchAdverts() {
    testsupport::SandboxRoot root;
    testsupport::BoatNetwork net;
    // The order matters: the conditions are tried from left to right, and a host must exist before
    // its avahi daemon is started.
    if (!net.isValid() || !net.addHost("d1", "10.77.0.2") || !net.addHost("peer", "10.77.0.5") ||
        !net.addHost("rogue", "10.77.0.9") || !net.startAvahi("d1") || !net.startAvahi("peer") ||
        !net.startAvahi("rogue")) {
        std::printf("adverts: no boat network\n");
        return;
    }
    Node node(net, "d1");
    if (!node.ready()) {
        std::printf("adverts: the network node did not start\n");
        return;
    }
    constexpr int rounds = 5;
    // The undisturbed rounds come first, because the ghosts stay published until the function
    // ends.
    const std::vector<double> quiet = appearances(net, node, rounds, 10);
    std::vector<std::unique_ptr<Publisher>> ghosts;
    for (int i = 0; i < 45; ++i)
        ghosts.push_back(std::make_unique<Publisher>(
            net, "rogue",
            QStringList{"-H", QStringLiteral("ghost%1.local").arg(i), QStringLiteral("ghost %1").arg(i),
                        "_quellmark-gyro-mqtt._tcp", "9001", "instance=99"}));
    // Gives the 45 publishers time to start and announce themselves, so that the first round
    // already runs beside them.
    QThread::sleep(3);
    const std::vector<double> hostile = appearances(net, node, rounds, 20);

    std::printf("\nDNS-SD: a new peer's advert until it shows in a display's peer list (%d rounds each)\n",
                rounds);
    std::printf("%-34s %10s %10s\n", "", "median s", "max s");
    std::printf("%-34s %10.1f %10.1f\n", "no other adverts", median(quiet),
                *std::max_element(quiet.begin(), quiet.end()));
    std::printf("%-34s %10.1f %10.1f\n", "45 adverts that never resolve", median(hostile),
                *std::max_element(hostile.begin(), hostile.end()));
}

} // namespace hostile
