// The settings file: every display key round-trips, and reading clamps what the program cannot use.
#include "SettingsFile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class tst_SettingsFile : public QObject {
    Q_OBJECT
private slots:
    void roundTripOfAllKeys() {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath("config/settings.HelmPanel"));
        DisplaySettings v;
        v.language = 5;
        v.backlightTimeoutMins = 3;
        v.dhcpMode = 2;
        v.mfdName = QStringLiteral("SIMRAD");
        v.gyroscopeId = 4;
        v.modbus = 1;
        v.dayBacklightIndex = 12;
        v.nightBacklightIndex = 0;
        v.dialIsLeft = false;
        v.isNightMode = true;
        v.isCelsius = true;
        v.battSourceAddress = 17;
        v.battCutOff = 35;
        QVERIFY(file.write(v));
        QVERIFY(file.writeStaticNetwork("10.0.0.9", "255.255.255.0"));

        const StoredSettings r = file.read();
        QCOMPARE(r.language.value(), 5u);
        QCOMPARE(r.backlightTimeoutMins.value(), 3u);
        QCOMPARE(r.dhcpMode.value(), 2);
        QCOMPARE(r.mfdName.value(), QStringLiteral("SIMRAD"));
        QCOMPARE(r.gyroscopeId.value(), 4);
        QCOMPARE(r.modbus.value(), 1);
        QCOMPARE(r.dayBacklightIndex.value(), 12);
        QCOMPARE(r.nightBacklightIndex.value(), 0);
        QCOMPARE(r.dialIsLeft.value(), false);
        QCOMPARE(r.isNightMode.value(), true);
        QCOMPARE(r.isCelsius.value(), true);
        QCOMPARE(r.battSourceAddress.value(), 17);
        QCOMPARE(r.battCutOff.value(), 35);
        QCOMPARE(r.staticIpAddress.value(), QStringLiteral("10.0.0.9"));
        QCOMPARE(r.subnetMask.value(), QStringLiteral("255.255.255.0"));
        // Read-only keys are never written.
        QVERIFY(!r.specVersion);
        QVERIFY(!r.deferEnclosureTimeoutSecs);
    }

    void missingFileGivesNothing() {
        QTemporaryDir dir;
        const StoredSettings r = SettingsFile(dir.filePath("none")).read();
        QVERIFY(!r.language && !r.dayBacklightIndex && !r.mfdName && !r.isNightMode && !r.staticIpAddress);
    }

    void clamps_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected"); // -1: absent
        QTest::newRow("language 6") << "Language"
                                    << "6" << 6;
        QTest::newRow("language 7 is English") << "Language"
                                               << "7" << 0;
        QTest::newRow("language 200 is English") << "Language"
                                                 << "200" << 0;
        QTest::newRow("language text") << "Language"
                                       << "fr" << -1;
        QTest::newRow("day 18") << "DayBacklightScreenIndex"
                                << "18" << 18;
        QTest::newRow("day 25") << "DayBacklightScreenIndex"
                                << "25" << 19;
        QTest::newRow("day negative") << "DayBacklightScreenIndex"
                                      << "-3" << 19;
        QTest::newRow("night 0") << "NightBacklightScreenIndex"
                                 << "0" << 0;
        QTest::newRow("night 19") << "NightBacklightScreenIndex"
                                  << "19" << 19;
        QTest::newRow("defer secs") << "DeferEnclosureTimeoutSecs"
                                    << "12" << 12;
        QTest::newRow("SpecVersion") << "SpecVersion"
                                      << "3" << 3;
    }
    void clamps() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.x");
        {
            QSettings s(path, QSettings::IniFormat);
            s.setValue("Settings/" + key, stored);
        }
        const StoredSettings r = SettingsFile(path).read();
        std::optional<int> got;
        if (key == "Language" && r.language)
            got = int(*r.language);
        else if (key == "DayBacklightScreenIndex")
            got = r.dayBacklightIndex;
        else if (key == "NightBacklightScreenIndex")
            got = r.nightBacklightIndex;
        else if (key == "DeferEnclosureTimeoutSecs")
            got = r.deferEnclosureTimeoutSecs;
        else if (key == "SpecVersion" && r.specVersion)
            got = int(*r.specVersion);
        QCOMPARE(got.value_or(-1), expected);
    }
};

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_SettingsFile.moc"
