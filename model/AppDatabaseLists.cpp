// AppDatabase's list-valued state: active alarms and reminders, alarm history, batteries, peer adverts.
#include "AppDatabase.h"
#include "ErrorText.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>

namespace {

QSet<quint16> codeSet(const QList<AppDatabase::ACTIVE_ALARMS_T>& list) {
    QSet<quint16> codes;
    for (const AppDatabase::ACTIVE_ALARMS_T& alarm : list)
        codes.insert(alarm.code);
    return codes;
}

} // namespace

// ---- Active alarms and reminders ---------------------------------------------------------------------

void AppDatabase::setActiveAlarms(unsigned int count, unsigned int code1, unsigned int code2,
                                  unsigned int code3, unsigned int code4, unsigned int code5) {
    const unsigned int codes[MAX_ACTIVE_ALARMS] = {code1, code2, code3, code4, code5};
    const unsigned int used = std::min(count, static_cast<unsigned int>(MAX_ACTIVE_ALARMS));
    QList<ACTIVE_ALARMS_T> alarms;
    for (unsigned int i = 0; i < used; ++i)
        alarms.append(ACTIVE_ALARMS_T{static_cast<quint16>(codes[i] & 0xFFFFu)});

    bool changed = false;
    bool powerAvailable = false;
    quint64 generation = 0;
    {
        QMutexLocker lock(&m_alarmMutex);
        changed = alarms != m_activeAlarms; // order counts: the gyro's order is what screens show
        m_activeAlarms = alarms;
        powerAvailable = derivePowerAvailableLocked();
        generation = ++m_alarmGeneration;
    }
    // Outside the lock: listeners run inside these writes when the writer is the GUI thread.
    if (changed)
        flipCounter(gyroActiveFaultCode);
    publishPowerAvailable(powerAvailable, generation);
}

bool AppDatabase::isPowerAvailableFor(const QList<ACTIVE_ALARMS_T>& alarms,
                                      const QList<ACTIVE_ALARMS_T>& reminders) {
    if (!reminders.isEmpty())
        return false;
    return std::all_of(alarms.cbegin(), alarms.cend(), [](const ACTIVE_ALARMS_T& alarm) {
        const unsigned int type = ErrorText::getAlarmType(alarm.code);
        return type == ErrorText::ALARM_TYPE_INFO || type == ErrorText::ALARM_TYPE_LATCH_WARNING;
    });
}

bool AppDatabase::derivePowerAvailableLocked() const {
    return isPowerAvailableFor(m_activeAlarms, m_activeReminders);
}

void AppDatabase::publishPowerAvailable(bool available, quint64 generation) {
    // Two writers may finish in either order; whoever sees that the alarms moved on since it derived
    // its value derives again, so the last write always matches the latest alarm list.
    for (;;) {
        setPowerAvailable(available);
        QMutexLocker lock(&m_alarmMutex);
        if (m_alarmGeneration == generation)
            return;
        generation = m_alarmGeneration;
        available = derivePowerAvailableLocked();
    }
}

void AppDatabase::getActiveAlarms(QList<ACTIVE_ALARMS_T>& list) const {
    QMutexLocker lock(&m_alarmMutex);
    list = m_activeAlarms;
}

void AppDatabase::getActiveAlarmCount(unsigned int& count) const {
    QMutexLocker lock(&m_alarmMutex);
    count = static_cast<unsigned int>(m_activeAlarms.size());
}

void AppDatabase::setActiveReminders(const QList<ACTIVE_ALARMS_T>& list) {
    {
        QMutexLocker lock(&m_alarmMutex);
        if (codeSet(list) == codeSet(m_activeReminders))
            return;
        m_activeReminders.clear();
        for (const ACTIVE_ALARMS_T& reminder : list) {
            if (!m_activeReminders.contains(reminder))
                m_activeReminders.append(reminder);
        }
    }
    flipCounter(gyroActiveFaultCode);
}

void AppDatabase::getActiveReminders(QList<ACTIVE_ALARMS_T>& list) const {
    QMutexLocker lock(&m_alarmMutex);
    list = m_activeReminders;
}

void AppDatabase::getActiveRemindersCount(unsigned int& count) const {
    QMutexLocker lock(&m_alarmMutex);
    count = static_cast<unsigned int>(m_activeReminders.size());
}

void AppDatabase::getActiveAlarmsAndReminders(QList<ACTIVE_ALARMS_T>& alarms,
                                              QList<ACTIVE_ALARMS_T>& reminders) const {
    QMutexLocker lock(&m_alarmMutex);
    alarms = m_activeAlarms;
    reminders = m_activeReminders;
}

// ---- Alarm history ------------------------------------------------------------------------------------

void AppDatabase::fillEmptyHistory() {
    QMutexLocker lock(&m_alarmMutex);
    m_historyAlarms.clear();
    for (int i = 0; i < HISTORY_SLOTS; ++i)
        m_historyAlarms.append(OCCURED_ALARMS_T{});
}

void AppDatabase::addAlarmToHistory(unsigned int count, unsigned int code, unsigned int index,
                                    unsigned int runHours) {
    const unsigned int clippedCount = std::min(count, static_cast<unsigned int>(HISTORY_SLOTS));
    if (index > clippedCount) {
        setGyroHistoryFaultCount(clippedCount);
        return;
    }
    // A count of 0 means the gyro's history is empty: slot 0 becomes an empty slot.
    OCCURED_ALARMS_T record;
    if (clippedCount != 0) {
        record.code = static_cast<quint16>(code & 0xFFFFu);
        record.runHours = static_cast<quint16>(runHours & 0xFFFFu);
    }

    bool slotChanged = false;
    {
        QMutexLocker lock(&m_alarmMutex);
        if (index < static_cast<unsigned int>(HISTORY_SLOTS)) {
            OCCURED_ALARMS_T& slot = m_historyAlarms[static_cast<int>(index)];
            slotChanged = slot != record;
            slot = record;
        } else {
            qDebug().nospace() << "Error: History alarm index = " << index << "\n";
        }
    }
    setGyroHistoryFaultCount(clippedCount);
    if (slotChanged)
        flipCounter(gyroHistoryFaultCode);
}

void AppDatabase::clearHistoryAlarms() {
    qDebug() << "clearHistoryAlarms()";
    fillEmptyHistory();
    setGyroHistoryFaultCount(0u);
}

bool AppDatabase::getHistoryAlarms(QList<OCCURED_ALARMS_T>& list) const {
    QMutexLocker lock(&m_alarmMutex);
    list = m_historyAlarms;
    return true;
}

// ---- NMEA 2000 batteries ----------------------------------------------------------------------------

bool AppDatabase::setDiscoveredBatteries(QList<DISCOVERED_BATTERIES_T> list) {
    QMutexLocker lock(&m_batteryMutex);
    m_batteries = std::move(list);
    return true;
}

bool AppDatabase::getDiscoveredBatteries(QList<DISCOVERED_BATTERIES_T>& list) const {
    QMutexLocker lock(&m_batteryMutex);
    list = m_batteries;
    return true;
}

void AppDatabase::setNMEABatterySoc(NMEA_BATTERY_SOC soc) {
    const qint64 now = nowMs();
    QMutexLocker lock(&m_batteryMutex);
    m_socValue = soc.soc;
    m_socTime = now;
    m_socSet = true;
}

bool AppDatabase::getNMEABatterySoc(NMEA_BATTERY_SOC& soc) const {
    const qint64 now = nowMs();
    QMutexLocker lock(&m_batteryMutex);
    if (m_socSet && now - m_socTime <= SOC_FRESH_MS) {
        soc.soc = m_socValue;
        soc.time = m_socTime;
        soc.valid = 1;
        return true;
    }
    soc.soc = SOC_NOT_AVAILABLE;
    soc.valid = 0;
    return false;
}

// ---- Peer displays ------------------------------------------------------------------------------------

bool AppDatabase::setQuellmarkAdverts(QList<QUELLMARK_ADVERTS_T> list) {
    QMutexLocker lock(&m_advertsMutex);
    m_adverts = std::move(list);
    return true;
}

bool AppDatabase::getQuellmarkAdverts(QList<QUELLMARK_ADVERTS_T>& list) const {
    QMutexLocker lock(&m_advertsMutex);
    list = m_adverts;
    return true;
}
