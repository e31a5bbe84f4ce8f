// The settings file: every display key round-trips, a hand-written text keeps its commas, a save over
// lines the reader cannot take goes through and says so, and reading clamps what the program cannot use.
// Saves need no temporary folder and no lock file, take turns when two threads save at once, and never
// replace what is not a regular file within the bound.
#include "SettingsFile.h"
#include "Waits.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

#include <sys/stat.h>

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

    // A value in QSettings' typed form ("@" and a type) never reaches its decoder, however it is spelt: the
    // setting keeps its default. What the program writes for a text that begins with "@" ("@@…") and
    // the escape characters of the plain reading stay the text they are.
    void typedValuesAreLeftOut_data() {
        QTest::addColumn<QByteArray>("stored"); // the value of MFDProtocol as the file spells it
        QTest::addColumn<QVariant>("expected"); // invalid: left out
        // A QVariant of a type whose load asks for an allocation of 2^64 - 1 bytes.
        const QByteArray variant = QByteArrayLiteral(
            "Variant(\\0\\0\\0M\\x7f\\0\\0Protociant(\\0\\0\\0M\\x7f\\0\\0\\0\\x6ame=@Point(1 2)");
        QTest::newRow("point") << QByteArray("@Point(1 2)") << QVariant();
        QTest::newRow("variant") << "@" + variant << QVariant();
        QTest::newRow("variant after spaces") << "  @" + variant << QVariant();
        QTest::newRow("variant in quotes") << "\"@" + variant + "\"" << QVariant();
        QTest::newRow("variant by a hex escape") << "\\x40" + variant << QVariant();
        QTest::newRow("variant by a long hex escape") << "\\x10040" + variant << QVariant();
        QTest::newRow("variant by an octal escape") << "\\100" + variant << QVariant();
        QTest::newRow("variant in a list") << "a, @" + variant << QVariant();
        QTest::newRow("byte array") << QByteArray("@ByteArray(SIMRAD)") << QVariant();
        QTest::newRow("text with @@") << QByteArray("@@Variant(x)") << QVariant("@Variant(x)");
        QTest::newRow("list with @@") << QByteArray("@@a, b") << QVariant("@a,b");
        QTest::newRow("text with a NUL")
            << QByteArray("@String(a\\0b)") << QVariant(QString::fromUtf8("a\0b", 3));
        QTest::newRow("@ inside") << QByteArray("a@b") << QVariant("a@b");
        QTest::newRow("percent escapes") << QByteArray("%40%25%41\\x25") << QVariant("%40%25%41%");
    }
    void typedValuesAreLeftOut() {
        QFETCH(QByteArray, stored);
        QFETCH(QVariant, expected);
        QTemporaryDir dir;
        const QByteArray content = "[Settings]\nMFDProtocol=" + stored + "\nLanguage=2\n[Other]\nkept=@@x\n";
        const SettingsFile file(fileWith(dir, content));
        const SettingValues read = file.read();
        QCOMPARE(read[Setting::MfdName], expected);
        QCOMPARE(read[Setting::Language], QVariant(2u));
        QCOMPARE(QFile(file.path()).size(), qint64(content.size())); // reading writes nothing

        // A save writes the defaults' text for it and keeps the file's other plain values.
        QVERIFY(file.write(read));
        QCOMPARE(file.read()[Setting::MfdName], expected.isValid() ? expected : QVariant(QString()));
        QCOMPARE(QSettings(file.path(), QSettings::IniFormat).value("Other/kept"), QVariant("@x"));
    }

    // What a save writes reads back as it was, whatever the text.
    void textsRoundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("begins with @") << QStringLiteral("@Variant(\\0\\0\\0M)");
        QTest::newRow("begins with @@") << QStringLiteral("@@x");
        QTest::newRow("only @") << QStringLiteral("@");
        QTest::newRow("percent escapes") << QStringLiteral("%40%25%2540 %");
        QTest::newRow("backslashes") << QStringLiteral("\\x40\\100\\");
        QTest::newRow("comma, quote and semicolon") << QStringLiteral("a, \"@b\"; c=d");
        QTest::newRow("beyond ASCII") << QStringLiteral("Ré@ \u2603");
        QTest::newRow("NUL") << QString::fromUtf8("@a\0b", 4);
    }
    void textsRoundTrip() {
        QFETCH(QString, text);
        QTemporaryDir dir;
        const SettingsFile file(dir.filePath("settings.x"));
        SettingValues values;
        values[Setting::MfdName] = text;
        QVERIFY(file.write(values));
        QCOMPARE(file.read()[Setting::MfdName], QVariant(text));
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

    // A save needs no temporary file: with the temporary folder full or read-only (here: a regular file in
    // its place) the settings are written as always.
    void savesWithoutATemporaryFolder() {
        QTemporaryDir dir;
        const SettingsFile file(dir.filePath("config/settings.x"));
        const QString blocker = dir.filePath("not-a-folder");
        QFile(blocker).open(QIODevice::WriteOnly);
        const QByteArray tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(blocker));
        SettingValues values;
        values[Setting::MfdName] = QStringLiteral("SIMRAD");
        values[Setting::GyroscopeId] = 4;
        const bool written = file.write(values);
        qputenv("TMPDIR", tmp);
        QVERIFY(written);
        QCOMPARE(file.read()[Setting::MfdName], QVariant(QStringLiteral("SIMRAD")));
        QCOMPARE(file.read()[Setting::GyroscopeId], QVariant(4));
    }

    // Saves take no lock file: one that another holds (as one left by a power cut in a folder that cannot
    // be written holds it for ever) does not hold a save.
    void aLockFileDoesNotHoldASave() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.x");
        QLockFile lock(path + ".lock");
        QVERIFY(lock.tryLock(0));
        auto done = std::make_shared<std::atomic<bool>>(false);
        std::thread saver([path, done] {
            SettingValues values;
            values[Setting::BattCutOff] = 31;
            SettingsFile(path).write(values);
            *done = true;
        });
        const bool saved = QTest::qWaitFor([&done] { return done->load(); }, testsupport::ANSWER_WAIT_MS);
        lock.unlock();
        saver.join();
        QVERIFY2(saved, "the save waited for the lock file");
        QCOMPARE(SettingsFile(path).read()[Setting::BattCutOff], QVariant(31));
    }

    // The program saves from two threads (the saver's and the GUI thread's static address): each save
    // keeps what the other wrote, however they meet.
    void twoThreadsSaveAtOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.x");
        constexpr int SAVES = 200;
        const auto saveMany = [path](Setting setting, const QString& prefix) {
            const SettingsFile file(path);
            for (int i = 1; i <= SAVES; ++i)
                file.writeOne(setting, prefix + QString::number(i));
        };
        std::thread address(saveMany, Setting::StaticIpAddress, QStringLiteral("10.0.0."));
        std::thread mask(saveMany, Setting::SubnetMask, QStringLiteral("255.255.255."));
        address.join();
        mask.join();
        const SettingValues read = SettingsFile(path).read();
        QCOMPARE(read[Setting::StaticIpAddress], QVariant(QStringLiteral("10.0.0.%1").arg(SAVES)));
        QCOMPARE(read[Setting::SubnetMask], QVariant(QStringLiteral("255.255.255.%1").arg(SAVES)));
    }

    // What is not a regular file within the bound is neither read nor replaced: a save fails at once and
    // says so, and the FIFO, the link or the large file stays as it was.
    void unreadFileIsNotReplaced_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("beyond the bound") << "large";
    }
    void unreadFileIsNotReplaced() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.x");
        const QByteArray large = "[Settings]\nLanguage=2\nMFDProtocol=" + QByteArray(2 * 1048576, 'x') + "\n";
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else
            QCOMPARE(fileWith(dir, large), path);
        auto done = std::make_shared<std::atomic<bool>>(false);
        auto saved = std::make_shared<std::atomic<bool>>(true);
        auto read = std::make_shared<SettingValues>();
        std::thread([path, done, saved, read] {
            *read = SettingsFile(path).read();
            SettingValues values;
            values[Setting::Language] = 3u;
            *saved = SettingsFile(path).write(values);
            *done = true;
        }).detach();
        QTRY_VERIFY_WITH_TIMEOUT(*done, testsupport::ANSWER_WAIT_MS);
        QVERIFY(!*saved);
        QVERIFY(!(*read)[Setting::Language].isValid());
        struct stat info {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
        if (kind == "large")
            QCOMPARE(qint64(info.st_size), qint64(large.size()));
        else if (kind == "zero")
            QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/dev/zero"));
        else
            QVERIFY(S_ISFIFO(info.st_mode));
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
