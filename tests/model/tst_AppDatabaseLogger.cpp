// The USB data logger against a real folder standing for the stick, inside a sandbox device root:
// taking up a stick, file numbering, rows while the gyro runs and after it stops, size roll-over, a
// full stick, CSV content, stick removal, stick content that must not be followed, waited for or read
// whole, and a writer that a stick holds up.
#include "AppDatabaseLogger.h"
#include "LogCapture.h"
#include "SandboxRoot.h"
#include "UsbStick.h"
#include "Waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using UsbState = AppDatabase::USBSTATE_T;
using Mode = AppDatabase::GYROOPMODE_T;
Q_DECLARE_METATYPE(AppDatabase::USBSTATE_T)

namespace {

const QString kStick = QStringLiteral("/media/usb0");
// Ticks are driven by the test; a long interval keeps the logger's own timer out of the way.
const QByteArray kQuietSettings = "[Settings]\nLogIntervalMs=3600000\n";

struct LoggerFixture {
    testsupport::SandboxRoot root;
    VUZO::DatabaseService store;
    AppDatabase db{nullptr, &store};

    LoggerFixture() { QDir().mkpath(root.devicePath(kStick)); }

    void writeIni(const QByteArray& text) const { root.writeFile(kStick + "/logger.ini", text); }
    void announceStick() const { root.writeFile("/app/event/usbinfo.txt", (kStick + "\n").toUtf8()); }
    QString logFile(int number) const {
        return root.devicePath(kStick + QStringLiteral("/logs/%1.csv").arg(number, 6, 10, QLatin1Char('0')));
    }
    QStringList lines(int number) const {
        QFile f(logFile(number));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    UsbState storedState() const {
        UsbState state = UsbState::LoggingError;
        db.getAppUsbState(state);
        return state;
    }
};

/// The stick is looked at in the logger's writer thread; its answer comes back to this one.
bool takenUp(const AppDatabaseLogger& logger) {
    return QTest::qWaitFor([&logger] { return logger.usbState() != UsbState::NoStick; },
                           testsupport::ANSWER_WAIT_MS);
}

/// Holds the logger's file worker inside one job until released, as a stick whose file system hangs
/// would hold it inside a write.
class StalledWorker {
public:
    explicit StalledWorker(QObject* worker) {
        QMetaObject::invokeMethod(
            worker,
            [gates = m_gates] {
                gates->entered.release();
                gates->released.acquire();
            },
            Qt::QueuedConnection);
        m_stalled = m_gates->entered.tryAcquire(1, 5000);
    }
    ~StalledWorker() { release(); }
    bool isStalled() const { return m_stalled; }
    void release() {
        if (std::exchange(m_stalled, false))
            m_gates->released.release();
    }

private:
    struct Gates {
        QSemaphore entered;
        QSemaphore released;
    };
    std::shared_ptr<Gates> m_gates = std::make_shared<Gates>();
    bool m_stalled = false;
};

bool tick(AppDatabaseLogger& logger, int times = 1) {
    for (int i = 0; i < times; ++i)
        logger.onTimerTimeout();
    return QTest::qWaitFor([&logger] { return logger.pendingRows() == 0; }, testsupport::ANSWER_WAIT_MS);
}

} // namespace

class tst_AppDatabaseLogger : public QObject {
    Q_OBJECT

private slots:
    void numbersFilesAndWritesExtraRowsAfterStop();
    void csvContent();
    void readsTheStickWithoutATemporaryFolder();
    void unknownItemsGiveABurstOfLines();
    void rollsOverAtMaximumSize();
    void fullStickIsAnError();
    void noConfigurationOrNoItems();
    void waitsForARealPath();
    void stalledStickDoesNotHoldUpTheCaller();
    void stickRemoval_data();
    void stickRemoval();
    void rowsForARemovedStickDoNotCountAgainstTheNextOne();
    void unsafeStickContentIsRefused_data();
    void unsafeStickContentIsRefused();
    void shutdownWaitsOnlySoLong_data();
    void shutdownWaitsOnlySoLong();
    void mountPoints();
};

void tst_AppDatabaseLogger::numbersFilesAndWritesExtraRowsAfterStop() {
    LoggerFixture f;
    f.writeIni(kQuietSettings + "[LogItems]\nGyro.MotorSpeed=\n");
    f.root.writeFile(kStick + "/logs/000001.csv", "old\n");
    f.root.writeFile(kStick + "/logs/000007.csv", "old\n");
    f.root.writeFile(kStick + "/logs/notes.csv", "not a log\n");
    f.announceStick();
    AppDatabaseLogger logger(&f.db);
    QVERIFY(takenUp(logger));
    QCOMPARE(f.storedState(), UsbState::StickPresent);
    QVERIFY(logger.isLogging());

    QVERIFY(tick(logger, 2)); // gyro stopped: nothing written
    QCOMPARE(f.storedState(), UsbState::StickPresent);
    QVERIFY(!QFile::exists(f.logFile(8)));

    f.db.setGyroOperationalMode(Mode::Run);
    QVERIFY(tick(logger, 10));
    QCOMPARE(f.storedState(), UsbState::Logging);
    f.db.setGyroOperationalMode(Mode::Stop);
    QVERIFY(tick(logger, 4));
    QCOMPARE(f.storedState(), UsbState::Logging);
    QVERIFY(tick(logger));
    QCOMPARE(f.storedState(), UsbState::StickPresent);
    QVERIFY(tick(logger, 3));

    const QStringList run1 = f.lines(8);
    QCOMPARE(run1.size(), 1 + 10 + 4);
    QCOMPARE(run1.first(), QStringLiteral("System.UptimeMs,Gyro.MotorSpeed"));
    QCOMPARE(f.lines(7), QStringList{"old"});

    f.db.setGyroOperationalMode(Mode::StabiliseOn); // any mode but stop is a run
    QVERIFY(tick(logger));
    QCOMPARE(f.lines(9).size(), 2);
    QCOMPARE(f.lines(8).size(), 15);
}

void tst_AppDatabaseLogger::csvContent() {
    LoggerFixture f;
    f.writeIni(kQuietSettings + "[LogItems]\nBattery.SOC=\nGyro.MFDName=\nGyro.MotorSpeeed=\nGyro.Angle=\n"
                                "Gyro.isDialLeft=\n@SUM(A1)=\n");
    f.announceStick();
    AppDatabaseLogger logger(&f.db);
    QVERIFY(takenUp(logger));
    f.db.setGyroOperationalMode(Mode::Run);
    QVERIFY(tick(logger)); // Battery.SOC still the created int 255
    f.db.setBatterySoc(80);
    f.db.setGyroAngle(-1.5f);
    f.db.setMFDName(QStringLiteral("=HYPERLINK(\"http://x\",\"y\")"));
    QVERIFY(tick(logger));

    const QStringList lines = f.lines(1);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("System.UptimeMs,'@SUM(A1),Battery.SOC,Gyro.Angle,Gyro.MFDName,"
                                      "Gyro.MotorSpeeed,Gyro.isDialLeft"));
    const QStringList first = lines[1].split(',');
    QCOMPARE(first.size(), 7);
    bool ok = false;
    first[0].toUInt(&ok);
    QVERIFY(ok);
    QCOMPARE(first.mid(1), (QStringList{"", "255", "0", "QUELLMARK", "", "true"}));
    const QString second = lines[2].section(',', 1);
    QCOMPARE(second, QStringLiteral(",80,-1.5,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",,true"));
}

// logger.ini is read in memory: with the temporary folder full or read-only (here: a regular file in its
// place) a stick's logging starts as always.
void tst_AppDatabaseLogger::readsTheStickWithoutATemporaryFolder() {
    LoggerFixture f;
    f.writeIni(kQuietSettings + "[LogItems]\nGyro.MotorSpeed=\n");
    f.root.writeFile("/app/data/not-a-folder", "");
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(f.root.devicePath("/app/data/not-a-folder")));
    f.announceStick();
    AppDatabaseLogger logger(&f.db);
    const bool taken = takenUp(logger);
    qputenv("TMPDIR", tmp);
    QVERIFY(taken);
    QVERIFY(logger.isLogging());
    QCOMPARE(logger.config().keys, QStringList{"Gyro.MotorSpeed"});
    QCOMPARE(logger.config().intervalMs, 3600000u);
}

void tst_AppDatabaseLogger::unknownItemsGiveABurstOfLines() {
    // A stick may name 20 items the store does not have; each is read at every tick, 10 a second at the
    // shortest interval: a burst of lines, then one a period, and the cells stay empty.
    constexpr int kUnknown = 20;
    constexpr int kTicks = 100;
    QByteArray items = "[LogItems]\n";
    for (int i = 0; i < kUnknown; ++i)
        items += "Gyro.Unknown" + QByteArray::number(i) + "=\n";
    LoggerFixture f;
    f.writeIni(kQuietSettings + items);
    f.announceStick();
    AppDatabaseLogger logger(&f.db);
    QVERIFY(takenUp(logger));
    f.db.setGyroOperationalMode(Mode::Run);
    testsupport::LogCapture log;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kTicks; ++i)
        QVERIFY(tick(logger));
    const qint64 periods = clock.elapsed() / qint64(VUZO::host::LogRateLimiter::DEFAULT_PERIOD.count()) + 1;
    const QStringList lines = log.linesContaining(QStringLiteral("doesn't exist!"));
    QVERIFY2(!lines.isEmpty() && lines.size() <= int(VUZO::host::LogRateLimiter::DEFAULT_BURST + periods),
             qPrintable(QString::number(lines.size())));
    QVERIFY2(lines.first().contains(QStringLiteral("Item \"Gyro.Unknown")), qPrintable(lines.first()));

    const QStringList rows = f.lines(1);
    QCOMPARE(rows.size(), 1 + kTicks);
    QCOMPARE(rows.last().count(QLatin1Char(',')), kUnknown);
    QVERIFY(rows.last().endsWith(QString(kUnknown, QLatin1Char(','))));
}

void tst_AppDatabaseLogger::rollsOverAtMaximumSize() {
    LoggerFixture f;
    f.writeIni("[Settings]\nLogIntervalMs=3600000\nLogMaxSizeMb=1\n[LogItems]\nGyro.MFDName=\n");
    f.db.setMFDName(QString(400000, QLatin1Char('x'))); // each row about 0.4 MiB
    f.announceStick();
    AppDatabaseLogger logger(&f.db);
    QVERIFY(takenUp(logger));
    f.db.setGyroOperationalMode(Mode::Run);
    QVERIFY(tick(logger, 4));
    // Rows 1 to 3 fill file 1 past 1 MiB; the third is its last. Row 4 starts file 2 with a header.
    QCOMPARE(f.lines(1).size(), 1 + 3);
    QVERIFY(QFileInfo(f.logFile(1)).size() > 1048576);
    QCOMPARE(f.lines(2).size(), 1 + 1);
    QCOMPARE(f.lines(2).first(), QStringLiteral("System.UptimeMs,Gyro.MFDName"));
}

void tst_AppDatabaseLogger::fullStickIsAnError() {
    LoggerFixture f;
    // No stick has a petabyte free: the stick counts as full.
    f.writeIni("[Settings]\nLogIntervalMs=3600000\nLogMimimumFreeSpaceMb=1000000000\n[LogItems]\nGyro."
               "MotorSpeed=\n");
    f.announceStick();
    AppDatabaseLogger logger(&f.db);
    QVERIFY(takenUp(logger));
    f.db.setGyroOperationalMode(Mode::Run);
    QVERIFY(tick(logger));
    QCOMPARE(f.storedState(), UsbState::LoggingError);
    QVERIFY(tick(logger, 3));
    QCOMPARE(f.storedState(), UsbState::LoggingError);
    QVERIFY(!QFile::exists(f.logFile(1)));

    f.db.setGyroOperationalMode(Mode::Stop);
    QVERIFY(tick(logger, 5)); // the extra rows run out
    QCOMPARE(f.storedState(), UsbState::StickPresent);
}

void tst_AppDatabaseLogger::noConfigurationOrNoItems() {
    {
        LoggerFixture f;
        f.announceStick();
        AppDatabaseLogger logger(&f.db);
        QVERIFY(takenUp(logger));
        QCOMPARE(f.storedState(), UsbState::StickPresent);
        QVERIFY(!logger.isLogging());
    }
    {
        LoggerFixture f;
        f.writeIni(kQuietSettings);
        f.announceStick();
        AppDatabaseLogger logger(&f.db);
        QVERIFY(takenUp(logger));
        f.db.setGyroOperationalMode(Mode::Run);
        QVERIFY(tick(logger, 3));
        QCOMPARE(f.storedState(), UsbState::StickPresent);
        QVERIFY(QDir(f.root.devicePath(kStick + "/logs")).entryList(QDir::Files).isEmpty());
    }
}

void tst_AppDatabaseLogger::waitsForARealPath() {
    LoggerFixture f;
    f.writeIni(kQuietSettings + "[LogItems]\nGyro.MotorSpeed=\n");
    AppDatabaseLogger logger(&f.db);
    QCOMPARE(f.storedState(), UsbState::NoStick);

    // The mounter creates its file before it knows the path, then names a folder not mounted yet.
    f.root.writeFile("/app/event/usbinfo.txt", "");
    logger.onDirectoryChanged(QString()); // what the watcher would call
    QCOMPARE(logger.usbState(), UsbState::NoStick);
    f.root.writeFile("/app/event/usbinfo.txt", "/media/usb1\n");
    logger.onDirectoryChanged(QString()); // what the watcher would call
    QCOMPARE(logger.usbState(), UsbState::NoStick);
    f.root.writeFile("/app/event/usbinfo.txt", "/../../etc\n"); // never outside the device root
    logger.onDirectoryChanged(QString());                       // what the watcher would call
    QCOMPARE(logger.usbState(), UsbState::NoStick);
    for (const QByteArray& root : {QByteArray("/\n"), QByteArray("/media/..\n")}) {
        f.root.writeFile("/app/event/usbinfo.txt", root); // nor the device's own root
        logger.onDirectoryChanged(QString());
        QCOMPARE(logger.usbState(), UsbState::NoStick);
    }

    f.announceStick();
    QTRY_COMPARE_WITH_TIMEOUT(logger.usbState(), UsbState::StickPresent, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(logger.stickPath(), f.root.devicePath(kStick));
    QVERIFY(logger.isLogging());
}

void tst_AppDatabaseLogger::stalledStickDoesNotHoldUpTheCaller() {
    LoggerFixture f;
    f.writeIni(kQuietSettings + "[LogItems]\nGyro.MotorSpeed=\n");
    f.announceStick();
    AppDatabaseLogger logger(&f.db);
    QVERIFY(takenUp(logger));
    f.db.setGyroOperationalMode(Mode::Run);

    StalledWorker stall(logger.fileWorker());
    QVERIFY(stall.isStalled());
    logger.onTimerTimeout();
    logger.onTimerTimeout();
    QCOMPARE(logger.pendingRows(), 2); // both ticks returned while the writer is stuck
    QCOMPARE(f.storedState(), UsbState::Logging);

    stall.release();
    QVERIFY(QTest::qWaitFor([&logger] { return logger.pendingRows() == 0; }, testsupport::ANSWER_WAIT_MS));
    QCOMPARE(f.lines(1).size(), 1 + 2);
}

void tst_AppDatabaseLogger::stickRemoval_data() {
    QTest::addColumn<bool>("infoFileGoes");
    QTest::newRow("mounter removes its info file") << true;
    QTest::newRow("stick folder gone, info file left") << false;
}

void tst_AppDatabaseLogger::stickRemoval() {
    QFETCH(bool, infoFileGoes);
    LoggerFixture f;
    f.writeIni(kQuietSettings + "[LogItems]\nGyro.MotorSpeed=\n");
    f.announceStick();
    AppDatabaseLogger logger(&f.db);
    QVERIFY(takenUp(logger));
    f.db.setGyroOperationalMode(Mode::Run);
    QVERIFY(tick(logger, 2));
    QCOMPARE(f.lines(1).size(), 3);

    const QString stick = f.root.devicePath(kStick);
    if (infoFileGoes) {
        QVERIFY(QFile::remove(f.root.devicePath("/app/event/usbinfo.txt")));
        QTRY_COMPARE_WITH_TIMEOUT(logger.usbState(), UsbState::NoStick, testsupport::ANSWER_WAIT_MS);
    } else {
        QVERIFY(QDir(stick).removeRecursively());
        QVERIFY(tick(logger));
        QCOMPARE(logger.usbState(), UsbState::NoStick);
    }
    QCOMPARE(f.storedState(), UsbState::NoStick);
    QVERIFY(!logger.isLogging());
    QVERIFY(tick(logger, 2));
    QCOMPARE(logger.usbState(), UsbState::NoStick);
    if (!infoFileGoes)
        QVERIFY(!QFileInfo::exists(stick)); // nothing written where the stick was

    // The next stick is taken up again.
    QDir().mkpath(stick);
    f.announceStick();
    QTRY_COMPARE_WITH_TIMEOUT(logger.usbState(), UsbState::StickPresent, testsupport::ANSWER_WAIT_MS);
}

void tst_AppDatabaseLogger::rowsForARemovedStickDoNotCountAgainstTheNextOne() {
    LoggerFixture f;
    f.writeIni(kQuietSettings + "[LogItems]\nGyro.MotorSpeed=\n");
    f.announceStick();
    AppDatabaseLogger logger(&f.db);
    QVERIFY(takenUp(logger));
    f.db.setGyroOperationalMode(Mode::Run);
    // The first stick stalls its writer with rows waiting behind the stuck one.
    StalledWorker stall(logger.fileWorker());
    QVERIFY(stall.isStalled());
    logger.onTimerTimeout();
    logger.onTimerTimeout();
    QCOMPARE(logger.pendingRows(), 2);

    // It is pulled out, and a second stick is mounted elsewhere and taken up while the first one's
    // writer is still stuck.
    const QString oldStick = f.root.devicePath(kStick + "-pulled");
    QVERIFY(QDir().rename(f.root.devicePath(kStick), oldStick));
    QVERIFY(QFile::remove(f.root.devicePath("/app/event/usbinfo.txt")));
    QTRY_COMPARE_WITH_TIMEOUT(logger.usbState(), UsbState::NoStick, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(logger.pendingRows(), 0);
    const QString secondStick = QStringLiteral("/media/usb1");
    QDir().mkpath(f.root.devicePath(secondStick));
    f.root.writeFile(secondStick + "/logger.ini", kQuietSettings + "[LogItems]\nGyro.MotorSpeed=\n");
    f.root.writeFile("/app/event/usbinfo.txt", (secondStick + "\n").toUtf8());
    QTRY_COMPARE_WITH_TIMEOUT(logger.usbState(), UsbState::StickPresent, testsupport::ANSWER_WAIT_MS);
    QVERIFY(stall.isStalled());

    // The first writer comes back: its rows are dropped, and they say nothing about the second stick.
    stall.release();
    QTest::qWait(100);
    QCOMPARE(logger.usbState(), UsbState::StickPresent);
    QCOMPARE(logger.stickPath(), f.root.devicePath(secondStick));
    QVERIFY(!QFileInfo::exists(oldStick + "/logs/000001.csv"));
    QVERIFY(tick(logger));
    QCOMPARE(f.storedState(), UsbState::Logging);
    QFile second(f.root.devicePath(secondStick + "/logs/000001.csv"));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll().count('\n'), 2);
}

void tst_AppDatabaseLogger::unsafeStickContentIsRefused_data() {
    // What a stick holds in place of a file: planted before the stick is taken up, or (for the log file,
    // whose number is chosen from what is there) after.
    QTest::addColumn<QString>("planted");
    QTest::addColumn<bool>("logging");
    QTest::addColumn<UsbState>("stateAfterRow");
    QTest::addColumn<QString>("refusal"); // the line logged about logger.ini; empty: none
    QTest::newRow("logger.ini is a FIFO")
        << "ini-fifo" << false << UsbState::StickPresent << "logger.ini is not a regular file";
    QTest::newRow("logger.ini links off the stick")
        << "ini-link" << false << UsbState::StickPresent << "logger.ini is not a regular file";
    QTest::newRow("logger.ini is too large")
        << "ini-large" << false << UsbState::StickPresent << "logger.ini is larger than 65536 bytes";
    QTest::newRow("logger.ini at the largest size") << "ini-largest" << true << UsbState::Logging << "";
    QTest::newRow("logs links off the stick") << "logs-link" << true << UsbState::LoggingError << "";
    QTest::newRow("log file links off the stick") << "csv-link" << true << UsbState::Logging << "";
    QTest::newRow("log file is a FIFO") << "csv-fifo" << true << UsbState::Logging << "";
}

void tst_AppDatabaseLogger::unsafeStickContentIsRefused() {
    QFETCH(QString, planted);
    QFETCH(bool, logging);
    QFETCH(UsbState, stateAfterRow);
    QFETCH(QString, refusal);
    testsupport::LogCapture log;
    LoggerFixture f;
    const QByteArray config = kQuietSettings + "[LogItems]\nGyro.MotorSpeed=\n";
    // A usable configuration followed by comment lines up to the given size.
    auto padded = [&config](qint64 size) {
        QByteArray ini = config;
        while (ini.size() < size)
            ini += QByteArray(std::min<qint64>(99, size - ini.size() - 1), ';') + '\n';
        return ini;
    };
    // Off the stick, inside the device root: what a link would lead to.
    f.root.writeFile("/app/data/outside.ini", config);
    f.root.writeFile("/app/data/outside.csv", "kept\n");
    QDir().mkpath(f.root.devicePath("/app/data/outside-logs"));
    auto plant = [&f](const QString& onStick, const QString& target) {
        QFile::remove(f.root.devicePath(kStick + onStick));
        return QFile::link(f.root.devicePath(target), f.root.devicePath(kStick + onStick));
    };
    auto fifo = [&f](const QString& onStick) {
        return ::mkfifo(QFile::encodeName(f.root.devicePath(kStick + onStick)).constData(), 0600) == 0;
    };
    if (planted == "ini-fifo")
        QVERIFY(fifo("/logger.ini"));
    else if (planted == "ini-link")
        QVERIFY(plant("/logger.ini", "/app/data/outside.ini"));
    else if (planted == "ini-large")
        f.writeIni(padded(UsbStick::MAX_FILE_BYTES + 1));
    else if (planted == "ini-largest")
        f.writeIni(padded(UsbStick::MAX_FILE_BYTES));
    else
        f.writeIni(config);
    if (planted == "logs-link")
        QVERIFY(plant("/logs", "/app/data/outside-logs"));

    f.announceStick();
    AppDatabaseLogger logger(&f.db);
    QVERIFY(takenUp(logger));
    QCOMPARE(f.storedState(), UsbState::StickPresent);
    QCOMPARE(logger.isLogging(), logging);
    // A refused logger.ini leaves the defaults, which log nothing.
    QCOMPARE(logger.config().keys, logging ? QStringList{"Gyro.MotorSpeed"} : QStringList{});
    QCOMPARE(logger.config().intervalMs, logging ? 3600000u : LoggerConfig().intervalMs);
    QCOMPARE(log.linesContaining(QStringLiteral("logger.ini is")).size(), refusal.isEmpty() ? 0 : 1);
    if (!refusal.isEmpty())
        QCOMPARE(log.linesContaining(refusal).size(), 1);
    if (planted == "csv-link")
        QVERIFY(plant("/logs/000001.csv", "/app/data/outside.csv"));
    else if (planted == "csv-fifo")
        QVERIFY(fifo("/logs/000001.csv"));

    f.db.setGyroOperationalMode(Mode::Run);
    QVERIFY(tick(logger, 2)); // returns: nothing waits for a FIFO
    QCOMPARE(f.storedState(), stateAfterRow);
    QCOMPARE(f.root.readFile("/app/data/outside.csv"), QByteArray("kept\n"));
    QVERIFY(QDir(f.root.devicePath("/app/data/outside-logs")).isEmpty());
}

void tst_AppDatabaseLogger::shutdownWaitsOnlySoLong_data() {
    QTest::addColumn<bool>("stalled");
    QTest::newRow("writer keeps up: queued rows written") << false;
    QTest::newRow("writer stuck in the stick: left behind") << true;
}

void tst_AppDatabaseLogger::shutdownWaitsOnlySoLong() {
    QFETCH(bool, stalled);
    LoggerFixture f;
    f.writeIni(kQuietSettings + "[LogItems]\nGyro.MotorSpeed=\n");
    f.announceStick();
    auto logger = std::make_unique<AppDatabaseLogger>(&f.db);
    QVERIFY(takenUp(*logger));
    f.db.setGyroOperationalMode(Mode::Run);
    std::unique_ptr<StalledWorker> stall;
    if (stalled) {
        stall = std::make_unique<StalledWorker>(logger->fileWorker());
        QVERIFY(stall->isStalled());
    }
    for (int i = 0; i < 3; ++i)
        logger->onTimerTimeout();
    if (stalled)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("USB log writer still busy after .* left behind"));
    logger.reset(); // the program's shutdown

    if (stalled) {
        QVERIFY(stall->isStalled());            // the logger went while its writer was still held
        QVERIFY(f.db.setGyroMotorSpeed(1200u)); // and the rest of the program goes on
        stall->release();
    }
    // Rows handed over before the shutdown are written, by a stuck writer once it comes back.
    QTRY_COMPARE_WITH_TIMEOUT(f.lines(1).size(), 1 + 3, testsupport::ANSWER_WAIT_MS);
}

void tst_AppDatabaseLogger::mountPoints() {
    QVERIFY(UsbStick::isMountPoint(QStringLiteral("/")));
    QVERIFY(UsbStick::isMountPoint(QStringLiteral("/proc")));
    QTemporaryDir plain;
    QVERIFY(!UsbStick::isMountPoint(plain.path()));
    QVERIFY(!UsbStick::isMountPoint(plain.filePath(QStringLiteral("missing"))));
}

QTEST_GUILESS_MAIN(tst_AppDatabaseLogger)
#include "tst_AppDatabaseLogger.moc"
