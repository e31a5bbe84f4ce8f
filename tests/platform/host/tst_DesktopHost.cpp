// A desktop build (not for the panel) without a sandbox root, as a developer starts one by hand: the runner
// refuses every device command with a line that says how to give it a root, at a limited rate, and runs
// only the file tools that its caller marks, on the files that caller names. A root that leads back to the
// machine or is no copy of dev/root counts as none; a copy counts however HELMPANEL_ROOT names it.
#include "DeviceCommandRunner.h"
#include "DeviceRoot.h"
#include "LogRateLimiter.h"
#include "SandboxRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using VUZO::host::DeviceCommandRunner;
using VUZO::host::LogRateLimiter;

namespace {

// The refusal of a command without a root; with a root that is none, the root and why come between.
const QString kRefusal =
    QStringLiteral("device command refused (a desktop build acts on a device only inside a sandbox root");
const QString kHowToGiveOne = QStringLiteral(": set HELMPANEL_ROOT to a folder made by "
                                             "scripts/make-sandbox-root (scripts/run does so for HelmPanel");

// The runner's own lines while it lives.
class RunnerLog {
public:
    RunnerLog() {
        DeviceCommandRunner::setLogSink([this](const std::string& line) {
            QMutexLocker lock(&m_mutex);
            m_lines << QString::fromStdString(line);
        });
    }
    ~RunnerLog() { DeviceCommandRunner::setLogSink({}); }
    QStringList lines() const {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

} // namespace

class TestDesktopHost : public QObject {
    Q_OBJECT
private slots:
    void refusesDeviceCommands_data();
    void refusesDeviceCommands();
    void rootThatIsNoSandboxCountsAsNone_data();
    void rootThatIsNoSandboxCountsAsNone();
    void copyOfTheTemplateIsASandbox_data();
    void copyOfTheTemplateIsASandbox();
    void refusalLinesAreRateLimited();
    void runsFileToolsOnTheCallersFiles();

private:
    unsigned m_refusals = 0;
};

void TestDesktopHost::refusesDeviceCommands_data() {
    QTest::addColumn<QByteArray>("root"); // HELMPANEL_ROOT; null: unset
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("background");
    QTest::newRow("reboot") << QByteArray() << "reboot" << QStringList() << false;
    QTest::newRow("network restart") << QByteArray() << "/etc/sdkqservices/network" << QStringList{"restart"}
                                     << false;
    QTest::newRow("reboot, root \"/\" given") << QByteArray("/") << "reboot" << QStringList() << false;
    QTest::newRow("broker start") << QByteArray() << "/etc/sdkqservices/mosquitto" << QStringList{"start"}
                                  << false;
    QTest::newRow("remount") << QByteArray() << "mount" << QStringList{"-o", "remount,rw", "/app/"} << false;
    QTest::newRow("display interrupted") << QByteArray() << "kill" << QStringList{"-INT", "4242"} << false;
    QTest::newRow("display looked for") << QByteArray() << "pidof" << QStringList{"-s", "HelmPanel"} << false;
    QTest::newRow("picture") << QByteArray() << "fbv"
                             << QStringList{"-s", "-1", "/app/bin/updatingovercan.png"} << false;
    QTest::newRow("update script") << QByteArray() << "/tmp/usbupdate/recovery/canUpdate.sh" << QStringList()
                                   << false;
    QTest::newRow("file tool not marked as one")
        << QByteArray() << "cp" << QStringList{"/app/bin/netsettings.sh", "/app/bin/netsettings.bak"}
        << false;
    QTest::newRow("advert in the background")
        << QByteArray() << "avahi-publish-service" << QStringList{"HelmPanel", "_http._tcp", "80"} << true;
}

void TestDesktopHost::refusesDeviceCommands() {
    QFETCH(QByteArray, root);
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    QFETCH(bool, background);
    testsupport::NoSandboxRoot desktop;
    QVERIFY(desktop.isValid());
    if (!root.isNull())
        qputenv("HELMPANEL_ROOT", root);
    QVERIFY(!VUZO::host::isPanelBuild());

    std::vector<std::string> argv;
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    RunnerLog log;
    if (background) {
        auto command = DeviceCommandRunner::start(program.toStdString(), argv);
        QVERIFY(!command.started());
    } else {
        const auto result = DeviceCommandRunner::run(program.toStdString(), argv);
        QVERIFY(!result.started);
    }
    QVERIFY(DeviceCommandRunner::resolveExecutable(program.toStdString()).empty());
    QVERIFY2(desktop.calls().isEmpty(), qPrintable(desktop.calls().join('\n')));

    // One line that names the command and says how to give the build a root; past a burst of them the
    // limiter holds some back (refusalLinesAreRateLimited).
    const QStringList lines = log.lines();
    QVERIFY2(lines.size() == 1 || (lines.isEmpty() && m_refusals >= LogRateLimiter::DEFAULT_BURST),
             qPrintable(lines.join('\n')));
    ++m_refusals;
    const QString command = QStringList(QStringList{program} + args).join(' ');
    const QString why =
        root.isNull() ? QString() : ", and HELMPANEL_ROOT=/ is none (it is this machine's own root)";
    for (const QString& line : lines)
        QVERIFY2(line.startsWith(kRefusal + why + kHowToGiveOne) && line.endsWith("): " + command),
                 qPrintable(line));
}

void TestDesktopHost::rootThatIsNoSandboxCountsAsNone_data() {
    testsupport::RefusedRoot::addRows();
}

void TestDesktopHost::rootThatIsNoSandboxCountsAsNone() {
    QFETCH(testsupport::RefusedRoot::Kind, refused);
    testsupport::NoSandboxRoot desktop;
    QVERIFY(desktop.isValid());
    const testsupport::RefusedRoot root(refused);
    QVERIFY(root.isValid());
    root.apply();
    const QString folder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(root.workingDirectory()));
    const auto back = qScopeGuard([&folder] { QDir::setCurrent(folder); });

    // The machine's paths, as without a root, and the line says which root is none and why.
    QCOMPARE(VUZO::host::deviceRoot(), std::string("/"));
    QVERIFY(!VUZO::host::isSandboxRoot() && !VUZO::host::mayActOnDevice());
    QCOMPARE(VUZO::host::devicePath("/app/bin/netsettings.sh"), std::string("/app/bin/netsettings.sh"));
    const QString needed = QString::fromStdString(VUZO::host::sandboxRootNeeded());
    QVERIFY2(
        needed.startsWith("a desktop build acts on a device only inside a sandbox root") &&
            needed.endsWith(": set HELMPANEL_ROOT to a folder made by scripts/make-sandbox-root (scripts/run "
                            "does so for HelmPanel; docs/host-layer.md)"),
        qPrintable(needed));
    if (!root.root().isNull())
        QVERIFY2(needed.contains(", and HELMPANEL_ROOT=" + root.root() + " is none ("), qPrintable(needed));

    RunnerLog log;
    const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
        {"reboot", {}},
        {"/sbin/reboot", {}},
        {"/etc/sdkqservices/network", {"restart"}},
        {"mount", {"-o", "remount,rw", "/app/"}},
        {"fw_printenv", {"-n", "version"}},
        {"pidof", {"-s", "HelmPanel"}}};
    for (const auto& [program, args] : commands) {
        QVERIFY(!DeviceCommandRunner::run(program, args).started);
        QVERIFY(DeviceCommandRunner::resolveExecutable(program).empty());
    }
    QVERIFY(
        !DeviceCommandRunner::start("avahi-publish-service", {"HelmPanel", "_http._tcp", "80"}).started());
    // The lines past the limiter's burst (refusalLinesAreRateLimited) all say so.
    for (const QString& line : log.lines())
        QVERIFY2(line.startsWith("device command refused (" + needed + "): "), qPrintable(line));
    QVERIFY2(desktop.calls().isEmpty(), qPrintable(desktop.calls().join('\n')));
    QVERIFY2(root.calls().isEmpty(), qPrintable(root.calls().join('\n')));
    QVERIFY(root.untouched());
}

void TestDesktopHost::copyOfTheTemplateIsASandbox_data() {
    QTest::addColumn<QString>("named"); // how HELMPANEL_ROOT names the copy
    QTest::newRow("its path") << "path";
    QTest::newRow("a link to it") << "link";
    QTest::newRow("with a trailing slash") << "slash";
    QTest::newRow("through \"/./\" and \"..\"") << "dots";
    QTest::newRow("relative to the working folder") << "relative";
    QTest::newRow("made by scripts/make-sandbox-root") << "script";
}

void TestDesktopHost::copyOfTheTemplateIsASandbox() {
    QFETCH(QString, named);
    testsupport::SandboxRoot copy;
    QVERIFY(copy.isValid());
    QTemporaryDir around;
    QString sandbox = copy.path();
    if (named == "script") {
        sandbox = QFileInfo(around.path()).canonicalFilePath() + "/made";
        QCOMPARE(QProcess::execute(testsupport::scriptsDir() + "/make-sandbox-root", {sandbox}), 0);
    }
    const QFileInfo info(sandbox);
    const QString folder = QDir::currentPath();
    const auto back = qScopeGuard([&folder] { QDir::setCurrent(folder); });
    QString text = sandbox;
    if (named == "link") {
        text = around.filePath("link");
        QVERIFY(QFile::link(sandbox, text));
    } else if (named == "slash") {
        text = sandbox + "/";
    } else if (named == "dots") {
        text = info.path() + "/./" + info.fileName() + "/app/..";
    } else if (named == "relative") {
        QVERIFY(QDir::setCurrent(info.path()));
        text = info.fileName();
    }
    qputenv("HELMPANEL_ROOT", QFile::encodeName(text));
    QCOMPARE(QString::fromStdString(VUZO::host::deviceRoot()), sandbox);
    QVERIFY(VUZO::host::mayActOnDevice());
    QVERIFY(DeviceCommandRunner::run("reboot").ok());
    QFile log(sandbox + "/tmp/device-commands.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("reboot \n"));
    // Resolved once: a change of folder leaves the root where it was. (A program makes a relative root
    // absolute before main, for what it starts too; this process gave it later.)
    QVERIFY(QDir::setCurrent(QStringLiteral("/")));
    QCOMPARE(QString::fromStdString(VUZO::host::devicePath("/etc/VERSION")), sandbox + "/etc/VERSION");
    QCOMPARE(QString::fromStdString(DeviceCommandRunner::resolveExecutable("reboot")),
             sandbox + "/sbin/reboot");
}

void TestDesktopHost::refusalLinesAreRateLimited() {
    testsupport::NoSandboxRoot desktop;
    RunnerLog log;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 1000; ++i)
        QVERIFY(!DeviceCommandRunner::run("reboot").started);
    const qint64 periods = clock.elapsed() / qint64(LogRateLimiter::DEFAULT_PERIOD.count()) + 1;
    const QStringList lines = log.lines();
    QVERIFY2(lines.size() <= int(LogRateLimiter::DEFAULT_BURST + periods), qPrintable(lines.join('\n')));
    QVERIFY(desktop.calls().isEmpty());
}

void TestDesktopHost::runsFileToolsOnTheCallersFiles() {
    // What the sender of a package does with it: a copy, a member deleted from it, and, as the receiver
    // does, an archive unpacked and a file made executable.
    testsupport::NoSandboxRoot desktop;
    QTemporaryDir work;
    QFile original(work.filePath("a.txt"));
    QVERIFY(original.open(QIODevice::WriteOnly) && original.write("text\n") == 5);
    original.close();
    VUZO::host::RunOptions files;
    files.filesOnly = true;
    const auto path = [&work](const char* name) { return work.filePath(name).toStdString(); };
    QVERIFY(DeviceCommandRunner::run("cp", {"--", path("a.txt"), path("b.txt")}, files).ok());
    QVERIFY(
        DeviceCommandRunner::run("zip", {"-jq", path("pack.zip"), path("a.txt"), path("b.txt")}, files).ok());
    QVERIFY(DeviceCommandRunner::run("zip", {"-dq", path("pack.zip"), "a.txt"}, files).ok());
    QVERIFY(DeviceCommandRunner::run("unzip", {"-q", "-o", path("pack.zip"), "-d", path("out")}, files).ok());
    QVERIFY(DeviceCommandRunner::run("chmod", {"+x", path("out/b.txt")}, files).ok());
    QVERIFY(QFileInfo(work.filePath("out/b.txt")).isExecutable());
    QVERIFY(!QFile::exists(work.filePath("out/a.txt")));
    QCOMPARE(desktop.calls().size(), 5);
}

QTEST_GUILESS_MAIN(TestDesktopHost)
#include "tst_DesktopHost.moc"
