// The host layer: device paths under the root, and the command runner that confines a sandbox run.
#include "DeviceCommandRunner.h"
#include "DeviceRoot.h"
#include "SandboxRoot.h"

#include <QFile>
#include <QtTest>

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
    void daemonIsNotWaitedFor();
    void argumentsAreNotInterpretedByAShell();
};

void TestDeviceCommandRunner::devicePathMapsUnderRoot_data() {
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("device") << QByteArray() << "/app/data" << "/app/data";
    QTest::newRow("slash root") << QByteArray("/") << "/etc/VERSION" << "/etc/VERSION";
    QTest::newRow("sandbox") << QByteArray("/tmp/sb") << "/etc/VERSION" << "/tmp/sb/etc/VERSION";
    QTest::newRow("trailing slash") << QByteArray("/tmp/sb/") << "/app" << "/tmp/sb/app";
    QTest::newRow("relative kept") << QByteArray("/tmp/sb") << "data/x" << "data/x";
}

void TestDeviceCommandRunner::devicePathMapsUnderRoot() {
    QFETCH(QByteArray, root);
    QFETCH(QString, in);
    QFETCH(QString, out);
    const QByteArray saved = qgetenv("HELMPANEL_ROOT");
    if (root.isNull())
        qunsetenv("HELMPANEL_ROOT");
    else
        qputenv("HELMPANEL_ROOT", root);
    QCOMPARE(QString::fromStdString(VUZO::host::devicePath(in.toStdString())), out);
    qputenv("HELMPANEL_ROOT", saved);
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
    QFile::setPermissions(root.devicePath("/app/bin/tool"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto r = DeviceCommandRunner::run("/app/bin/tool", {"a", "3"});
    QVERIFY(r.started);
    QCOMPARE(r.exitCode, 3);
    QVERIFY(!r.ok());
    QCOMPARE(QString::fromStdString(r.output), QString("out:a\n"));

    QVERIFY(root.writeFile("/app/bin/slow", "#!/bin/sh\nsleep 5\n"));
    QFile::setPermissions(root.devicePath("/app/bin/slow"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QElapsedTimer t;
    t.start();
    r = DeviceCommandRunner::run("/app/bin/slow", {}, 200);
    QVERIFY(r.timedOut);
    QVERIFY(!r.ok());
    QVERIFY(t.elapsed() < 3000);
}

void TestDeviceCommandRunner::daemonIsNotWaitedFor() {
    testsupport::SandboxRoot root;
    // Like a service script that starts a daemon: the daemon keeps our pipe open, the script exits.
    QVERIFY(root.writeFile("/app/bin/startd", "#!/bin/sh\nsleep 2 2>/dev/null &\necho started\n"));
    QFile::setPermissions(root.devicePath("/app/bin/startd"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QElapsedTimer t;
    t.start();
    const auto r = DeviceCommandRunner::run("/app/bin/startd");
    QVERIFY(r.ok());
    QCOMPARE(QString::fromStdString(r.output), QString("started\n"));
    QVERIFY(t.elapsed() < 2000);
}

void TestDeviceCommandRunner::argumentsAreNotInterpretedByAShell() {
    testsupport::SandboxRoot root;
    QVERIFY(DeviceCommandRunner::run("/etc/sdkqservices/network", {"start; reboot", "$(reboot)"}).ok());
    QCOMPARE(root.commandLog(), QStringList({"/etc/sdkqservices/network start; reboot $(reboot)"}));
}

QTEST_GUILESS_MAIN(TestDeviceCommandRunner)
#include "tst_DeviceCommandRunner.moc"
