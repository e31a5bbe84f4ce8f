// The INI files read as plain text: what QSettings wrote, and what a hand wrote, reads as QSettings reads
// it, with no temporary folder; what the program writes is byte for byte what QSettings writes; values in
// a typed form are left out and every other text kept; and only a regular file within the bound is read,
// anything else (a FIFO, a link to /dev/zero, a folder, a file of megabytes) at once and with one line.
#include "IniText.h"
#include "PlainIni.h"
#include "PlainValue.h"
#include "Waits.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

#include <sys/stat.h>

namespace {

QString fileWith(const QTemporaryDir& dir, const QByteArray& content, const QString& name = "file.ini") {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        return QString();
    return path;
}

/// TMPDIR naming a regular file while it lives: as with a full or read-only temporary folder, no temporary
/// file can be created ("Not a directory").
class NoTemporaryFolder {
public:
    explicit NoTemporaryFolder(const QTemporaryDir& dir)
        : m_previous(qgetenv("TMPDIR")), m_had(qEnvironmentVariableIsSet("TMPDIR")) {
        const QString blocker = fileWith(dir, "not a folder", "blocker");
        qputenv("TMPDIR", QFile::encodeName(blocker));
    }
    ~NoTemporaryFolder() {
        if (m_had)
            qputenv("TMPDIR", m_previous);
        else
            qunsetenv("TMPDIR");
    }

private:
    QByteArray m_previous;
    bool m_had;
};

} // namespace

class tst_PlainIni : public QObject {
    Q_OBJECT

private slots:
    // Every key that a lookup reaches and its value, as QSettings reads the same bytes; a typed value that
    // QSettings decodes is absent.
    void readsAsQSettings_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("the settings file") << QByteArray(
            "[Settings]\nBattCutOff=35\nBattSourceAddress=17\nDHCPMode=2\nDayBacklightScreenIndex=12\n"
            "DialIsLeft=false\nGyroscopeID=4\nLanguage=5\nMFDProtocol=SIMRAD\nModbus=1\n"
            "NightBacklightScreenIndex=0\nStaticIPAddress=10.0.0.9\nSubnetMask=255.255.255.0\n"
            "isCelsius=true\nisNightMode=false\n");
        QTest::newRow("texts QSettings escaped")
            << QByteArray("[Settings]\nMFDProtocol=\"a, \\\"@b\\\"; c=d\"\nStaticIPAddress=R\\xe9@ \\x2603\n"
                          "SubnetMask=@@x\nOther=@String(a\\0\\x62)\n");
        QTest::newRow("lists") << QByteArray("[a]\nlist=1, 2 ,\" 3 \"\nat=@@x, y\nmixed=a, @home\n");
        QTest::newRow("sections and key escapes")
            << QByteArray("x=top\n[General]\ny=also top\n[%General]\nz=group\n[Sec%20tion]\n%U00e9t\\e=1\n");
        QTest::newRow("comments, blanks and line ends")
            << QByteArray("; a comment\r\n  [Settings]  \r\n\tLanguage = 2 ; after\rMFDProtocol=a\\\n b\n");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[Settings]\nMFDProtocol=R\xc3\xa9\n");
        QTest::newRow("hand-written junk")
            << QByteArray("[Settings\nLanguage=2\njunk line\n[Other]\n=nameless\na//b=1\n\"q=1\n");
        QTest::newRow("begins with @ but no typed form")
            << QByteArray("[a]\nhome=@home\nbytes=@ByteArray(x\nrect=@Rect(1 2)\nat=@\n");
        QTest::newRow("typed forms") << QByteArray(
            "[a]\nbytes=@ByteArray(SIMRAD)\nrect=@Rect(1 2 3 4)\npoint=@Point(1 2)\n"
            "size=@Size(1 2)\nnone=@Invalid()\nlist=a, @Point(1 2)\nkept=1\n");
    }
    void readsAsQSettings() {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = fileWith(dir, content);
        const PlainIni plain = PlainIni::fromFile(path);
        QSettings settings(path, QSettings::IniFormat);
        QMap<QString, QVariant> expected;
        for (const QString& key : settings.allKeys())
            if (const QVariant value = testsupport::asPlain(settings.value(key));
                value.isValid() && !key.isEmpty() && IniText::normalizedKey(key) == key)
                expected.insert(key, value);
        QCOMPARE(plain.values(), expected);
        QCOMPARE(plain.status() == QSettings::FormatError, settings.status() == QSettings::FormatError);
        QCOMPARE(plain.childGroups().isEmpty(), settings.childGroups().isEmpty());
    }

    // A text that begins with "@" and is in no typed form QSettings knows is a text; only the typed forms
    // are left out.
    void keepsTextsThatBeginWithAt_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QVariant>("expected"); // invalid: left out
        QTest::newRow("a word") << QByteArray("@home") << QVariant("@home");
        QTest::newRow("@ alone") << QByteArray("@") << QVariant("@");
        QTest::newRow("byte array without its )") << QByteArray("@ByteArray(x") << QVariant("@ByteArray(x");
        QTest::newRow("a rectangle of two numbers") << QByteArray("@Rect(1 2)") << QVariant("@Rect(1 2)");
        QTest::newRow("list with a word") << QByteArray("a, @home") << QVariant(QStringList{"a", "@home"});
        QTest::newRow("byte array") << QByteArray("@ByteArray(x)") << QVariant();
        QTest::newRow("rectangle") << QByteArray("@Rect(1 2 3 4)") << QVariant();
        QTest::newRow("no value") << QByteArray("@Invalid()") << QVariant();
        QTest::newRow("date") << QByteArray("@DateTime(x)") << QVariant();
        QTest::newRow("list with a point") << QByteArray("a, @Point(1 2)") << QVariant();
    }
    void keepsTextsThatBeginWithAt() {
        QFETCH(QByteArray, stored);
        QFETCH(QVariant, expected);
        const PlainIni ini("[a]\nkey=" + stored + "\n", "test.ini");
        QCOMPARE(ini.value("a/key"), expected);
    }

    // What the program writes is what QSettings writes for the same values, and reads back as they were.
    void writesAsQSettings_data() {
        QTest::addColumn<QVariantMap>("values");
        QTest::newRow("the display's rows") << QVariantMap{{"Settings/Language", 5u},
                                                           {"Settings/DialIsLeft", false},
                                                           {"Settings/DHCPMode", -1},
                                                           {"Settings/MFDProtocol", "SIMRAD"}};
        QTest::newRow("texts to escape") << QVariantMap{{"Settings/MFDProtocol", "a, \"@b\"; c=d"},
                                                        {"Settings/At", "@Variant(\\0)"},
                                                        {"Settings/Nul", QString::fromUtf8("@a\0b", 4)},
                                                        {"Settings/Blank", " x "},
                                                        {"Settings/Beyond", QString::fromUtf8("Ré\u2603\x01"
                                                                                              "1")}};
        QTest::newRow("lists and groups") << QVariantMap{{"top", "1"},
                                                         {"General/x", "2"},
                                                         {"a b/c/d", QStringList{"1", "@2", " 3"}},
                                                         {QString::fromUtf8("é/\u2603"), "4"}};
    }
    void writesAsQSettings() {
        QFETCH(QVariantMap, values);
        QTemporaryDir dir;
        const QString path = dir.filePath("written.ini");
        {
            QSettings settings(path, QSettings::IniFormat);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = IniText::write(values);
        QCOMPARE(written, file.readAll());
        const PlainIni read(written, path);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (it.value().type() == QVariant::StringList)
                QCOMPARE(read.value(it.key()).toStringList(), it.value().toStringList());
            else
                QCOMPARE(read.value(it.key()).toString(), it.value().toString());
        }
    }

    // Reading needs no temporary file: a full or read-only temporary folder takes nothing away.
    void readsWithoutATemporaryFolder() {
        QTemporaryDir dir;
        const QString path = fileWith(dir, "[Settings]\nMFDProtocol=SIMRAD\nGyroscopeID=4\n");
        const NoTemporaryFolder noTemporaryFolder(dir);
        const PlainIni ini = PlainIni::fromFile(path);
        QCOMPARE(ini.status(), QSettings::NoError);
        QCOMPARE(ini.value("Settings/MFDProtocol"), QVariant("SIMRAD"));
        QCOMPARE(ini.value("Settings/GyroscopeID"), QVariant("4"));
    }

    // Only a regular file within the bound is read. Anything else reads at once as empty, with one line
    // for each file and reason however often it is read, and none of it in the line.
    void unreadFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo"
                              << "is not a regular file";
        QTest::newRow("link to /dev/zero") << "zero"
                                           << "is not a regular file";
        QTest::newRow("folder") << "folder"
                                << "is not a regular file";
        QTest::newRow("beyond the bound") << "large"
                                          << "is larger than 1048576 bytes";
    }
    void unreadFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(kind + ".ini");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(!fileWith(dir, "[Settings]\nMFDProtocol=" + QByteArray(20 * 1024 * 1024, 'x') + "\n",
                              kind + ".ini")
                         .isEmpty());

        // Read in a thread of its own, so that a read that never ends fails here rather than hangs.
        auto done = std::make_shared<std::atomic<bool>>(false);
        auto ini = std::make_shared<std::unique_ptr<PlainIni>>();
        QStringList lines;
        static QStringList* s_lines = nullptr;
        s_lines = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { *s_lines << message; });
        std::thread([path, done, ini] {
            for (int i = 0; i < 3; ++i)
                *ini = std::make_unique<PlainIni>(PlainIni::fromFile(path));
            *done = true;
        }).detach();
        QTRY_VERIFY_WITH_TIMEOUT(*done, testsupport::ANSWER_WAIT_MS);
        qInstallMessageHandler(previous);
        QCOMPARE((*ini)->status(), QSettings::AccessError);
        QVERIFY((*ini)->values().isEmpty());
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(path + " " + reason), qPrintable(lines.first()));
        QVERIFY2(lines.first().size() < 300, qPrintable(lines.first().left(300)));
    }
};

QTEST_GUILESS_MAIN(tst_PlainIni)
#include "tst_PlainIni.moc"
