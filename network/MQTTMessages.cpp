#include "MQTTMessages.h"

#include "CompactJson.h"
#include "MQTTPeerView.h"

#include <QJsonArray>

namespace mqtt {

namespace {

/// The MFD whose boat network the display serves as DHCP server.
constexpr char kDhcpServerMfd[] = "SIMRAD";

QJsonObject faultObject(unsigned int code) {
    return {{QStringLiteral("active_fault_code"), QString::number(code)}};
}

QJsonObject alarmEntry(int id, const QJsonArray& faults) {
    return {{QStringLiteral("alarming_quellmarks_ID"), id},
            {QStringLiteral("active_fault_count"), QString::number(faults.size())},
            {QStringLiteral("active_faults"), faults}};
}

} // namespace

quint8 instanceNumber(const AppDatabase& db) {
    unsigned char id = 0;
    db.getGyroscopeId(id);
    return static_cast<quint8>(id + 1);
}

QByteArray rollMessage(const AppDatabase& db) {
    double roll = 0;
    db.getBoatRollAngle(roll);
    AppDatabase::GYROOPMODE_T mode{};
    db.getGyroOperationalMode(mode);
    CompactJsonObject message;
    message.add("quellmark_instance", instanceNumber(db));
    message.add("boat_roll_angle", roll);
    message.add("stabilize_enabled", mode == AppDatabase::GYROOPMODE_T::StabiliseOn ? 1 : 0);
    return message.text();
}

std::optional<QJsonObject> gyrosMessage(const AppDatabase& db) {
    QList<AppDatabase::QUELLMARK_ADVERTS_T> adverts;
    db.getQuellmarkAdverts(adverts);
    if (adverts.isEmpty())
        return std::nullopt;
    QJsonArray gyros;
    for (const auto& advert : adverts)
        gyros.append(QJsonObject{{QStringLiteral("ip_address"), advert.address},
                                 {QStringLiteral("port"), advert.port},
                                 {QStringLiteral("quellmark_instance"), advert.instance},
                                 {QStringLiteral("hostname"), advert.hostName}});
    return QJsonObject{{QStringLiteral("gyros"), gyros}};
}

QJsonObject networkSettingsMessage(const AppDatabase& db) {
    QString mfd;
    db.getMFDName(mfd);
    return {{QStringLiteral("dhcp_server"), mfd == QLatin1String(kDhcpServerMfd)},
            {QStringLiteral("instance"), instanceNumber(db)}};
}

QJsonObject webAppMessage(const AppDatabase& db, const MQTTPeerView* peers) {
    unsigned char specVersion = 0;
    db.getSpecVersion(specVersion);
    QJsonObject message{{QStringLiteral("webapp"), peers ? peers->webAppUrl() : QString()},
                        {QStringLiteral("SpecVersion"), specVersion}};
    const auto devices = peers ? peers->incompatibleDevices() : QList<MQTTPeerView::IncompatibleDevice>();
    if (!devices.isEmpty()) {
        QJsonArray list;
        for (const auto& device : devices)
            list.append(QJsonObject{{QStringLiteral("IP"), device.ip},
                                    {QStringLiteral("SpecVersion"), device.specVersion},
                                    {QStringLiteral("Device"), device.device},
                                    {QStringLiteral("QuellmarkType"), device.type}});
        message.insert(QStringLiteral("IncompatibleDevices"), list);
    }
    return message;
}

QJsonObject batterySourcesMessage(const AppDatabase& db) {
    QList<AppDatabase::DISCOVERED_BATTERIES_T> batteries;
    db.getDiscoveredBatteries(batteries);
    QJsonArray sources;
    for (const auto& battery : batteries)
        sources.append(QJsonObject{{QStringLiteral("address"), battery.sourceAddress},
                                   {QStringLiteral("soc"), battery.soc}});
    unsigned char threshold = AppDatabase::BATTERY_CUT_OFF_DEFAULT;
    unsigned char address = 255;
    unsigned char alert = AppDatabase::BATTERY_ALERT_NONE;
    unsigned char socLow = 0;
    db.getBatteryCutOff(threshold);
    db.getBatterySourceAddress(address);
    db.getBatteryAlertStatus(alert);
    db.getBatterySocLowStatus(socLow);
    return {{QStringLiteral("sources"), sources},
            {QStringLiteral("threshold"), threshold},
            {QStringLiteral("address"), address},
            {QStringLiteral("alert"), alert},
            {QStringLiteral("soc_low"), socLow}};
}

QJsonObject alarmMessage(const AppDatabase& db, const MQTTPeerView* peers) {
    QJsonArray entries;
    // One reading of both lists, so the count matches the codes listed.
    QList<AppDatabase::ACTIVE_ALARMS_T> alarms;
    QList<AppDatabase::ACTIVE_ALARMS_T> reminders;
    db.getActiveAlarmsAndReminders(alarms, reminders);
    if (!alarms.isEmpty() || !reminders.isEmpty()) {
        QJsonArray faults;
        for (const auto& alarm : alarms + reminders)
            faults.append(faultObject(alarm.code));
        entries.append(alarmEntry(instanceNumber(db), faults));
    }
    if (peers) {
        for (const auto& peer : peers->alarmingPeers()) {
            if (peer.count == 0)
                continue;
            QJsonArray faults;
            // Empty parts count too: each is one code, 0 when it is not a number.
            for (const QString& part : peer.alarmList.split(QLatin1Char(','))) {
                bool ok = false;
                const unsigned int code = part.toUInt(&ok);
                faults.append(faultObject(ok ? code : 0));
            }
            entries.append(alarmEntry(peer.id, faults));
        }
    }
    return {{QStringLiteral("alarming_quellmarks"), entries}};
}

QJsonObject alarmHistoryMessage(const QList<AppDatabase::OCCURED_ALARMS_T>& history, unsigned int count) {
    QJsonArray list;
    const int used = static_cast<int>(qMin<unsigned int>(count, static_cast<unsigned int>(history.size())));
    for (int i = 0; i < used; ++i) {
        if (history[i].code == AppDatabase::EMPTY_HISTORY_CODE)
            continue;
        list.append(
            QJsonObject{{QStringLiteral("alarm_history_code"), QString::number(history[i].code)},
                        {QStringLiteral("alarm_history_run_hours"), QString::number(history[i].runHours)}});
    }
    return {{QStringLiteral("alarm_history_list"), list}};
}

} // namespace mqtt
