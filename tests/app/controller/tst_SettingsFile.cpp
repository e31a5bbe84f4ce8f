// The settings file: every display key round-trips, a hand-written text keeps its commas, a save over
// lines the reader cannot take goes through and says so, and reading clamps what the program cannot use.
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Setting)

namespace {

/// A settings file in `dir` holding `content`.
QString fileWith(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath("settings.x");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return QString();
    return path;
}

} // namespace

class tst_SettingsFile : public QObject {
    Q_OBJECT
private slots:
    void roundTripOfAllKeys() {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath("config/settings.HelmPanel"));
        SettingValues v;
        v[Setting::Language] = 5u;
        v[Setting::BacklightTimeoutMins] = 3u;
        v[Setting::DhcpMode] = 2;
        v[Setting::MfdName] = QStringLiteral("SIMRAD");
        v[Setting::GyroscopeId] = 4;
        v[Setting::Modbus] = 1;
        v[Setting::DayBacklightIndex] = 12;
        v[Setting::NightBacklightIndex] = 0;
        v[Setting::DialIsLeft] = false;
        v[Setting::IsNightMode] = true;
        v[Setting::IsCelsius] = true;
        v[Setting::BattSourceAddress] = 17;
        v[Setting::BattCutOff] = 35;
        // Values a save does not write.
        v[Setting::SpecVersion] = 3u;
        v[Setting::DeferEnclosureTimeoutSecs] = 9;
        QVERIFY(file.write(v));
        SettingValues network;
        network[Setting::StaticIpAddress] = QStringLiteral("10.0.0.9");
        network[Setting::SubnetMask] = QStringLiteral("255.255.255.0");
        QVERIFY(file.write(network, SettingSave::Network));

        const SettingValues r = file.read();
        QCOMPARE(r[Setting::Language], QVariant(5u));
        QCOMPARE(r[Setting::BacklightTimeoutMins], QVariant(3u));
        QCOMPARE(r[Setting::DhcpMode], QVariant(2));
        QCOMPARE(r[Setting::MfdName], QVariant(QStringLiteral("SIMRAD")));
        QCOMPARE(r[Setting::GyroscopeId], QVariant(4));
        QCOMPARE(r[Setting::Modbus], QVariant(1));
        QCOMPARE(r[Setting::DayBacklightIndex], QVariant(12));
        QCOMPARE(r[Setting::NightBacklightIndex], QVariant(0));
        QCOMPARE(r[Setting::DialIsLeft], QVariant(false));
        QCOMPARE(r[Setting::IsNightMode], QVariant(true));
        QCOMPARE(r[Setting::IsCelsius], QVariant(true));
        QCOMPARE(r[Setting::BattSourceAddress], QVariant(17));
        QCOMPARE(r[Setting::BattCutOff], QVariant(35));
        QCOMPARE(r[Setting::StaticIpAddress], QVariant(QStringLiteral("10.0.0.9")));
        QCOMPARE(r[Setting::SubnetMask], QVariant(QStringLiteral("255.255.255.0")));
        // Read-only keys are never written.
        QVERIFY(!r[Setting::SpecVersion].isValid());
        QVERIFY(!r[Setting::DeferEnclosureTimeoutSecs].isValid());
    }

    void missingFileGivesNothing() {
        QTemporaryDir dir;
        const SettingValues r = SettingsFile(dir.filePath("none")).read();
        for (const SettingRow& row : settings::kRows)
            QVERIFY2(!r[row.setting].isValid(), row.iniName);
    }

    void handWrittenTextWithCommasIsKept() {
        QTemporaryDir dir;
        const SettingsFile file(fileWith(dir, "[Settings]\nMFDProtocol=Simrad,NSS\n"));
        const SettingValues read = file.read();
        QCOMPARE(read[Setting::MfdName], QVariant(QStringLiteral("Simrad,NSS")));
        QVERIFY(file.write(read));
        QCOMPARE(file.read()[Setting::MfdName], QVariant(QStringLiteral("Simrad,NSS")));
    }

    // A text setting written as another type (QSettings' typed form) is no text: the default stands.
    void typedValueIsNoText() {
        QTemporaryDir dir;
        const SettingsFile file(fileWith(dir, "[Settings]\nMFDProtocol=@Point(1 2)\nLanguage=2\n"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("MFDProtocol.*not a text"));
        const SettingValues read = file.read();
        QVERIFY(!read[Setting::MfdName].isValid());
        QCOMPARE(read[Setting::Language], QVariant(2u));
    }

    // Lines the INI reader cannot take are left out by the first save, which still counts as done.
    void saveOverUnreadableLines() {
        QTemporaryDir dir;
        const SettingsFile file(
            fileWith(dir, "[Settings]\nLanguage=2\nSpecVersion=3\n[Other]\nnot a setting\nkept=1\n"));
        const SettingValues read = file.read();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("held lines that could not be read"));
        QVERIFY(file.write(read));
        QVERIFY(file.write(read)); // nothing left to leave out
        QCOMPARE(file.read()[Setting::Language], QVariant(2u));
        QCOMPARE(file.read()[Setting::SpecVersion], QVariant(3u));
        QCOMPARE(QSettings(file.path(), QSettings::IniFormat).value("Other/kept"), QVariant("1"));
    }

    void unwritableFileIsAFailedSave() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.x");
        QVERIFY(QDir().mkpath(path)); // a folder where the file should be
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not write the settings file"));
        QVERIFY(!SettingsFile(path).write(SettingValues()));
    }

    void clamps_data() {
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected"); // -1: absent
        QTest::newRow("language 6") << Setting::Language << "6" << 6;
        QTest::newRow("language 7 is English") << Setting::Language << "7" << 0;
        QTest::newRow("language 200 is English") << Setting::Language << "200" << 0;
        QTest::newRow("language text") << Setting::Language << "fr" << -1;
        QTest::newRow("day 18") << Setting::DayBacklightIndex << "18" << 18;
        QTest::newRow("day 25") << Setting::DayBacklightIndex << "25" << 19;
        QTest::newRow("day negative") << Setting::DayBacklightIndex << "-3" << 19;
        QTest::newRow("night 0") << Setting::NightBacklightIndex << "0" << 0;
        QTest::newRow("night 19") << Setting::NightBacklightIndex << "19" << 19;
        QTest::newRow("defer secs") << Setting::DeferEnclosureTimeoutSecs << "12" << 12;
        QTest::newRow("SpecVersion") << Setting::SpecVersion << "3" << 3;
    }
    void clamps() {
        QFETCH(Setting, setting);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.x");
        {
            QSettings s(path, QSettings::IniFormat);
            s.setValue(QStringLiteral("Settings/") + settings::row(setting).iniName, stored);
        }
        const QVariant got = SettingsFile(path).read()[setting];
        QCOMPARE(got.isValid() ? got.toInt() : -1, expected);
    }
};

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_SettingsFile.moc"
