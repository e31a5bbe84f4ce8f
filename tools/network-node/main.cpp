// network-node: a display's network interfaces (alarm multicast, web server, MFD announcer, DNS-SD: what
// DisplayNetworkInterfaces builds) over a data model of its own, for tests and for trying a boat network by
// hand. Its usage below (network-node --help) gives its options and the commands it reads.

#include "AlarmMulticast.h"
#include "AppDatabase.h"
#include "DatabaseService.h"
#include "DisplayNetworkInterfaces.h"
#include "ModbusInterface.h"
#include "StdinCommands.h"
#include "TestNetworkHost.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QThread>

#include <cstdio>

namespace {

constexpr const char* kUsage =
    "usage: network-node [--set KEY=VALUE]... [--modbus]\n"
    "\n"
    "A display's network interfaces (alarm multicast, web server, MFD announcer, DNS-SD) over a data\n"
    "model of its own, for tests and for trying a boat network by hand:\n"
    "  scripts/boat-net exec DIR NAME build/tools/network-node/network-node\n"
    "\n"
    "  --set KEY=VALUE  a store item the interfaces read once (gyro id, interface version), set before them\n"
    "  --modbus         also run the Modbus alarm server (port 502) with the peers of the alarm multicast\n"
    "\n"
    "Commands (stdin, one per line):    Output (stdout, one line each):\n"
    "  set <store key> <value>            set <key> ok|unknown\n"
    "  alarms [code...]                   alarms <count>       (the gyro's active alarms, at most 5)\n"
    "  peers                              peers <JSON array of {id, ip, alarmList, count}>\n"
    "  devices                            devices <JSON array of {specVersion, device, type, ip}>\n"
    "  tavo                               tavo <URL>           (empty when none)\n"
    "  adverts                            adverts <JSON array of {address, port, instance, hostName}>\n"
    "  advert start | advert stop         advert <start|stop>  (the gyro MQTT advert)\n"
    "  requests                           requests <JSON array of the requests passed on, oldest first>\n"
    "  quit\n"
    "and, unprompted: \"ready\" once the interfaces run.\n";

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString compact(const QJsonArray& array) {
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The node: a data model over a store of its own, the recording host and the interfaces built for it.
struct Node {
    VUZO::DatabaseService store;
    AppDatabase database{nullptr, &store};
    testsupport::TestNetworkHost host{&database};
    std::unique_ptr<DisplayNetworkInterfaces> interfaces;

    void start() {
        interfaces = std::make_unique<DisplayNetworkInterfaces>(&host);
        host.setAlarmMulticast(interfaces->alarmMulticast());
    }
    AppDatabase* getDatabase() { return &database; }
    AlarmMulticast* getAlarmMulticast() { return interfaces->alarmMulticast(); }
};

bool setItem(Node& host, const QString& key, const QString& value) {
    QVariant current;
    if (!host.getDatabase()->getItemAsVariant(key, current))
        return false;
    QVariant converted(value);
    if (current.type() != QVariant::String)
        converted = value.toLongLong();
    return host.getDatabase()->setItemFromVariant(key, converted);
}

void command(Node& host, const QString& line) {
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    const QString& verb = words.first();
    AlarmMulticast* multicast = host.getAlarmMulticast();
    if (verb == QLatin1String("quit")) {
        QCoreApplication::quit();
    } else if (verb == QLatin1String("set") && words.size() >= 3) {
        const bool ok = setItem(host, words[1], words.mid(2).join(QLatin1Char(' ')));
        say(QStringLiteral("set %1 %2").arg(words[1], ok ? QStringLiteral("ok") : QStringLiteral("unknown")));
    } else if (verb == QLatin1String("alarms")) {
        unsigned codes[AppDatabase::MAX_ACTIVE_ALARMS] = {};
        const int count = qMin(int(words.size()) - 1, AppDatabase::MAX_ACTIVE_ALARMS);
        for (int i = 0; i < count; ++i)
            codes[i] = words[i + 1].toUInt();
        host.getDatabase()->setActiveAlarms(unsigned(count), codes[0], codes[1], codes[2], codes[3],
                                            codes[4]);
        say(QStringLiteral("alarms %1").arg(count));
    } else if (verb == QLatin1String("peers")) {
        QList<AlarmMulticast::ALARMING_QUELLMARK_T> peers;
        multicast->getAlarmingQuellmarks(peers);
        QJsonArray array;
        for (const auto& peer : peers)
            array.append(QJsonObject{
                {"id", peer.id}, {"ip", peer.ip}, {"alarmList", peer.alarmList}, {"count", peer.count}});
        say(QStringLiteral("peers ") + compact(array));
    } else if (verb == QLatin1String("devices")) {
        std::vector<DeviceInstance> devices;
        multicast->getIncompatibleDevices(devices);
        QJsonArray array;
        for (const auto& device : devices)
            array.append(QJsonObject{{"specVersion", device.specVersion},
                                     {"device", QString::fromStdString(device.device)},
                                     {"type", QString::fromStdString(device.type)},
                                     {"ip", QString::fromStdString(device.ip)}});
        say(QStringLiteral("devices ") + compact(array));
    } else if (verb == QLatin1String("tavo")) {
        QString url;
        multicast->getTavoUrl(url);
        say(QStringLiteral("tavo ") + url);
    } else if (verb == QLatin1String("adverts")) {
        QList<AppDatabase::QUELLMARK_ADVERTS_T> adverts;
        {
            QMutexLocker lock(host.getDatabase()->getAdvertsMutex());
            host.getDatabase()->getQuellmarkAdverts(adverts);
        }
        QJsonArray array;
        for (const auto& advert : adverts)
            array.append(QJsonObject{{"address", advert.address},
                                     {"port", advert.port},
                                     {"instance", advert.instance},
                                     {"hostName", advert.hostName}});
        say(QStringLiteral("adverts ") + compact(array));
    } else if (verb == QLatin1String("advert") && words.size() == 2) {
        if (words[1] == QLatin1String("start"))
            host.interfaces->startAvahiAdverts();
        else
            host.interfaces->stopAvahiAdverts();
        say(QStringLiteral("advert ") + words[1]);
    } else if (verb == QLatin1String("requests")) {
        say(QStringLiteral("requests ") + compact(QJsonArray::fromStringList(host.host.requests())));
    } else {
        say(QStringLiteral("unknown command: ") + line);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("-h")) || args.contains(QStringLiteral("--help"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    QStringList settings;
    bool withModbus = false;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--modbus")) {
            withModbus = true;
        } else if (args[i] == QLatin1String("--set") && i + 1 < args.size() && args[i + 1].contains('=')) {
            settings << args[++i];
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    Node host;
    for (const QString& setting : settings) {
        const int equals = setting.indexOf(QLatin1Char('='));
        if (!setItem(host, setting.left(equals), setting.mid(equals + 1))) {
            std::fprintf(stderr, "network-node: cannot set %s\n", qPrintable(setting));
            return 2;
        }
    }
    host.start();

    QThread modbusThread;
    std::unique_ptr<ModbusInterface> modbus;
    if (withModbus) {
        modbus = std::make_unique<ModbusInterface>(host.getDatabase(),
                                                   ModbusInterface::peersHeardBy(host.getAlarmMulticast()));
        modbus->moveToThread(&modbusThread);
        QObject::connect(&modbusThread, &QThread::started, modbus.get(), &ModbusInterface::process);
        modbusThread.start();
    }

    toolsupport::StdinCommands input([&host](const QString& line) { command(host, line); });
    say(QStringLiteral("ready"));
    const int status = app.exec();
    if (modbus) {
        modbus->stopModbus();
        modbusThread.quit();
        modbusThread.wait();
    }
    return status;
}
