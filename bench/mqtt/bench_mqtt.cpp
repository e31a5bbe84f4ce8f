// Building and publishing the display's two frequent MQTT messages, status (4 a second, about 70 store
// reads) and roll (10 a second), from a data model filled as a running gyro with every conditional
// status member present, to a real broker on loopback. Prints nanoseconds and bytes per message; under
// callgrind (run-callgrind.sh) the instructions of publishOne() count one message each.
//
//   bench_mqtt [messages] [status|roll]     run inside the private network namespace (scripts/in-netns)

#include "AppDatabase.h"
#include "DatabaseService.h"
#include "MQTTMessages.h"
#include "MQTTService.h"
#include "MQTTStatusMessage.h"
#include "MosquittoBroker.h"
#include "TestNetworkHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

enum class Kind { Status, Roll };

void fillAsRunningGyro(AppDatabase& db) {
    db.setGyroModel(AppDatabase::GYROMODEL_T::ModelWithLeds);
    db.setGyroModelString(QString::fromLatin1("X40\0\0\0", 6));
    db.setGyroSerial(QStringLiteral("192-1234"));
    db.setGyroVersion(0x0A09);
    db.setGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOn);
    db.setGyroMotorSpeed(9500);
    db.setGyroMotorCurrent(12.5f);
    db.setBoatRollAngle(3.36);
    db.setGyroAngle(6.2f);
    db.setBatterySourceAddress(12);
    db.setGyroIsOverrideAvailable(true);
    db.setFx1Version(QStringLiteral("1.4"));
    db.setServiceToolSupported(true);
    db.setServiceToolPresent(true);
    db.setGlycolTempPresent(true);
    db.setGlycolTemperature(31.5f);
    db.setGyroDriveTemperature(45);
    db.setGyroHistoryFaultCount(3);
}

} // namespace

/// One message built and handed to the client; not inlined, so callgrind can count it.
__attribute__((noinline)) void publishOne(Kind kind, AppDatabase& db, NetworkHost& host,
                                          VUZO::MQTTService& client, qint64& bytes) {
    const QByteArray payload = kind == Kind::Status ? mqtt::statusMessage(db, host) : mqtt::rollMessage(db);
    bytes += payload.size();
    client.publish(nullptr,
                   kind == Kind::Status ? QStringLiteral("quellmark/status/1")
                                        : QStringLiteral("quellmark/roll/1"),
                   payload, 0, false);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int messages = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();

    testsupport::MosquittoBroker broker;
    if (!broker.start()) {
        std::fprintf(stderr, "bench_mqtt: no broker (run inside scripts/in-netns)\n");
        return 1;
    }
    VUZO::DatabaseService store;
    AppDatabase db(nullptr, &store);
    testsupport::TestNetworkHost host(&db);
    host.hasLeds = true;
    fillAsRunningGyro(db);

    VUZO::MQTTService client(nullptr, QString(), true);
    client.start();
    if (!client.connect(QStringLiteral("127.0.0.1"), broker.port(), 60)) {
        std::fprintf(stderr, "bench_mqtt: cannot connect\n");
        return 1;
    }
    QElapsedTimer connecting;
    connecting.start();
    while (!client.isConnected() && connecting.elapsed() < 5000)
        QThread::msleep(10);

    for (const Kind kind : {Kind::Status, Kind::Roll}) {
        if (!only.isEmpty() && only != (kind == Kind::Status ? "status" : "roll"))
            continue;
        qint64 bytes = 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < messages; ++i) {
            publishOne(kind, db, host, client, bytes);
            if (i % 100 == 99) // let the client's thread write them out, as the timers would
                QThread::usleep(200);
        }
        const double ns = double(timer.nsecsElapsed()) / messages;
        const double perSecond = kind == Kind::Status ? 4 : 10;
        std::printf("%-6s %8.1f us/message  %5lld bytes  at %2.0f/s: %.3f %% of one core (GUI thread)\n",
                    kind == Kind::Status ? "status" : "roll", ns / 1000, bytes / messages, perSecond,
                    ns * perSecond / 1e7);
    }
    client.stop();
    return 0;
}
