#include "ModbusInterface.h"

#include "AlarmMulticast.h"
#include "AppDatabase.h"
#include "HostAddresses.h"

#include <QDebug>

#include <algorithm>
#include <cstdint>

#include <sys/eventfd.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// What keeps the server from listening: said when it changes, and once a minute while it lasts.
class RetryLog {
public:
    void note(const QString& problem) {
        const auto now = Clock::now();
        if (problem == m_last && now - m_when < std::chrono::minutes(1))
            return;
        m_last = problem;
        m_when = now;
        qWarning("ModbusInterface - initModbusConnection: %s; trying again every second",
                 qPrintable(problem));
    }
    void clear() { m_last.clear(); }

private:
    QString m_last;
    Clock::time_point m_when;
};

// Listens on `address` (the own address of this moment); the address listened on, empty for none.
QString listenOn(ModbusServer& server, const QString& address, const QString& boundAddress, RetryLog& log) {
    if (address.isEmpty()) {
        if (server.isListening())
            qInfo("ModbusInterface - the display's address %s is gone", qPrintable(boundAddress));
        server.closeListener();
        log.note(QStringLiteral("no IPv4 address yet"));
        return {};
    }
    QString error;
    if (!server.listen(address, ModbusServer::PORT, error)) {
        log.note(QStringLiteral("%1 on %2 port %3").arg(error, address).arg(ModbusServer::PORT));
        return {};
    }
    log.clear();
    qInfo("ModbusInterface - listening on %s port %u", qPrintable(address), unsigned(ModbusServer::PORT));
    return address;
}

} // namespace

ModbusInterface::PeerSource ModbusInterface::peersHeardBy(AlarmMulticast* multicast) {
    if (!multicast)
        return {};
    return [multicast] {
        QList<AlarmMulticast::ALARMING_QUELLMARK_T> heard;
        multicast->getAlarmingQuellmarks(heard);
        QList<ModbusAlarmRegisters::PeerAlarms> peers;
        for (const auto& peer : heard)
            peers.append({peer.id, peer.alarmList, peer.count});
        return peers;
    };
}

ModbusInterface::ModbusInterface(AppDatabase* database, PeerSource peers, Options options, QObject* parent)
    : ModbusWorker(parent), m_database(database), m_peers(std::move(peers)), m_options(options),
      m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (!m_wake.isValid())
        qWarning("ModbusInterface - no eventfd; a stop is noticed within %lld ms",
                 static_cast<long long>(m_options.retryInterval.count()));
}

void ModbusInterface::stopModbus() {
    m_stopRequested = true;
    const uint64_t one = 1;
    if (m_wake.isValid()) [[maybe_unused]]
        const auto written = ::write(m_wake.get(), &one, sizeof one);
}

void ModbusInterface::process() {
    {
        ModbusServer server(m_options.limits, [this] { return currentRegisters(); });
        RetryLog retryLog;
        QString boundAddress;
        auto nextLook = Clock::now();
        while (!m_stopRequested) {
            if (Clock::now() >= nextLook) {
                nextLook = Clock::now() + m_options.retryInterval;
                const QString address = LastIpv4Address();
                if (address != boundAddress || !server.isListening())
                    boundAddress = listenOn(server, address, boundAddress, retryLog);
            }
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextLook - Clock::now());
            if (!server.serve(m_wake.get(), int(std::max<long long>(0, left.count()))))
                break;
        }
    } // every socket is closed here
    uint64_t pending = 0;
    if (m_wake.isValid()) [[maybe_unused]]
        const auto read = ::read(m_wake.get(), &pending, sizeof pending);
    m_stopRequested = false;
    qInfo("ModbusInterface - stopped");
    emit finished();
}

ModbusAlarmRegisters::Registers ModbusInterface::currentRegisters() const {
    quint8 gyroId = 0;
    m_database->getGyroscopeId(gyroId);
    QList<AppDatabase::ACTIVE_ALARMS_T> alarms;
    m_database->getActiveAlarms(alarms);
    return ModbusAlarmRegisters::build(gyroId, alarms,
                                       m_peers ? m_peers() : QList<ModbusAlarmRegisters::PeerAlarms>{});
}
