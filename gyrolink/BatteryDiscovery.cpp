#include "BatteryDiscovery.h"

#include "AppDatabase.h"
#include "GyroClock.h"

#include <QDebug>

BatteryDiscovery::BatteryDiscovery(AppDatabase* database, const GyroClock* clock)
    : m_db(database)
    , m_clock(clock)
{
}

quint8 BatteryDiscovery::getBatterySegments(quint8 soc)
{
    if (soc > 100)
        return 0;
    if (soc > 80)
        return 15;
    if (soc > 60)
        return 7;
    if (soc > 40)
        return 3;
    if (soc > 20)
        return 1;
    return 0;
}

void BatteryDiscovery::UpdateDiscoveredBatteries(quint8 source, quint8 soc)
{
    QMutexLocker lock(&m_mutex);
    QList<AppDatabase::DISCOVERED_BATTERIES_T> list;
    m_db->getDiscoveredBatteries(list);
    const qint64 now = m_clock->nowMs();
    for (auto& entry : list) {
        if (entry.sourceAddress == source) {
            entry.soc = soc;
            entry.lastSeen = now;
            m_db->setDiscoveredBatteries(list);
            return;
        }
    }
    AppDatabase::DISCOVERED_BATTERIES_T entry;
    entry.sourceAddress = source;
    entry.soc = soc;
    entry.lastSeen = now;
    list.append(entry);
    m_db->setDiscoveredBatteries(list);
}

void BatteryDiscovery::onDcStatus(quint8 source, quint8 dcType, quint8 stateOfCharge)
{
    unsigned char displayed = 0;
    m_db->getBatteryDisplayed(displayed);
    if (dcType != 0 || displayed != 1)
        return;
    // A charge above 100 % is no charge at all: treat it as not reported.
    const quint8 soc = stateOfCharge > 100 ? AppDatabase::SOC_NOT_AVAILABLE : stateOfCharge;
    UpdateDiscoveredBatteries(source, soc);

    unsigned char selected = AppDatabase::BATTERY_NONE_CHOSEN;
    m_db->getBatterySourceAddress(selected);
    if (source == selected) {
        m_db->setBatterySoc(soc);
        AppDatabase::NMEA_BATTERY_SOC cache;
        cache.soc = soc;
        cache.valid = soc != AppDatabase::SOC_NOT_AVAILABLE;
        m_db->setNMEABatterySoc(cache);
        m_db->setNMEABatteryIconSegments(getBatterySegments(soc));
        if (soc == AppDatabase::SOC_NOT_AVAILABLE)
            return;
        unsigned char cutOff = AppDatabase::BATTERY_CUT_OFF_DEFAULT;
        m_db->getBatteryCutOff(cutOff);
        unsigned char low = 0;
        m_db->getBatterySocLowStatus(low);
        if (soc > cutOff + kLowChargeHysteresis)
            m_db->setBatterySocLowStatus(0);
        else
            m_db->setBatterySocLowStatus(static_cast<unsigned char>(low | AppDatabase::SOC_LOW));
    } else if (selected == AppDatabase::BATTERY_NONE_CHOSEN) {
        unsigned char alert = 0;
        m_db->getBatteryAlertStatus(alert);
        if (alert != AppDatabase::BATTERY_ALERT_NEW_SOURCE)
            m_db->setBatteryAlertStatus(AppDatabase::BATTERY_ALERT_NEW_SOURCE);
    }
}

void BatteryDiscovery::purgeExpiredBatteries()
{
    unsigned char selected = AppDatabase::BATTERY_NONE_CHOSEN;
    m_db->getBatterySourceAddress(selected);
    bool selectedLost = false;
    {
        QMutexLocker lock(&m_mutex);
        QList<AppDatabase::DISCOVERED_BATTERIES_T> list;
        m_db->getDiscoveredBatteries(list);
        if (list.isEmpty())
            return;
        const qint64 now = m_clock->nowMs();
        bool removed = false;
        for (int i = 0; i < list.size();) {
            const auto entry = list.at(i);
            if (now - entry.lastSeen <= kSilenceMs) {
                ++i;
                continue;
            }
            if (entry.sourceAddress == selected) {
                selectedLost = true;
                qWarning() << "ERROR Our SoC source has disappeared";
            }
            qInfo().nospace() << "Soc with Source Address " << entry.sourceAddress << " has disappeared";
            list.removeAt(i);
            removed = true;
            qInfo().nospace() << "Purged entry " << i << ". We now have " << list.size() << " in our list";
        }
        if (removed)
            m_db->setDiscoveredBatteries(list);
    }
    if (selectedLost)
        m_db->setBatteryAlertStatus(AppDatabase::BATTERY_ALERT_SOURCE_LOST);
}
