// Battery state-of-charge discovery: segments, low-charge state, alerts, purge after silence.
#include "AppDatabase.h"
#include "BatteryDiscovery.h"
#include "DatabaseService.h"
#include "GyroClock.h"

#include <QTest>

struct BatteryFixture {
    ManualGyroClock clock;
    VUZO::DatabaseService store;
    AppDatabase db{nullptr, &store, [this] { return clock.nowMs(); }};
    BatteryDiscovery discovery{&db, &clock};

    BatteryFixture() { db.setBatteryDisplayed(1); }
    QList<AppDatabase::DISCOVERED_BATTERIES_T> list()
    {
        QList<AppDatabase::DISCOVERED_BATTERIES_T> l;
        db.getDiscoveredBatteries(l);
        return l;
    }
    unsigned char item(bool (AppDatabase::*getter)(unsigned char&) const)
    {
        unsigned char v = 0;
        (db.*getter)(v);
        return v;
    }
};

class tst_BatteryDiscovery : public QObject {
    Q_OBJECT

private slots:
    void segments_data();
    void segments();
    void selectedBatteryFollowed_data();
    void selectedBatteryFollowed();
    void ignoredReports();
    void newSourceAlertsOnceWhileNoneSelected();
    void purge();
};

void tst_BatteryDiscovery::segments_data()
{
    QTest::addColumn<int>("soc");
    QTest::addColumn<int>("segments");
    const int rows[][2] = {{100, 15}, {81, 15}, {80, 7}, {61, 7}, {60, 3}, {41, 3},
                           {40, 1}, {21, 1}, {20, 0}, {0, 0}, {101, 0}, {255, 0}};
    for (const auto& r : rows)
        QTest::addRow("%d %%", r[0]) << r[0] << r[1];
}

void tst_BatteryDiscovery::segments()
{
    QFETCH(int, soc);
    QFETCH(int, segments);
    QCOMPARE(int(BatteryDiscovery::getBatterySegments(static_cast<quint8>(soc))), segments);
}

void tst_BatteryDiscovery::selectedBatteryFollowed_data()
{
    QTest::addColumn<int>("soc");
    QTest::addColumn<int>("lowBefore");
    QTest::addColumn<int>("lowAfter");
    QTest::addColumn<int>("storedSoc");
    QTest::newRow("29 % is low (cut-off 20 + 9)") << 29 << 0x04 << 0x05 << 29;
    QTest::newRow("30 % clears the whole status") << 30 << 0x05 << 0x00 << 30;
    QTest::newRow("above 100 % is not available") << 140 << 0x04 << 0x04 << 255;
}

void tst_BatteryDiscovery::selectedBatteryFollowed()
{
    QFETCH(int, soc);
    QFETCH(int, lowBefore);
    QFETCH(int, lowAfter);
    QFETCH(int, storedSoc);
    BatteryFixture f;
    f.db.setBatterySourceAddress(7);
    f.db.setBatteryCutOff(20);
    f.db.setBatterySocLowStatus(static_cast<unsigned char>(lowBefore));
    f.discovery.onDcStatus(7, 0, static_cast<quint8>(soc));
    QCOMPARE(f.item(&AppDatabase::getBatterySocLowStatus), lowAfter);
    QCOMPARE(f.item(&AppDatabase::getBatterySoc), storedSoc);
    AppDatabase::NMEA_BATTERY_SOC cache;
    f.db.getNMEABatterySoc(cache);
    QCOMPARE(cache.soc, quint8(storedSoc));  // DC1 passes 255 on as "not available"
    unsigned int segments = 99;
    f.db.getNMEABatteryIconSegments(segments);
    QCOMPARE(segments, unsigned(BatteryDiscovery::getBatterySegments(static_cast<quint8>(storedSoc))));
    QCOMPARE(f.list().size(), 1);
    QCOMPARE(int(f.list()[0].soc), storedSoc);
}

void tst_BatteryDiscovery::ignoredReports()
{
    BatteryFixture f;
    f.discovery.onDcStatus(7, 1, 50);  // an alternator
    QVERIFY(f.list().isEmpty());
    f.db.setBatteryDisplayed(0);  // the gyro does not show the battery
    f.discovery.onDcStatus(7, 0, 50);
    QVERIFY(f.list().isEmpty());
}

void tst_BatteryDiscovery::newSourceAlertsOnceWhileNoneSelected()
{
    BatteryFixture f;
    f.discovery.onDcStatus(7, 0, 50);
    QCOMPARE(f.item(&AppDatabase::getBatteryAlertStatus), 1);
    f.discovery.onDcStatus(8, 0, 60);
    QCOMPARE(f.list().size(), 2);
    // The crew selects battery 7 and dismisses the alert: other batteries no longer raise it.
    f.db.setBatterySourceAddress(7);
    f.db.setBatteryAlertStatus(0);
    f.discovery.onDcStatus(8, 0, 61);
    f.discovery.onDcStatus(9, 0, 62);
    QCOMPARE(f.item(&AppDatabase::getBatteryAlertStatus), 0);
    QCOMPARE(f.list().size(), 3);
    QCOMPARE(int(f.list()[1].soc), 61);
}

void tst_BatteryDiscovery::purge()
{
    BatteryFixture f;
    f.discovery.onDcStatus(5, 0, 50);
    f.discovery.onDcStatus(6, 0, 50);
    f.discovery.onDcStatus(7, 0, 50);
    f.db.setBatterySourceAddress(6);
    AppDatabase::NMEA_BATTERY_SOC cache;
    cache.soc = 50;
    f.db.setNMEABatterySoc(cache);
    f.db.setBatteryAlertStatus(0);
    f.clock.advanceMs(14000);
    f.discovery.onDcStatus(7, 0, 51);  // reports every 14 s: stays
    f.clock.advanceMs(1001);
    f.discovery.purgeExpiredBatteries();
    // 5 and 6, silent together at consecutive places, both go in one pass.
    QCOMPARE(f.list().size(), 1);
    QCOMPARE(int(f.list()[0].sourceAddress), 7);
    QCOMPARE(f.item(&AppDatabase::getBatteryAlertStatus), 2);
    f.clock.advanceMs(13000);  // 7 silent for 14 s
    f.discovery.purgeExpiredBatteries();
    QCOMPARE(f.list().size(), 1);
    f.clock.advanceMs(2000);
    f.discovery.purgeExpiredBatteries();
    QVERIFY(f.list().isEmpty());
}

QTEST_GUILESS_MAIN(tst_BatteryDiscovery)
#include "tst_BatteryDiscovery.moc"
