// The host layer: device paths under the root, and the command runner that confines a sandbox run.
#include "DeviceCommandRunner.h"
#include "DeviceRoot.h"
#include "SandboxRoot.h"
#include "Waits.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

using VUZO::host::DeviceCommandRunner;

class TestDeviceCommandRunner : public QObject {
    Q_OBJECT
private slots:
    void devicePathMapsUnderRoot_data();
    void devicePathMapsUnderRoot();
    void sandboxRunsItsOwnStandIns();
    void sandboxRefusesEverythingElse_data();
    void sandboxRefusesEverythingElse();
    void outputExitCodeAndTimeout();
    void withoutTimeLimitRunsToItsEnd();
    void daemonIsNotWaitedFor();
    void argumentsAreNotInterpretedByAShell();
    void errorOutputCapturedApart();
    void outputKeptUpToItsLimit();
    void cancelEndsARunningCommand();
    void backgroundCommandRunsUntilStopped();
    void backgroundCommandEndsWithItsObject();
    void backgroundCommandThatEndsByItself();
    void backgroundCommandKeepsItsLastWords();
    void backgroundCommandEndsWithTheProgram_data();
    void backgroundCommandEndsWithTheProgram();
    void backgroundCommandRefusedOutsideTheRoot();
};

namespace {

// Writes an executable script into the sandbox.
void writeTool(const testsupport::SandboxRoot& root, const QString& path, const QByteArray& script) {
    QVERIFY(root.writeFile(path, "#!/bin/sh\n" + script));
    QFile::setPermissions(root.devicePath(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool processExists(const QString& pidFile) {
    QFile f(pidFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const pid_t pid = f.readAll().trimmed().toInt();
    return pid > 0 && ::kill(pid, 0) == 0;
}

// Whether the process in `pidFile` still runs: one that ended but waits to be reaped (by whoever took it
// over when its parent went) has ended.
bool processRuns(const QString& pidFile) {
    QFile f(pidFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(f.readAll().trimmed())));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    const int end = fields.lastIndexOf(')'); // the command's name may hold anything
    return end > 0 && fields.mid(end + 2, 1) != "Z";
}

} // namespace

void TestDeviceCommandRunner::devicePathMapsUnderRoot_data() {
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("device") << QByteArray() << "/app/data"
                            << "/app/data";
    QTest::newRow("slash root") << QByteArray("/") << "/etc/VERSION"
                                << "/etc/VERSION";
    // "@" stands for a sandbox made from the template.
    QTest::newRow("sandbox") << QByteArray("@") << "/etc/VERSION"
                             << "@/etc/VERSION";
    QTest::newRow("trailing slash") << QByteArray("@/") << "/app"
                                    << "@/app";
    QTest::newRow("relative kept") << QByteArray("@") << "data/x"
                                   << "data/x";
}

void TestDeviceCommandRunner::devicePathMapsUnderRoot() {
    QFETCH(QByteArray, root);
    QFETCH(QString, in);
    QFETCH(QString, out);
    testsupport::SandboxRoot sandbox;
    QVERIFY(sandbox.isValid());
    if (root.isNull())
        qunsetenv("HELMPANEL_ROOT");
    else
        qputenv("HELMPANEL_ROOT", root.replace('@', QFile::encodeName(sandbox.path())));
    QCOMPARE(QString::fromStdString(VUZO::host::devicePath(in.toStdString())),
             out.replace('@', sandbox.path()));
}

void TestDeviceCommandRunner::sandboxRunsItsOwnStandIns() {
    testsupport::SandboxRoot root;
    QVERIFY(root.isValid());
    QVERIFY(DeviceCommandRunner::run("reboot").ok());
    QVERIFY(DeviceCommandRunner::run("/etc/sdkqservices/network", {"stop"}).ok());
    const auto printenv = DeviceCommandRunner::run("fw_printenv", {"-n", "version"});
    QVERIFY(printenv.ok());
    QCOMPARE(QString::fromStdString(printenv.output).trimmed(), QString("sdkq_45"));
    QCOMPARE(root.commandLog(),
             QStringList({"reboot ", "/etc/sdkqservices/network stop", "fw_printenv -n version"}));
}

void TestDeviceCommandRunner::sandboxRefusesEverythingElse_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("host tool by name") << "true";
    QTest::newRow("absolute path of a host tool") << "/usr/bin/true";
    QTest::newRow("relative path") << "bin/uname";
    QTest::newRow("climbing out") << "/bin/../../../usr/bin/true";
    QTest::newRow("link leading out") << "/sbin/hostlink";
    QTest::newRow("empty") << "";
}

void TestDeviceCommandRunner::sandboxRefusesEverythingElse() {
    QFETCH(QString, program);
    testsupport::SandboxRoot root;
    QVERIFY(QFile::link("/usr/bin/true", root.devicePath("/sbin/hostlink")));
    const auto result = DeviceCommandRunner::run(program.toStdString());
    QVERIFY(!result.started);
    QVERIFY(!result.ok());
    QVERIFY(DeviceCommandRunner::resolveExecutable(program.toStdString()).empty());
}

void TestDeviceCommandRunner::outputExitCodeAndTimeout() {
    testsupport::SandboxRoot root;
    QVERIFY(root.writeFile("/app/bin/tool", "#!/bin/sh\necho \"out:$1\"\nexit $2\n"));
    QFile::setPermissions(root.devicePath("/app/bin/tool"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto r = DeviceCommandRunner::run("/app/bin/tool", {"a", "3"});
    QVERIFY(r.started);
    QCOMPARE(r.exitCode, 3);
    QVERIFY(!r.ok());
    QCOMPARE(QString::fromStdString(r.output), QString("out:a\n"));

    QVERIFY(root.writeFile("/app/bin/slow", "#!/bin/sh\nsleep 300\n"));
    QFile::setPermissions(root.devicePath("/app/bin/slow"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QElapsedTimer t;
    t.start();
    r = DeviceCommandRunner::run("/app/bin/slow", {}, 200);
    QVERIFY(r.timedOut);
    QVERIFY(!r.ok());
    QVERIFY(t.elapsed() < testsupport::ANSWER_WAIT_MS); // not the 300 s the command would take
}

void TestDeviceCommandRunner::withoutTimeLimitRunsToItsEnd() {
    testsupport::SandboxRoot root;
    writeTool(root, "/app/bin/install", "sleep 1\necho finished\nexit 0\n");
    const auto r = DeviceCommandRunner::run("/app/bin/install", {}, VUZO::host::kNoTimeLimit);
    QVERIFY(!r.timedOut);
    QVERIFY(r.ok());
    QCOMPARE(QString::fromStdString(r.output), QString("finished\n"));
}

void TestDeviceCommandRunner::daemonIsNotWaitedFor() {
    testsupport::SandboxRoot root;
    // Like a service script that starts a daemon: the daemon keeps our pipe open, the script exits.
    QVERIFY(root.writeFile("/app/bin/startd", "#!/bin/sh\nsleep 60 2>/dev/null &\necho started\n"));
    QFile::setPermissions(root.devicePath("/app/bin/startd"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QElapsedTimer t;
    t.start();
    const auto r = DeviceCommandRunner::run("/app/bin/startd");
    QVERIFY(r.ok());
    QCOMPARE(QString::fromStdString(r.output), QString("started\n"));
    QVERIFY(t.elapsed() < testsupport::ANSWER_WAIT_MS); // not the daemon's 60 s
}

void TestDeviceCommandRunner::argumentsAreNotInterpretedByAShell() {
    testsupport::SandboxRoot root;
    QVERIFY(DeviceCommandRunner::run("/etc/sdkqservices/network", {"start; reboot", "$(reboot)"}).ok());
    QCOMPARE(root.commandLog(), QStringList({"/etc/sdkqservices/network start; reboot $(reboot)"}));
}

void TestDeviceCommandRunner::errorOutputCapturedApart() {
    testsupport::SandboxRoot root;
    writeTool(root, "/app/bin/both", "echo to-out\necho to-err >&2\nexit 1\n");
    VUZO::host::RunOptions options;
    options.captureErrorOutput = true;
    const auto r = DeviceCommandRunner::run("/app/bin/both", {}, options);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(QString::fromStdString(r.output), QString("to-out\n"));
    QCOMPARE(QString::fromStdString(r.errorOutput), QString("to-err\n"));
}

void TestDeviceCommandRunner::outputKeptUpToItsLimit() {
    // A command whose output comes from outside (a browse of other devices' adverts): what is kept of it
    // is bounded, what is beyond is read and dropped, and a quiet run logs nothing, not even its time-out.
    testsupport::SandboxRoot root;
    writeTool(root, "/app/bin/flood",
              "head -c 1000000 /dev/zero | tr '\\0' o\n"
              "head -c 1000000 /dev/zero | tr '\\0' e >&2\n"
              "exec sleep 60\n");
    std::vector<std::string> logged;
    DeviceCommandRunner::setLogSink([&logged](const std::string& line) { logged.push_back(line); });
    VUZO::host::RunOptions options;
    options.timeoutMs = 1000;
    options.captureErrorOutput = true;
    options.maxOutputBytes = 10000;
    options.quiet = true;
    const auto r = DeviceCommandRunner::run("/app/bin/flood", {}, options);
    DeviceCommandRunner::setLogSink({});
    QVERIFY(r.timedOut);
    QVERIFY(r.outputCut);
    QCOMPARE(r.output, std::string(10000, 'o'));
    QCOMPARE(r.errorOutput, std::string(10000, 'e'));
    QVERIFY(logged.empty());

    // Within the limit nothing is cut.
    writeTool(root, "/app/bin/small", "echo small\n");
    const auto small = DeviceCommandRunner::run("/app/bin/small", {}, options);
    QVERIFY(!small.outputCut);
    QCOMPARE(small.output, std::string("small\n"));
}

void TestDeviceCommandRunner::cancelEndsARunningCommand() {
    testsupport::SandboxRoot root;
    writeTool(root, "/app/bin/slow", "echo partial\nsleep 300\n");
    std::atomic<bool> cancel{false};
    VUZO::host::RunOptions options;
    options.cancel = &cancel;
    QElapsedTimer t;
    t.start();
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel = true;
    });
    const auto r = DeviceCommandRunner::run("/app/bin/slow", {}, options);
    canceller.join();
    QVERIFY(r.cancelled);
    QVERIFY(!r.ok());
    QVERIFY(!r.timedOut);
    QCOMPARE(QString::fromStdString(r.output), QString("partial\n"));
    QVERIFY2(t.elapsed() < testsupport::ANSWER_WAIT_MS, "a cancelled command was waited for");
}

void TestDeviceCommandRunner::backgroundCommandRunsUntilStopped() {
    testsupport::SandboxRoot root;
    // A publisher-like command that also starts a child of its own: both must go at stop().
    writeTool(root, "/app/bin/publish",
              "sleep 300 &\necho $! > \"$HELMPANEL_ROOT/tmp/child.pid\"\necho $$ > "
              "\"$HELMPANEL_ROOT/tmp/main.pid\"\n"
              "wait\n");
    auto command = DeviceCommandRunner::start("/app/bin/publish", {"a"});
    QVERIFY(command.started());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(root.devicePath("/tmp/main.pid")), testsupport::ANSWER_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(root.devicePath("/tmp/child.pid")), testsupport::ANSWER_WAIT_MS);
    QVERIFY(command.isRunning());
    QVERIFY(processExists(root.devicePath("/tmp/child.pid")));

    QElapsedTimer t;
    t.start();
    command.stop();
    QVERIFY(t.elapsed() < testsupport::ANSWER_WAIT_MS); // not the child's 300 s
    QVERIFY(!command.isRunning());
    QVERIFY(command.started());
    QVERIFY(!processExists(root.devicePath("/tmp/main.pid")));
    QTRY_VERIFY_WITH_TIMEOUT(!processExists(root.devicePath("/tmp/child.pid")), testsupport::ANSWER_WAIT_MS);
    command.stop(); // a second stop changes nothing
}

void TestDeviceCommandRunner::backgroundCommandEndsWithItsObject() {
    testsupport::SandboxRoot root;
    writeTool(root, "/app/bin/daemon", "echo $$ > \"$HELMPANEL_ROOT/tmp/daemon.pid\"\nexec sleep 30\n");
    {
        auto command = DeviceCommandRunner::start("/app/bin/daemon");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(root.devicePath("/tmp/daemon.pid")),
                                 testsupport::ANSWER_WAIT_MS);
        // Moved into another owner, it is still one command.
        VUZO::host::BackgroundCommand owner = std::move(command);
        QVERIFY(!command.started());
        QVERIFY(owner.isRunning());
    }
    QVERIFY(!processExists(root.devicePath("/tmp/daemon.pid")));
}

void TestDeviceCommandRunner::backgroundCommandThatEndsByItself() {
    testsupport::SandboxRoot root;
    writeTool(root, "/app/bin/brief", "exit 4\n");
    auto command = DeviceCommandRunner::start("/app/bin/brief");
    QVERIFY(command.started());
    QTRY_VERIFY_WITH_TIMEOUT(!command.isRunning(), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(command.exitCode(), 4);
}

void TestDeviceCommandRunner::backgroundCommandKeepsItsLastWords() {
    // Whoever started it learns why it ended (a publisher that found its name taken says so on its
    // standard error, and exits with 0): the end of what it wrote there, however much it wrote.
    testsupport::SandboxRoot root;
    writeTool(root, "/app/bin/chatty",
              "head -c 200000 /dev/zero | tr '\\0' e >&2\n"
              "echo 'Failed to add service: Local name collision' >&2\n");
    auto command = DeviceCommandRunner::start("/app/bin/chatty");
    QVERIFY(command.started());
    QTRY_VERIFY_WITH_TIMEOUT(!command.isRunning(), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(command.exitCode(), 0);
    const std::string words = command.errorOutput();
    QVERIFY(words.size() <= VUZO::host::BackgroundCommand::MAX_ERROR_OUTPUT_BYTES);
    QVERIFY2(QByteArray::fromStdString(words).endsWith("eeeFailed to add service: Local name collision\n"),
             words.c_str());
}

void TestDeviceCommandRunner::backgroundCommandEndsWithTheProgram_data() {
    QTest::addColumn<bool>("fromEndedThread");
    QTest::newRow("started on the program's main thread") << false;
    // The kernel's parent-death signal comes when the thread that forked the child ends.
    QTest::newRow("started on a thread that has ended since") << true;
}

void TestDeviceCommandRunner::backgroundCommandEndsWithTheProgram() {
    // A program killed (a crash, an out-of-memory kill, a watchdog) runs none of its clean-up: what it
    // left running must end with it all the same, and not before it.
    QFETCH(bool, fromEndedThread);
    testsupport::SandboxRoot root;
    writeTool(root, "/app/bin/publish", "echo $$ > \"$HELMPANEL_ROOT/tmp/publish.pid\"\nexec sleep 300\n");
    const QString pidFile = root.devicePath("/tmp/publish.pid");
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{"/app/bin/publish"};
    if (fromEndedThread)
        args.prepend("--from-ended-thread");
    program.start(QStringLiteral(BACKGROUND_STARTER), args);
    QVERIFY(program.waitForReadyRead(testsupport::ANSWER_WAIT_MS));
    QCOMPARE(program.readLine(), QByteArray("started\n"));
    QTRY_VERIFY_WITH_TIMEOUT(processRuns(pidFile), testsupport::ANSWER_WAIT_MS);
    QTest::qWait(1000); // an end that came with the thread would have come by now
    QVERIFY2(processRuns(pidFile), "the command ended before the program");

    ::kill(pid_t(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished(testsupport::ANSWER_WAIT_MS));
    QTRY_VERIFY2_WITH_TIMEOUT(!processRuns(pidFile), "the command outlived the program",
                              testsupport::ANSWER_WAIT_MS);
}

void TestDeviceCommandRunner::backgroundCommandRefusedOutsideTheRoot() {
    testsupport::SandboxRoot root;
    auto command = DeviceCommandRunner::start("/usr/bin/sleep", {"30"});
    QVERIFY(!command.started());
    QVERIFY(!command.isRunning());
}

QTEST_GUILESS_MAIN(TestDeviceCommandRunner)
#include "tst_DeviceCommandRunner.moc"
