// The data model's lists and derived state: power availability, change counters, reminders, the alarm
// history, the state-of-charge cache, the gyro reset, and that no listener runs inside a list lock.
#include "AppDatabase.h"
#include "Waits.h"

#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using Alarms = QList<AppDatabase::ACTIVE_ALARMS_T>;
using Codes = QList<unsigned int>;

Q_DECLARE_METATYPE(Codes)

namespace {

Alarms toAlarms(const Codes& codes) {
    Alarms alarms;
    for (unsigned int code : codes)
        alarms.append(AppDatabase::ACTIVE_ALARMS_T{static_cast<quint16>(code)});
    return alarms;
}

Codes toCodes(const Alarms& alarms) {
    Codes codes;
    for (const auto& alarm : alarms)
        codes.append(alarm.code);
    return codes;
}

void setAlarms(AppDatabase& db, unsigned int count, const Codes& codes) {
    Codes c = codes;
    while (c.size() < 5)
        c.append(0);
    db.setActiveAlarms(count, c[0], c[1], c[2], c[3], c[4]);
}

int notificationsOf(const QSignalSpy& spy, const QString& key) {
    int n = 0;
    for (const QList<QVariant>& args : spy)
        n += args.at(0).toString() == key ? 1 : 0;
    return n;
}

// A fresh store and data model with a clock the test moves.
struct Fixture {
    qint64 now = 1000;
    VUZO::DatabaseService store;
    AppDatabase db{nullptr, &store, [this] { return now; }};
};

} // namespace

class tst_AppDatabaseLists : public QObject {
    Q_OBJECT

private slots:
    void activeAlarms_data();
    void activeAlarms();
    void reminders_data();
    void reminders();
    void history_data();
    void history();
    void clearHistory();
    void stateOfChargeFreshness();
    void gyroLostResetsItemsAndRaisesAlarm();
    void listenersRunOutsideTheListLock();
    void concurrentWritersLeavePowerMatchingLastList();
    void advertsAndBatteriesAreCopies();
};

void tst_AppDatabaseLists::activeAlarms_data() {
    QTest::addColumn<Codes>("before");
    QTest::addColumn<Codes>("reminders");
    QTest::addColumn<unsigned int>("count");
    QTest::addColumn<Codes>("codes");
    QTest::addColumn<Codes>("after");
    QTest::addColumn<int>("flips");
    QTest::addColumn<bool>("power");

    QTest::newRow("count 0 on empty list") << Codes{} << Codes{} << 0u << Codes{12} << Codes{} << 0 << true;
    QTest::newRow("count 0 clears") << Codes{12} << Codes{} << 0u << Codes{} << Codes{} << 1 << true;
    QTest::newRow("count 7 keeps five")
        << Codes{} << Codes{} << 7u << Codes{4, 5, 6, 7, 8} << Codes{4, 5, 6, 7, 8} << 1 << false;
    QTest::newRow("same codes again") << Codes{4, 5, 6, 7, 8} << Codes{} << 7u << Codes{4, 5, 6, 7, 8}
                                      << Codes{4, 5, 6, 7, 8} << 0 << false;
    QTest::newRow("other order is a change")
        << Codes{12, 13} << Codes{} << 2u << Codes{13, 12} << Codes{13, 12} << 1 << false;
    QTest::newRow("count limits the codes")
        << Codes{} << Codes{} << 2u << Codes{105, 133, 12} << Codes{105, 133} << 1 << true;
    QTest::newRow("info and latch warning allow power")
        << Codes{} << Codes{} << 2u << Codes{105, 133} << Codes{105, 133} << 1 << true;
    QTest::newRow("a reminder blocks power")
        << Codes{} << Codes{200} << 0u << Codes{} << Codes{} << 0 << false;
    QTest::newRow("reminder with info alarm")
        << Codes{} << Codes{201} << 1u << Codes{105} << Codes{105} << 1 << false;
    QTest::newRow("no connection blocks")
        << Codes{} << Codes{} << 1u << Codes{251} << Codes{251} << 1 << false;
    QTest::newRow("warning blocks") << Codes{} << Codes{} << 1u << Codes{161} << Codes{161} << 1 << false;
    QTest::newRow("unknown code blocks")
        << Codes{} << Codes{} << 1u << Codes{171} << Codes{171} << 1 << false;
    QTest::newRow("codes cut to 16 bits")
        << Codes{} << Codes{} << 1u << Codes{0x10069} << Codes{105} << 1 << true;
}

void tst_AppDatabaseLists::activeAlarms() {
    QFETCH(Codes, before);
    QFETCH(Codes, reminders);
    QFETCH(unsigned int, count);
    QFETCH(Codes, codes);
    QFETCH(Codes, after);
    QFETCH(int, flips);
    QFETCH(bool, power);

    Fixture f;
    setAlarms(f.db, static_cast<unsigned int>(before.size()), before);
    f.db.setActiveReminders(toAlarms(reminders));
    unsigned int counterBefore = 0;
    QVERIFY(f.db.getActiveFaultCode(counterBefore));

    QSignalSpy spy(&f.db, &AppDatabase::onNotify);
    setAlarms(f.db, count, codes);

    Alarms list{AppDatabase::ACTIVE_ALARMS_T{999}};
    f.db.getActiveAlarms(list);
    QCOMPARE(toCodes(list), after);
    unsigned int n = 99;
    f.db.getActiveAlarmCount(n);
    QCOMPARE(n, static_cast<unsigned int>(after.size()));
    QCOMPARE(notificationsOf(spy, AppDatabase::gyroActiveFaultCode), flips);
    unsigned int counter = 0;
    QVERIFY(f.db.getActiveFaultCode(counter));
    QCOMPARE(counter, flips ? (counterBefore == 0 ? 1u : 0u) : counterBefore);
    bool available = !power;
    QVERIFY(f.db.getPowerAvailable(available));
    QCOMPARE(available, power);
}

void tst_AppDatabaseLists::reminders_data() {
    QTest::addColumn<Codes>("before");
    QTest::addColumn<Codes>("incoming");
    QTest::addColumn<Codes>("after");
    QTest::addColumn<int>("flips");

    QTest::newRow("empty on empty") << Codes{} << Codes{} << Codes{} << 0;
    QTest::newRow("same codes, other order") << Codes{200, 201} << Codes{201, 200} << Codes{200, 201} << 0;
    QTest::newRow("duplicate added") << Codes{200, 201} << Codes{200, 201, 201} << Codes{200, 201} << 0;
    QTest::newRow("one of two removed") << Codes{200, 201} << Codes{201} << Codes{201} << 1;
    QTest::newRow("all dismissed") << Codes{200, 203} << Codes{} << Codes{} << 1;
    QTest::newRow("new list drops duplicates") << Codes{} << Codes{202, 200, 202} << Codes{202, 200} << 1;
}

void tst_AppDatabaseLists::reminders() {
    QFETCH(Codes, before);
    QFETCH(Codes, incoming);
    QFETCH(Codes, after);
    QFETCH(int, flips);

    Fixture f;
    f.db.setActiveReminders(toAlarms(before));
    bool powerBefore = false;
    QVERIFY(f.db.getPowerAvailable(powerBefore));

    QSignalSpy spy(&f.db, &AppDatabase::onNotify);
    f.db.setActiveReminders(toAlarms(incoming));

    Alarms list{AppDatabase::ACTIVE_ALARMS_T{999}};
    f.db.getActiveReminders(list);
    QCOMPARE(toCodes(list), after);
    unsigned int n = 99;
    f.db.getActiveRemindersCount(n);
    QCOMPARE(n, static_cast<unsigned int>(after.size()));
    QCOMPARE(notificationsOf(spy, AppDatabase::gyroActiveFaultCode), flips);
    // Power follows the reminders only at the next setActiveAlarms.
    QCOMPARE(notificationsOf(spy, AppDatabase::powerAvailable), 0);

    Alarms alarms, reminders;
    f.db.getActiveAlarmsAndReminders(alarms, reminders);
    QCOMPARE(toCodes(reminders), after);
}

void tst_AppDatabaseLists::history_data() {
    QTest::addColumn<unsigned int>("count");
    QTest::addColumn<unsigned int>("code");
    QTest::addColumn<unsigned int>("index");
    QTest::addColumn<unsigned int>("runHours");
    QTest::addColumn<int>("slot"); // slot expected to change, -1 none
    QTest::addColumn<unsigned int>("slotCode");
    QTest::addColumn<unsigned int>("slotHours");
    QTest::addColumn<unsigned int>("countWritten");
    QTest::addColumn<int>("flips");

    QTest::newRow("record in slot 2") << 3u << 12u << 2u << 100u << 2 << 12u << 100u << 3u << 1;
    QTest::newRow("same record again") << 6u << 40u << 5u << 9u << 5 << 40u << 9u << 6u << 0;
    QTest::newRow("index 32 after clipping") << 40u << 12u << 32u << 100u << -1 << 0u << 0u << 32u << 0;
    QTest::newRow("index above count") << 3u << 12u << 5u << 100u << -1 << 0u << 0u << 3u << 0;
    QTest::newRow("count 0 empties slot 0") << 0u << 12u << 0u << 100u << 0 << 255u << 0u << 0u << 1;
    QTest::newRow("last slot") << 32u << 170u << 31u << 7u << 31 << 170u << 7u << 32u << 1;
    QTest::newRow("cut to 16 bits") << 2u << 0x1000Cu << 1u << 0x20064u << 1 << 12u << 100u << 2u << 1;
}

void tst_AppDatabaseLists::history() {
    QFETCH(unsigned int, count);
    QFETCH(unsigned int, code);
    QFETCH(unsigned int, index);
    QFETCH(unsigned int, runHours);
    QFETCH(int, slot);
    QFETCH(unsigned int, slotCode);
    QFETCH(unsigned int, slotHours);
    QFETCH(unsigned int, countWritten);
    QFETCH(int, flips);

    Fixture f;
    // A gyro history already reported: slot 0 holds code 12, slot 5 (when in use) code 40.
    f.db.addAlarmToHistory(6, 12, 0, 100);
    f.db.addAlarmToHistory(6, 40, 5, 9);
    QList<AppDatabase::OCCURED_ALARMS_T> before;
    QVERIFY(f.db.getHistoryAlarms(before));

    if (index == 32)
        QTest::ignoreMessage(QtDebugMsg, "Error: History alarm index = 32\n");
    QSignalSpy spy(&f.db, &AppDatabase::onNotify);
    f.db.addAlarmToHistory(count, code, index, runHours);

    QList<AppDatabase::OCCURED_ALARMS_T> after;
    QVERIFY(f.db.getHistoryAlarms(after));
    QCOMPARE(after.size(), 32);
    for (int i = 0; i < 32; ++i) {
        if (i == slot) {
            QCOMPARE(after[i].code, static_cast<quint16>(slotCode));
            QCOMPARE(after[i].runHours, static_cast<quint16>(slotHours));
        } else {
            QVERIFY2(after[i] == before[i], qPrintable(QStringLiteral("slot %1 changed").arg(i)));
        }
    }
    unsigned int written = 99;
    QVERIFY(f.db.getGyroHistoryFaultCount(written));
    QCOMPARE(written, countWritten);
    QCOMPARE(notificationsOf(spy, AppDatabase::gyroHistoryFaultCode), flips);
}

void tst_AppDatabaseLists::clearHistory() {
    Fixture f;
    f.db.addAlarmToHistory(2, 12, 1, 100);
    f.db.clearHistoryAlarms();
    QList<AppDatabase::OCCURED_ALARMS_T> historySlots;
    QVERIFY(f.db.getHistoryAlarms(historySlots));
    QCOMPARE(historySlots.size(), 32);
    for (const auto& s : historySlots)
        QVERIFY(s == (AppDatabase::OCCURED_ALARMS_T{255, 0}));
    unsigned int count = 99;
    QVERIFY(f.db.getGyroHistoryFaultCount(count));
    QCOMPARE(count, 0u);
}

void tst_AppDatabaseLists::stateOfChargeFreshness() {
    Fixture f;
    AppDatabase::NMEA_BATTERY_SOC soc;
    soc.soc = 1;
    soc.time = 77;
    QVERIFY(!f.db.getNMEABatterySoc(soc)); // never set
    QCOMPARE(soc.soc, quint8(255));
    QCOMPARE(soc.valid, quint8(0));

    // Past the 32-bit millisecond wrap-around (24.8 and 49.7 days) the age must still be right.
    for (qint64 start : {qint64(1000), qint64(0x7FFFFFFF) - 2000, qint64(0xFFFFFFFF) - 10, qint64(1) << 40}) {
        f.now = start;
        f.db.setNMEABatterySoc(AppDatabase::NMEA_BATTERY_SOC{80, 0, 0});
        f.now = start + 5000;
        AppDatabase::NMEA_BATTERY_SOC fresh;
        QVERIFY(f.db.getNMEABatterySoc(fresh));
        QCOMPARE(fresh.soc, quint8(80));
        QCOMPARE(fresh.time, start);
        QCOMPARE(fresh.valid, quint8(1));

        f.now = start + 5001;
        AppDatabase::NMEA_BATTERY_SOC stale;
        stale.time = 77;
        QVERIFY(!f.db.getNMEABatterySoc(stale));
        QCOMPARE(stale.soc, quint8(255));
        QCOMPARE(stale.valid, quint8(0));
        QCOMPARE(stale.time, qint64(77)); // left as it was
    }
}

void tst_AppDatabaseLists::gyroLostResetsItemsAndRaisesAlarm() {
    Fixture f;
    QVERIFY(f.db.setGyroSerial(QStringLiteral("QX-77")));
    QVERIFY(f.db.setGyroMotorSpeed(9000u));
    QVERIFY(f.db.setIsDialLeft(false));       // a display setting: kept
    QVERIFY(f.db.setGyroTransitSpeed(3000u)); // no reset value: kept
    f.db.setMaintenanceDismissed(true);
    f.db.addAlarmToHistory(1, 12, 0, 100);
    f.db.setActiveReminders(toAlarms({201}));

    QVERIFY(f.db.setPowerAvailable(true));
    QSignalSpy spy(&f.db, &AppDatabase::onNotify);
    QVERIFY(f.db.setAppIsGyroConnected(false));
    QCOMPARE(notificationsOf(spy, AppDatabase::gyroActiveFaultCode), 1);
    QCOMPARE(notificationsOf(spy, AppDatabase::powerAvailable), 1); // true -> false, never back
    // The repeated report of the loss (once a second while the gyro is silent) changes nothing.
    spy.clear();
    QVERIFY(f.db.setAppIsGyroConnected(false));
    QCOMPARE(spy.count(), 0);

    Alarms alarms;
    f.db.getActiveAlarms(alarms);
    QCOMPARE(toCodes(alarms), Codes{251});
    bool flag = true;
    QVERIFY(f.db.getPowerAvailable(flag));
    QVERIFY(!flag);
    QVERIFY(f.db.getAppIsGyroConnected(flag));
    QVERIFY(!flag);

    QString serial;
    QVERIFY(f.db.getGyroSerial(serial));
    QCOMPARE(serial, QStringLiteral("0"));
    unsigned int value = 1;
    QVERIFY(f.db.getGyroMotorSpeed(value));
    QCOMPARE(value, 0u);
    QVERIFY(f.db.getGyroPositiveLatchIncursions(value));
    QCOMPARE(value, 0xFFFFFFu);
    unsigned short pvmo = 0;
    QVERIFY(f.db.getGyroPVMO(pvmo));
    QCOMPARE(pvmo, static_cast<unsigned short>(0xFFFF));
    unsigned char led = 1;
    QVERIFY(f.db.getGyroLEDBrightness(led));
    QCOMPARE(led, static_cast<unsigned char>(0));
    QVERIFY(f.db.getAppSyncLEDsEnabled(flag));
    QVERIFY(!flag);

    QVERIFY(f.db.getIsDialLeft(flag));
    QVERIFY(!flag);
    QVERIFY(f.db.getGyroTransitSpeed(value));
    QCOMPARE(value, 3000u);
    QVERIFY(f.db.getMaintenanceDismissed());
    Alarms reminders;
    f.db.getActiveReminders(reminders);
    QCOMPARE(toCodes(reminders), Codes{201});
    QList<AppDatabase::OCCURED_ALARMS_T> historySlots;
    f.db.getHistoryAlarms(historySlots);
    QCOMPARE(historySlots[0].code, quint16(12));
}

void tst_AppDatabaseLists::listenersRunOutsideTheListLock() {
    Fixture f;
    int checked = 0;
    // A GUI-thread writer delivers at once; while the listener runs, another thread must still get
    // at the lists (it could not if the writer held their lock).
    connect(&f.db, &AppDatabase::onNotify, this,
            [&](const QString& id, VUZO::DatabaseService::NOTIFYREASON_T) {
                if (id != AppDatabase::gyroActiveFaultCode && id != AppDatabase::powerAvailable &&
                    id != AppDatabase::gyroHistoryFaultCode)
                    return;
                auto reader = std::async(std::launch::async, [&f] {
                    Alarms alarms;
                    f.db.getActiveAlarms(alarms);
                    QList<AppDatabase::OCCURED_ALARMS_T> historySlots;
                    f.db.getHistoryAlarms(historySlots);
                    return alarms.size();
                });
                QVERIFY(reader.wait_for(std::chrono::milliseconds(testsupport::ANSWER_WAIT_MS)) ==
                        std::future_status::ready);
                ++checked;
            });
    setAlarms(f.db, 1, {12});                 // flip and power
    f.db.setActiveReminders(toAlarms({200})); // flip
    f.db.addAlarmToHistory(1, 12, 0, 100);    // history flip
    QCOMPARE(checked, 4);
}

void tst_AppDatabaseLists::concurrentWritersLeavePowerMatchingLastList() {
    Fixture f;
    // The first writer is overtaken between its list change and its power write: a second writer
    // changes the list and writes power in full. The stale value must not be the last word.
    std::atomic<bool> overtaken{false};
    connect(
        &f.store, &VUZO::DatabaseService::onNotify, this,
        [&f, &overtaken](const QString& id, VUZO::DatabaseService::NOTIFYREASON_T) {
            if (id != AppDatabase::gyroActiveFaultCode || overtaken.exchange(true))
                return;
            std::thread second([&f] { f.db.setActiveAlarms(1, 12, 0, 0, 0, 0); }); // blocks power
            second.join();
        },
        Qt::DirectConnection);
    std::thread first([&f] { f.db.setActiveAlarms(1, 105, 0, 0, 0, 0); }); // would allow power
    first.join();

    QVERIFY(overtaken);
    Alarms alarms;
    f.db.getActiveAlarms(alarms);
    QCOMPARE(toCodes(alarms), Codes{12});
    bool power = true;
    QVERIFY(f.db.getPowerAvailable(power));
    QVERIFY(!power);
}

void tst_AppDatabaseLists::advertsAndBatteriesAreCopies() {
    Fixture f;
    QList<AppDatabase::QUELLMARK_ADVERTS_T> adverts{
        {QStringLiteral("192.168.1.20"), 9001, 2, QStringLiteral("gyro2")}};
    {
        // The exposed mutex is recursive: a caller holding it may use the accessors.
        QMutexLocker lock(f.db.getAdvertsMutex());
        QVERIFY(f.db.setQuellmarkAdverts(adverts));
        adverts[0].port = 1;
        QList<AppDatabase::QUELLMARK_ADVERTS_T> copy;
        QVERIFY(f.db.getQuellmarkAdverts(copy));
        QCOMPARE(copy.size(), 1);
        QCOMPARE(copy[0].port, quint16(9001));
        QCOMPARE(copy[0].hostName, QStringLiteral("gyro2"));
    }

    QVERIFY(f.db.setDiscoveredBatteries({{12, 80, 5000}, {13, 255, qint64(1) << 33}}));
    QList<AppDatabase::DISCOVERED_BATTERIES_T> batteries{{1, 1, 1}};
    QVERIFY(f.db.getDiscoveredBatteries(batteries));
    QCOMPARE(batteries.size(), 2);
    QCOMPARE(batteries[1].lastSeen, qint64(1) << 33);
}

QTEST_GUILESS_MAIN(tst_AppDatabaseLists)
#include "tst_AppDatabaseLists.moc"
