// The host layer as a build for the panel has it: without a sandbox root "/" is the panel, and a device
// command is found on the PATH and run, as the panel's tools are. Stand-ins on a PATH of the test's own
// take the tools' place.
#include "DeviceCommandRunner.h"
#include "DeviceRoot.h"
#include "SandboxRoot.h"

#include <QtTest>

using VUZO::host::DeviceCommandRunner;

class TestPanelBuildHost : public QObject {
    Q_OBJECT
private slots:
    void devicePathsAreTheMachines();
    void runsDeviceCommandsFromThePath_data();
    void runsDeviceCommandsFromThePath();
};

void TestPanelBuildHost::devicePathsAreTheMachines() {
    testsupport::NoSandboxRoot panel;
    QVERIFY(VUZO::host::isPanelBuild());
    QVERIFY(VUZO::host::mayActOnDevice());
    QCOMPARE(VUZO::host::deviceRoot(), std::string("/"));
    QCOMPARE(VUZO::host::devicePath("/app/bin/netsettings.sh"), std::string("/app/bin/netsettings.sh"));
}

void TestPanelBuildHost::runsDeviceCommandsFromThePath_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("reboot") << "reboot" << QStringList();
    QTest::newRow("remount") << "mount" << QStringList{"-o", "remount,rw", "/app/"};
    QTest::newRow("display interrupted") << "kill" << QStringList{"-INT", "4242"};
    QTest::newRow("picture") << "fbv" << QStringList{"-s", "-1", "/app/bin/updatingovercan.png"};
}

void TestPanelBuildHost::runsDeviceCommandsFromThePath() {
    QFETCH(QString, program);
    QFETCH(QStringList, args);
    testsupport::NoSandboxRoot panel;
    QVERIFY(panel.isValid());
    std::vector<std::string> argv;
    for (const QString& a : args)
        argv.push_back(a.toStdString());
    QVERIFY(DeviceCommandRunner::run(program.toStdString(), argv).ok());
    QCOMPARE(panel.calls(), QStringList{QStringList(QStringList{program} + args).join(' ')});
}

QTEST_GUILESS_MAIN(TestPanelBuildHost)
#include "tst_PanelBuildHost.moc"
