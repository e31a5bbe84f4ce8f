// scripts/run as a user meets it: its help; its first run, which says what it will do before it installs
// and builds, with the parallel jobs CMAKE_BUILD_PARALLEL_LEVEL gives (scripts/test too); a run without root,
// which stops before it makes anything; with the program built (--no-build): the terminal with the simulated
// gyro's replies and HelmPanel's own output kept in the log, its end on Ctrl-C at a terminal or on SIGTERM
// (a closing line on a line of its own, the display stopped cleanly while the boat network's daemons still
// run, the temporary run folder gone and nothing it started left running), also on a Ctrl-C at any point
// of its start, "quit" that ends only the gyro, a virtual screen that leaves other X servers of this
// machine alone and a picture of it, and the display as the boat's side reaches it: its broker by MQTT and
// by MQTT over WebSockets, with --modbus its alarm registers, and every join command the run prints,
// pasted as it stands.
#include "HeldDisplay.h"
#include "LeftProcesses.h"
#include "SandboxRoot.h"
#include "Waits.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <iterator>
#include <unistd.h>

namespace {

QString sourceDir() {
    return QDir::cleanPath(testsupport::toolsDir() + "/..");
}

QString runScript() {
    return sourceDir() + "/scripts/run";
}

/// Reads the process's standard output until `text` appears; false after `ms`.
bool waitForOutput(QProcess& process, QByteArray& output, const QByteArray& text,
                   int ms = testsupport::ANSWER_WAIT_MS) {
    QElapsedTimer clock;
    clock.start();
    while (!output.contains(text)) {
        if (clock.elapsed() > ms || process.state() == QProcess::NotRunning)
            return false;
        process.waitForReadyRead(100);
        output += process.readAllStandardOutput();
    }
    return true;
}

/// Reads the process's standard output for `ms`, or until it ends.
void readFor(QProcess& process, QByteArray& output, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(int(qMax<qint64>(1, qMin<qint64>(100, ms - clock.elapsed()))));
        output += process.readAllStandardOutput();
    }
}

/// Reads a run's output through its start until the display talks to the simulated gyro. Each step has
/// the time of an answer for every process it waits for (the boat network: its namespaces and two pairs of
/// D-Bus and avahi daemons; then Xvfb and the gyro), so that a busy machine may take long.
bool waitForTheStart(QProcess& run, QByteArray& output) {
    const struct {
        const char* line;
        int waits;
    } steps[] = {{"run: boat network in", 1},
                 {"run: sandbox device root", 6},
                 {"run: simulated gyro controller", 2},
                 {"run: HelmPanel started", 1},
                 {"gyro: SD1 display version", 1}};
    for (const auto& step : steps) {
        if (!waitForOutput(run, output, step.line, step.waits * testsupport::ANSWER_WAIT_MS))
            return false;
    }
    return true;
}

/// The environment of a run: this build, temporary folders under `temp`, a private Xvfb screen.
/// An executable shell script `body` as "<temp>/bin/<name>", for the front of a run's PATH.
bool writeStandIn(const QTemporaryDir& temp, const char* name, const QByteArray& body) {
    QDir().mkpath(temp.filePath("bin"));
    QFile stub(temp.filePath(QStringLiteral("bin/") + name));
    return stub.open(QIODevice::WriteOnly) && stub.write("#!/bin/sh\n" + body) >= 0 &&
           stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner);
}

QProcessEnvironment runEnvironment(const QString& temp) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BUILD_DIR", HELMPANEL_BUILD_DIR);
    env.insert("TMPDIR", temp);
    env.remove("DISPLAY"); // a private Xvfb screen, never the developer's desktop
    env.remove("RUN_DIR");
    return env;
}

/// What `argv` writes on its standard output, run in the boat's namespace of the run's network `net`.
QByteArray fromTheBoat(const QString& net, const QStringList& argv) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(testsupport::scriptsDir() + "/boat-net", QStringList{"exec", net, "boat"} + argv);
    if (!process.waitForFinished(testsupport::ANSWER_WAIT_MS)) {
        process.kill();
        process.waitForFinished();
    }
    return process.readAllStandardOutput();
}

/// The script under test, at a terminal of its own (a pseudo-terminal that `script` makes, where Ctrl-C
/// is typed) or on plain pipes. Should a check fail, it is stopped as a user would stop it, so that it
/// takes its display, peer and broker along.
class RunProcess : public QProcess {
public:
    explicit RunProcess(bool terminal = false) : m_terminal(terminal) {}
    ~RunProcess() override {
        if (state() == QProcess::NotRunning)
            return;
        interrupt();
        if (!waitForFinished(testsupport::ANSWER_WAIT_MS))
            ::kill(pid_t(processId()), SIGTERM);
        waitForFinished(testsupport::ANSWER_WAIT_MS);
    }

    /// Starts the run and reads its output until the display talks to the simulated gyro.
    bool startUntilTheDisplayTalks(const QProcessEnvironment& env, const QStringList& args,
                                   QByteArray& output) {
        startRun(env, args);
        return waitForTheStart(*this, output);
    }

    void startRun(const QProcessEnvironment& env, const QStringList& args) {
        setProcessEnvironment(env);
        if (!m_terminal) {
            start(runScript(), args);
            return;
        }
        QStringList quoted{runScript()};
        quoted += args;
        for (QString& word : quoted)
            word = "'" + word + "'";
        start("script", {"--quiet", "--flush", "--return", "--command", quoted.join(' '), "/dev/null"});
    }

    /// Ctrl-C: typed at the terminal (the terminal signals every process of the run's foreground group),
    /// or sent to the script as a user's `kill -INT` would.
    void interrupt() {
        if (m_terminal)
            write("\x03");
        else
            ::kill(pid_t(processId()), SIGINT);
    }

private:
    const bool m_terminal;
};

/// A run of what this build holds, with its temporary folders in a folder of its own, and what it wrote.
struct BuiltRun {
    QTemporaryDir temp;
    RunProcess process; // after the folder, so that it ends before the folder goes
    QByteArray output;

    bool startUntilTheDisplayTalks(const QStringList& args) {
        return process.startUntilTheDisplayTalks(runEnvironment(temp.path()),
                                                 QStringList{"--no-build"} + args, output);
    }
};

/// What a run with its temporary folders under `temp` left behind: processes and run folders.
QString leftBehind(const QTemporaryDir& temp) {
    QStringList left = testsupport::processesWithEnvironment("TMPDIR=" + temp.path().toUtf8());
    left += QDir(temp.path()).entryList({"helmpanel-run.*"}, QDir::Dirs);
    return left.join('\n');
}

/// Stops a run with SIGINT as a user would (Ctrl-C at its terminal, or kill -INT), and waits for its end; the
/// text of a check that failed, empty when it ended with its closing line and status 130.
QString interruptedCleanly(RunProcess& run, QByteArray& output) {
    run.interrupt();
    if (!run.waitForFinished(2 * testsupport::ANSWER_WAIT_MS))
        return "still running";
    output += run.readAllStandardOutput();
    output.replace('\r', "");
    // On a line of its own, also after the "^C" that the terminal echoed.
    if (!output.contains("\nrun: stopped on SIGINT"))
        return "no closing line";
    return run.exitCode() == 130 ? QString() : QStringLiteral("status %1").arg(run.exitCode());
}

/// How many points of a run's start a signal is tried at.
constexpr int kStartPoints = 20;

/// The lines the run printed for pasting into another terminal: "  <...>/boat-net exec <...> boat ...".
QStringList joinCommands(const QByteArray& output) {
    QStringList commands;
    for (const QByteArray& line : output.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.contains("/scripts/boat-net exec ") && !text.startsWith("run:"))
            commands << text;
    }
    return commands;
}

/// Runs `command` as a user's shell would after a paste, in `folder`, until `expected` appears in what it
/// writes (true) or 30 s passed (false); `input` is what the user types into it. Without `expected`, until
/// the command ends by itself with status 0.
bool pasted(const QString& command, const QString& folder, const QByteArray& input,
            const QByteArray& expected, QByteArray& output) {
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    // timeout is a process group of its own: stopping it stops whatever the command started.
    shell.start("timeout", {"60", "bash", "-c", command});
    shell.write(input);
    if (expected.isEmpty()) {
        const bool ended = shell.waitForFinished(2 * testsupport::ANSWER_WAIT_MS);
        output += shell.readAllStandardOutput();
        return ended && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
    }
    const bool seen = waitForOutput(shell, output, expected);
    if (shell.state() != QProcess::NotRunning) {
        ::kill(-pid_t(shell.processId()), SIGTERM);
        shell.waitForFinished(testsupport::ANSWER_WAIT_MS);
    }
    output += shell.readAllStandardOutput();
    return seen;
}

} // namespace

class tst_RunScript : public QObject {
    Q_OBJECT

private slots:
    void answersHelp_data();
    void answersHelp();
    void buildsWithTheJobsItIsGiven_data();
    void buildsWithTheJobsItIsGiven();
    void testFailsWhenNoTestIsPicked();
    void stopsBeforeItMakesAnythingWithoutRoot();
    void endsCleanlyOnSignal_data();
    void endsCleanlyOnSignal();
    void endsCleanlyOnSigintAtAnyPointOfItsStart_data();
    void endsCleanlyOnSigintAtAnyPointOfItsStart();
    void quitEndsOnlyTheGyro();
    void leavesOtherServersDisplaysAlone_data();
    void leavesOtherServersDisplaysAlone();
    void takesAPictureOfItsVirtualScreen();
    void theBoatReachesTheDisplay();
    void joinCommandsWorkAsPasted();

private:
    /// How long a start takes here, from the run's first line to the display's first words to the gyro;
    /// measured once, by a run that ends at the end of its start. -1 when it failed.
    qint64 startMs();

    qint64 m_startMs = 0;
};

void tst_RunScript::answersHelp_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("--help") << "--help" << 0;
    QTest::newRow("-h") << "-h" << 0;
    QTest::newRow("unknown option") << "--bogus" << 2;
}

void tst_RunScript::answersHelp() {
    QFETCH(QString, argument);
    QFETCH(int, exitCode);
    QProcess run;
    run.start(runScript(), {argument});
    QVERIFY(run.waitForFinished(testsupport::ANSWER_WAIT_MS));
    QCOMPARE(run.exitCode(), exitCode);
    // Help goes to standard output when asked for, to standard error after a mistake.
    const QByteArray text = exitCode == 0 ? run.readAllStandardOutput() : run.readAllStandardError();
    QVERIFY2(text.startsWith("usage: scripts/run") && text.contains("RUN_DIR"), text.constData());
}

void tst_RunScript::buildsWithTheJobsItIsGiven_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("buildLevel"); // CMAKE_BUILD_PARALLEL_LEVEL, empty: unset
    QTest::addColumn<QString>("testLevel");  // CTEST_PARALLEL_LEVEL, empty: unset
    QTest::addColumn<QString>("buildJobs");  // "-jN" of the build, "cores" for every core
    QTest::addColumn<QString>("testJobs");   // "-jN" of ctest, empty: no ctest
    QTest::newRow("run, jobs given") << "run" << "3" << "" << "-j3" << "";
    QTest::newRow("run, every core") << "run" << "" << "" << "cores" << "";
    QTest::newRow("test, jobs given") << "test" << "3" << "" << "-j3" << "-j3";
    QTest::newRow("test, and tests at once given") << "test" << "3" << "2" << "-j3" << "-j2";
}

void tst_RunScript::buildsWithTheJobsItIsGiven() {
    QFETCH(QString, script);
    QFETCH(QString, buildLevel);
    QFETCH(QString, testLevel);
    QFETCH(QString, buildJobs);
    QFETCH(QString, testJobs);
    QTemporaryDir temp;
    // cmake and ctest stand-ins that note how they were called; the packages are all there already.
    const QString record = temp.filePath("calls");
    for (const char* tool : {"cmake", "ctest"})
        QVERIFY(writeStandIn(temp, tool, "echo \"$(basename \"$0\") $*\" >>\"$STUB_RECORD\"\n"));
    QProcessEnvironment env = runEnvironment(temp.path());
    env.insert("PATH", temp.filePath("bin") + ":" + env.value("PATH"));
    env.insert("STUB_RECORD", record);
    env.insert("BUILD_DIR", temp.filePath("fresh-build"));
    env.remove("CMAKE_BUILD_PARALLEL_LEVEL");
    env.remove("CTEST_PARALLEL_LEVEL");
    if (!buildLevel.isEmpty())
        env.insert("CMAKE_BUILD_PARALLEL_LEVEL", buildLevel);
    if (!testLevel.isEmpty())
        env.insert("CTEST_PARALLEL_LEVEL", testLevel);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(sourceDir() + "/scripts/" + script, QStringList{});
    QVERIFY(process.waitForFinished(2 * testsupport::ANSWER_WAIT_MS));
    const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();

    if (buildJobs == "cores") {
        QProcess nproc;
        nproc.start("nproc", QStringList{});
        QVERIFY(nproc.waitForFinished(testsupport::ANSWER_WAIT_MS));
        buildJobs = "-j" + QString::fromLatin1(nproc.readAllStandardOutput().trimmed());
    }
    QFile calls(record);
    QVERIFY2(calls.open(QIODevice::ReadOnly), output.constData());
    const QStringList lines = QString::fromUtf8(calls.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList builds = lines.filter(QRegularExpression("^cmake --build "));
    QCOMPARE(builds.size(), 1);
    QVERIFY2(builds.first().endsWith(" " + buildJobs), qPrintable(builds.first()));
    const QStringList tests = lines.filter(QRegularExpression("^ctest "));
    QCOMPARE(tests.size(), testJobs.isEmpty() ? 0 : 1);
    if (!testJobs.isEmpty())
        QVERIFY2((tests.first() + " ").contains(" " + testJobs + " "), qPrintable(tests.first()));
    if (script == "run") {
        // Before anything is installed or built: what the first run does and roughly how long it takes.
        QVERIFY2(output.startsWith("run: first run: installing the packages") && output.contains("minutes") &&
                     output.contains("with " + buildJobs.mid(2).toUtf8() + " parallel jobs"),
                 output.constData());
        QCOMPARE(process.exitCode(), 1); // the stand-in built nothing
    }
}

void tst_RunScript::testFailsWhenNoTestIsPicked() {
    // A misspelt name, on this build, whose cmake (configure and build) is a stand-in; ctest is the real one.
    QTemporaryDir temp;
    QVERIFY(writeStandIn(temp, "cmake", ""));
    QProcessEnvironment env = runEnvironment(temp.path());
    env.insert("PATH", temp.filePath("bin") + ":" + env.value("PATH"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(sourceDir() + "/scripts/test", {"-R", "^tst_RunScrip$"});
    QVERIFY(process.waitForFinished(2 * testsupport::ANSWER_WAIT_MS));
    const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
    QVERIFY2(process.exitCode() != 0 && output.contains("No tests were found"), output.constData());
}

void tst_RunScript::endsCleanlyOnSignal_data() {
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("runDirGiven");
    QTest::addColumn<QByteArray>("closing");
    QTest::newRow("Ctrl-C at a terminal, temporary folder")
        << true << int(SIGINT) << false << QByteArray("run: stopped on SIGINT");
    QTest::newRow("Ctrl-C at a terminal, RUN_DIR kept")
        << true << int(SIGINT) << true << QByteArray("run: stopped on SIGINT");
    QTest::newRow("SIGTERM, RUN_DIR kept")
        << false << int(SIGTERM) << true << QByteArray("run: stopped on SIGTERM");
    QTest::newRow("terminal closed (SIGHUP), temporary folder")
        << false << int(SIGHUP) << false << QByteArray("run: stopped on SIGHUP");
}

void tst_RunScript::endsCleanlyOnSignal() {
    QFETCH(bool, terminal);
    QFETCH(int, signal);
    QFETCH(bool, runDirGiven);
    QFETCH(QByteArray, closing);
    QTemporaryDir temp;
    const QString runDir = temp.path() + "/kept-run";
    QProcessEnvironment env = runEnvironment(temp.path());
    if (runDirGiven)
        env.insert("RUN_DIR", runDir);
    RunProcess run(terminal);
    QByteArray output;
    QVERIFY2(run.startUntilTheDisplayTalks(env, {"--no-build"}, output), output.constData());

    run.write("roll abc\nroll 4.5\n");
    QVERIFY2(waitForOutput(run, output, "gyro: ok roll 4.5"), output.constData());
    QVERIFY2(output.contains("gyro: bad command: roll abc"), output.constData());
    if (runDirGiven) {
        // Its adverts are up, for the order of the end: the display withdraws them before the daemons go.
        const QStringList browse{"avahi-browse", "-rtp", "_quellmark-gyro-mqtt._tcp"};
        QTRY_VERIFY_WITH_TIMEOUT(fromTheBoat(runDir + "/net", browse).contains(";10.77.0.2;9001;"),
                                 testsupport::ANSWER_WAIT_MS);
    }

    if (signal == SIGINT)
        run.interrupt();
    else
        ::kill(pid_t(run.processId()), signal);
    QVERIFY(run.waitForFinished(2 * testsupport::ANSWER_WAIT_MS));
    output += run.readAllStandardOutput();
    output.replace('\r', "");
    // On a line of its own, also after the "^C" that the terminal echoed.
    QVERIFY2(output.contains("\n" + closing + "; HelmPanel's status 0;"), output.constData());
    // Nothing of the run is left once it has said so.
    const QString left = leftBehind(temp);
    QVERIFY2(left.isEmpty(), qPrintable(left));
    // HelmPanel's own output goes to its log, not to the terminal.
    QVERIFY2(!output.contains("Full string"), output.constData());
    QFile log(runDir + "/helmpanel.log");
    QCOMPARE(log.open(QIODevice::ReadOnly), runDirGiven);
    if (runDirGiven) {
        const QByteArray logged = log.readAll();
        QVERIFY(logged.contains("Full string"));
        // The display withdrew its adverts while the boat's avahi daemons still ran.
        const QStringList lost = QString::fromUtf8(logged).split('\n').filter("Daemon connection failed");
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join('\n')));
    }
}

void tst_RunScript::stopsBeforeItMakesAnythingWithoutRoot() {
    QTemporaryDir temp;
    // Anyone may write there, as in /tmp.
    QVERIFY(QFile::setPermissions(temp.path(), QFileDevice::Permissions(0x7777)));
    // The user without root may not enter the clone's folder (a home of mode 0700): it runs a copy of the
    // scripts, in a folder that anyone may enter and read.
    QTemporaryDir copy;
    QVERIFY(QFile::setPermissions(copy.path(), QFileDevice::Permissions(0x7755)));
    QCOMPARE(QProcess::execute("cp", {"-R", sourceDir() + "/scripts", copy.path()}), 0);
    QCOMPARE(QProcess::execute("chmod", {"-R", "a+rX", copy.path() + "/scripts"}), 0);
    const QString script = copy.filePath("scripts/run");
    QProcess run;
    run.setProcessEnvironment(runEnvironment(temp.path()));
    run.setWorkingDirectory(copy.path());
    if (::geteuid() == 0)
        run.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", script, "--no-build"});
    else
        run.start(script, {"--no-build"});
    QVERIFY(run.waitForFinished(2 * testsupport::ANSWER_WAIT_MS));
    QCOMPARE(run.exitCode(), 1);
    const QByteArray error = run.readAllStandardError();
    QVERIFY2(error.startsWith("run: needs root"), error.constData());
    const QStringList made =
        QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QVERIFY2(made.isEmpty(), qPrintable(made.join(' ')));
}

qint64 tst_RunScript::startMs() {
    if (m_startMs != 0)
        return m_startMs;
    m_startMs = -1;
    QTemporaryDir temp;
    RunProcess run;
    QByteArray output;
    run.startRun(runEnvironment(temp.path()), {"--no-build"});
    if (!waitForOutput(run, output, "run: boat network in"))
        return -1;
    QElapsedTimer clock;
    clock.start();
    if (!waitForTheStart(run, output))
        return -1;
    const qint64 measured = clock.elapsed();
    if (interruptedCleanly(run, output).isEmpty() && leftBehind(temp).isEmpty())
        m_startMs = measured;
    return m_startMs;
}

void tst_RunScript::endsCleanlyOnSigintAtAnyPointOfItsStart_data() {
    QTest::addColumn<int>("point");
    QTest::addColumn<bool>("terminal");
    // Spread over the start, by kill -INT and at a terminal by turns.
    for (int point = 0; point < kStartPoints; ++point) {
        const bool terminal = point % 2 == 1;
        QTest::addRow("%d/%d of the start, %s", point, kStartPoints, terminal ? "Ctrl-C" : "kill -INT")
            << point << terminal;
    }
}

void tst_RunScript::endsCleanlyOnSigintAtAnyPointOfItsStart() {
    QFETCH(int, point);
    QFETCH(bool, terminal);
    const qint64 start = startMs();
    QVERIFY2(start >= 0, "no run started and ended cleanly");

    QTemporaryDir temp;
    RunProcess run(terminal);
    QByteArray output;
    run.startRun(runEnvironment(temp.path()), {"--no-build"});
    QVERIFY2(waitForOutput(run, output, "run: boat network in"), output.constData());
    const int afterMs = int(start * point / kStartPoints);
    readFor(run, output, afterMs);
    const QString failed = interruptedCleanly(run, output);
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("SIGINT %1 ms into the start: ").arg(afterMs) +
                                          failed + "\n" + QString::fromUtf8(output)));
    const QString left = leftBehind(temp);
    QVERIFY2(left.isEmpty(), qPrintable(left));
}

void tst_RunScript::quitEndsOnlyTheGyro() {
    BuiltRun run;
    QVERIFY2(run.startUntilTheDisplayTalks({}), run.output.constData());
    const QByteArray mark = "TMPDIR=" + run.temp.path().toUtf8();

    run.process.write("quit\n");
    QVERIFY2(waitForOutput(run.process, run.output,
                           "run: the simulated gyro ends; the display runs on without a gyro"),
             run.output.constData());
    QTRY_VERIFY_WITH_TIMEOUT(testsupport::processesWithEnvironment(mark).filter("gyro_peer.py").isEmpty(),
                             testsupport::ANSWER_WAIT_MS);
    QVERIFY(!testsupport::processesWithEnvironment(mark).filter("app/HelmPanel").isEmpty());
    run.process.write("roll 3\n");
    QVERIFY2(waitForOutput(run.process, run.output, "run: the simulated gyro has ended\n"),
             run.output.constData());

    const QString failed = interruptedCleanly(run.process, run.output);
    QVERIFY2(failed.isEmpty(), qPrintable(failed + "\n" + QString::fromUtf8(run.output)));
    QVERIFY2(run.output.contains("; HelmPanel's status 0;"), run.output.constData());
}

void tst_RunScript::leavesOtherServersDisplaysAlone_data() {
    testsupport::HeldDisplay::addRows();
}

void tst_RunScript::leavesOtherServersDisplaysAlone() {
    QFETCH(testsupport::HeldDisplay::By, by);
    const testsupport::HeldDisplay held(by);
    QVERIFY(held.number() >= 0);

    BuiltRun run;
    QVERIFY2(run.startUntilTheDisplayTalks({}), run.output.constData());
    const QRegularExpressionMatch shown =
        QRegularExpression("shown under Xvfb on :(\\d+),").match(QString::fromUtf8(run.output));
    QVERIFY2(shown.hasMatch(), run.output.constData());
    QVERIFY2(shown.captured(1).toInt() != held.number(), qPrintable(shown.captured(0)));
    QVERIFY(held.isIntact());
}

void tst_RunScript::takesAPictureOfItsVirtualScreen() {
    BuiltRun run;
    QVERIFY2(run.startUntilTheDisplayTalks({}), run.output.constData());
    QVERIFY2(run.output.contains("type \"shot FILE\""), run.output.constData());

    run.process.write("shot\n");
    QVERIFY2(waitForOutput(run.process, run.output, "run: shot FILE: one file name"), run.output.constData());
    // The window's first pictures may still be black while the intro fades in.
    const QString file = run.temp.filePath("screen.png");
    QSet<QRgb> colours;
    for (int attempt = 0; attempt < 30 && colours.size() < 16; ++attempt) {
        QFile::remove(file);
        run.process.write("shot " + file.toUtf8() + "\n");
        QVERIFY2(waitForOutput(run.process, run.output,
                               "run: the screen saved as " + file.toUtf8() + " 800x480\n"),
                 run.output.constData());
        run.output.clear();
        const QImage picture(file);
        QCOMPARE(picture.size(), QSize(800, 480));
        colours.clear();
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4)
                colours.insert(picture.pixel(x, y));
        if (colours.size() < 16)
            QTest::qWait(1000);
    }
    QVERIFY2(colours.size() >= 16, qPrintable(QString::number(colours.size()) + " colours"));
}

void tst_RunScript::theBoatReachesTheDisplay() {
    BuiltRun run;
    QVERIFY2(run.startUntilTheDisplayTalks({"--modbus"}), run.output.constData());
    const QString net =
        QRegularExpression("run: boat network in (\\S+) ").match(QString::fromUtf8(run.output)).captured(1);
    QVERIFY2(!net.isEmpty(), run.output.constData());
    run.process.write("alarms 12 40\n");

    // The broker, from the boat: plain MQTT on the display's address, and WebSockets on the advertised port.
    const QJsonObject status =
        QJsonDocument::fromJson(fromTheBoat(net, {"mosquitto_sub", "-h", "10.77.0.2", "-t",
                                                  "quellmark/status/1", "-C", "1", "-W", "10"}))
            .object();
    QVERIFY(!status.isEmpty());
    const QByteArray overWebSockets =
        fromTheBoat(net, {"timeout", "5", "node", sourceDir() + "/node_modules/mqtt/bin/sub.js", "-l", "ws",
                          "-h", "10.77.0.2", "-p", "9001", "-t", "quellmark/status/1"});
    QVERIFY2(!QJsonDocument::fromJson(overWebSockets.split('\n').first()).object().isEmpty(),
             overWebSockets.constData());

    // The alarm registers, switched on by --modbus: the gyro's instance 1 with its two codes.
    const QStringList mbpoll{"mbpoll", "-m", "tcp", "-a",    "1",  "-0", "-r", "1",
                             "-c",     "2",  "-t",  "4:hex", "-1", "-o", "2",  "10.77.0.2"};
    const QRegularExpression registers("\\[1\\]:\\s+0x120C\\s+\\[2\\]:\\s+0x2800",
                                       QRegularExpression::CaseInsensitiveOption);
    QTRY_VERIFY_WITH_TIMEOUT(QString::fromUtf8(fromTheBoat(net, mbpoll)).contains(registers),
                             testsupport::ANSWER_WAIT_MS);

    ::kill(pid_t(run.process.processId()), SIGINT);
    QVERIFY(run.process.waitForFinished(2 * testsupport::ANSWER_WAIT_MS));
    run.output += run.process.readAllStandardOutput();
    QVERIFY2(run.output.contains("; HelmPanel's status 0;"), run.output.constData());
}

void tst_RunScript::joinCommandsWorkAsPasted() {
    BuiltRun run;
    QVERIFY2(run.startUntilTheDisplayTalks({"--modbus"}), run.output.constData());
    const QStringList commands = joinCommands(run.output);

    // Each printed command, pasted in a folder of its own, by what it runs: what to type into it, and what
    // shows that it reached the display (in its own output, or as a request on the run's terminal).
    struct Paste {
        const char* runs;
        QByteArray input;
        QByteArray expected;
        bool onTheRunsTerminal;
    };
    const Paste pastes[] = {
        {"avahi-browse", {}, ";10.77.0.2;9001;", false},
        {"multicast_peer.py", {}, "datagram 2154 10.77.0.2 {", false},
        {"mosquitto_sub", {}, "quellmark/status/1 {", false},
        {"mosquitto_pub", {}, "gyro: SD2 power=1", true},
        {"sub.js", {}, "quellmark/status/1 {", false},
        {"curl", {}, "\"mqtt\": {\"port\": 9001}", false},
        {"mbpoll", {}, "[0]:", false},
        {"bash", "ip -4 -o address show dev boat\n", "inet 10.77.0.1/24", false},
    };
    QCOMPARE(commands.size(), int(std::size(pastes)));
    QTemporaryDir elsewhere;
    for (const Paste& paste : pastes) {
        const QStringList matching = commands.filter(
            QRegularExpression(" boat (\\S+ )?\\S*" + QRegularExpression::escape(paste.runs) + "( |$)"));
        QVERIFY2(matching.size() == 1, paste.runs);
        const QString& command = matching.first();
        QVERIFY2(command.contains(" exec " + run.temp.path()), qPrintable(command)); // the run's real folder
        QByteArray seen;
        if (paste.onTheRunsTerminal) {
            QVERIFY2(pasted(command, elsewhere.path(), paste.input, {}, seen), seen.constData());
            QVERIFY2(waitForOutput(run.process, run.output, paste.expected), run.output.constData());
            continue;
        }
        // avahi-browse lists what it found and ends; the display's advert may come after the first look.
        bool reached = false;
        for (int attempt = 0; attempt < 10 && !reached; ++attempt) {
            seen.clear();
            reached = pasted(command, elsewhere.path(), paste.input, paste.expected, seen);
        }
        QVERIFY2(reached, qPrintable(command + "\n" + QString::fromUtf8(seen)));
    }
    // The power request reached the gyro, which spools up: an event on the terminal.
    QVERIFY2(waitForOutput(run.process, run.output, "gyro: mode run (was stop)"), run.output.constData());

    run.process.interrupt();
    QVERIFY(run.process.waitForFinished(2 * testsupport::ANSWER_WAIT_MS));
}

QTEST_GUILESS_MAIN(tst_RunScript)
#include "tst_RunScript.moc"
