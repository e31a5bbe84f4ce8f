// The HelmPanel program on a sandbox root as a developer starts it: a root given relative to the folder it
// starts in is the same root once the program has made "/app" its working folder, for it and for the device
// commands it runs; asked for its usage, it answers and does nothing else; an unknown argument gets the
// usage and status 2 before anything starts.
#include "SandboxRoot.h"
#include "Waits.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

class TestHelmPanelProgram : public QObject {
    Q_OBJECT
private slots:
    void relativeRootStaysTheRoot();
    void answersItsUsage_data();
    void answersItsUsage();
};

void TestHelmPanelProgram::relativeRootStaysTheRoot() {
    testsupport::SandboxRoot root;
    QVERIFY(root.isValid());
    root.installQuietStandIns();
    testsupport::TempCanBus bus;
    const QFileInfo sandbox(root.path());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HELMPANEL_ROOT", sandbox.fileName());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(sandbox.path());
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(HELMPANEL_PROGRAM), QStringList{});
    QVERIFY(program.waitForStarted(testsupport::ANSWER_WAIT_MS));

    // The device's network and broker start behind the window, by the sandbox's stand-ins (which find
    // the root too), and the settings are written in the sandbox's /app/data/config.
    const QString settings = root.devicePath("/app/data/config/settings.HelmPanel");
    QTRY_VERIFY2_WITH_TIMEOUT(root.commandLog().contains("/etc/sdkqservices/network start") &&
                                  root.commandLog().contains("/etc/sdkqservices/mosquitto start") &&
                                  QFile::exists(settings),
                              qPrintable(root.commandLog().join('\n')), testsupport::ANSWER_WAIT_MS);
    program.terminate();
    QVERIFY(program.waitForFinished(testsupport::ANSWER_WAIT_MS));
    const QString output = QString::fromLocal8Bit(program.readAll());
    QVERIFY2(!output.contains("device command refused"), qPrintable(output));
    // Nothing beside it, under the program's working folder, as a root of its own.
    QVERIFY(!QFileInfo::exists(root.devicePath("/app/" + sandbox.fileName())));
}

void TestHelmPanelProgram::answersItsUsage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("--help") << QStringList{"--help"} << 0;
    QTest::newRow("-h") << QStringList{"-h"} << 0;
    QTest::newRow("--help after a Qt option") << QStringList{"-platform", "offscreen", "--help"} << 0;
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << 2;
    QTest::newRow("an unknown option after a Qt option")
        << QStringList{"-platform", "offscreen", "--bogus"} << 2;
    QTest::newRow("a stray word") << QStringList{"gauge"} << 2;
}

void TestHelmPanelProgram::answersItsUsage() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    testsupport::SandboxRoot root;
    QVERIFY(root.isValid());
    testsupport::TempCanBus bus;
    QProcess program;
    program.start(QStringLiteral(HELMPANEL_PROGRAM), args);
    const bool ended = program.waitForFinished(testsupport::ANSWER_WAIT_MS);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(ended, "HelmPanel started");
    QCOMPARE(program.exitCode(), exitCode);
    const QByteArray out = program.readAllStandardOutput();
    const QByteArray err = program.readAllStandardError();
    // Asked for, on standard output and before anything else; after a mistake, on standard error (after
    // what Qt says as the application starts, which takes Qt's own options from the arguments).
    if (exitCode == 0) {
        QVERIFY2(out.startsWith("usage: HelmPanel ") && out.contains("HELMPANEL_ROOT"), out.constData());
        QVERIFY2(err.isEmpty(), err.constData());
    } else {
        QVERIFY2(err.contains("usage: HelmPanel ") && err.contains("HELMPANEL_ROOT"), err.constData());
        QVERIFY2(out.isEmpty(), out.constData());
    }
    // It started nothing and wrote nothing.
    QVERIFY2(root.commandLog().isEmpty(), qPrintable(root.commandLog().join('\n')));
    QVERIFY(!QFile::exists(root.devicePath("/app/data/config/settings.HelmPanel")));
    QVERIFY(!QFile::exists(root.devicePath("/app/bin/netsettings.sh")));
    QVERIFY(QDir(bus.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

QTEST_GUILESS_MAIN(TestHelmPanelProgram)
#include "tst_HelmPanelProgram.moc"
