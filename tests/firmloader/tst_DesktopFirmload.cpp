// firmload from a desktop build without a sandbox root (none, or one that leads back to the machine or is no
// copy of dev/root), as a developer runs it by hand: it sends a package as from any machine (cp and zip on
// the caller's files), refuses to listen (a receiver stops the display, shows pictures, runs the package's
// script and reboots) with a line that names the root it refused, and its help says what each build does.
#include "TransferFixture.h"

#include <QtTest>

class TestDesktopFirmload : public QObject {
    Q_OBJECT
private slots:
    void helpSaysWhatEachBuildDoes_data();
    void helpSaysWhatEachBuildDoes();
    void refusesToListen_data();
    void refusesToListen();
    void sendsAPackage_data();
    void sendsAPackage();
};

void TestDesktopFirmload::helpSaysWhatEachBuildDoes_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("--help") << "--help" << 0;
    QTest::newRow("-h") << "-h" << 0;
    QTest::newRow("unknown mode") << "bogus" << 2;
}

void TestDesktopFirmload::helpSaysWhatEachBuildDoes() {
    QFETCH(QString, argument);
    QFETCH(int, exitCode);
    QProcess firmload;
    firmload.start(fixture::firmloadTool(), {argument});
    QVERIFY(firmload.waitForFinished(testsupport::ANSWER_WAIT_MS));
    QCOMPARE(firmload.exitCode(), exitCode);
    // Help goes to standard output when asked for, to standard error after a mistake.
    const QByteArray text =
        exitCode == 0 ? firmload.readAllStandardOutput() : firmload.readAllStandardError();
    QVERIFY2(text.startsWith("usage: firmload send") && text.contains("A build for the panel") &&
                 text.contains("A desktop build") && text.contains("HELMPANEL_ROOT"),
             text.constData());
}

void TestDesktopFirmload::refusesToListen_data() {
    testsupport::RefusedRoot::addRows();
}

void TestDesktopFirmload::refusesToListen() {
    QFETCH(testsupport::RefusedRoot::Kind, refused);
    testsupport::TempCanBus bus;
    testsupport::NoSandboxRoot desktop;
    QVERIFY(desktop.isValid());
    const testsupport::RefusedRoot root(refused);
    QVERIFY(root.isValid());
    root.apply();
    QTemporaryDir work;
    fixture::FirmloadProcess listener({"listen", work.filePath("received.zip"), "can0"},
                                      root.workingDirectory());
    const int status = listener.wait(testsupport::ANSWER_WAIT_MS);
    const QString output = listener.output();
    QVERIFY2(status == 3, qPrintable(QString::number(status) + "\n" + output));
    const QString why = root.root().isNull()
                            ? QString()
                            : ", and HELMPANEL_ROOT=" + QString::fromLocal8Bit(root.named()) + " is none (";
    QVERIFY2(
        output.startsWith("FirmLoader: not listening: a desktop build acts on a device only inside a sandbox "
                          "root" +
                          why) &&
            output.contains(": set HELMPANEL_ROOT to a folder made by scripts/make-sandbox-root") &&
            !output.contains("Start Listening"),
        qPrintable(output));
    QVERIFY(QDir(work.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY(QDir(bus.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY(root.untouched());
    QVERIFY2(desktop.calls().isEmpty(), qPrintable(desktop.calls().join('\n')));
    QVERIFY2(root.calls().isEmpty(), qPrintable(root.calls().join('\n')));
}

void TestDesktopFirmload::sendsAPackage_data() {
    testsupport::RefusedRoot::addRows();
}

void TestDesktopFirmload::sendsAPackage() {
    QFETCH(testsupport::RefusedRoot::Kind, refused);
    // The receiver is a panel's stand-in: a firmload in a sandbox root of its own.
    testsupport::SandboxRoot root;
    testsupport::TempCanBus bus;
    QVERIFY(root.isValid());
    QVERIFY(root.writeFile("/var/run/HelmPanel.pid", "4242\n"));
    qputenv("FIRMLOAD_TOOL", fixture::firmloadTool().toLocal8Bit());
    qputenv("FIRMLOAD_IF", "can0");
    QTemporaryDir work;
    QVERIFY(fixture::makePackage(work.filePath("package.zip"), "good", 2100));
    const QByteArray expected = fixture::strippedCopy(work.filePath("package.zip"));
    fixture::FirmloadProcess receiver({"listen", "received.zip", "can0"}, work.path());
    QVERIFY(fixture::waitForPorts("can0"));

    testsupport::NoSandboxRoot desktop;
    QVERIFY(desktop.isValid());
    const testsupport::RefusedRoot refusedRoot(refused);
    QVERIFY(refusedRoot.isValid());
    refusedRoot.apply();
    fixture::FirmloadProcess sender({"send", work.filePath("package.zip"), "can0"},
                                    refusedRoot.workingDirectory());
    const int sent = sender.wait(testsupport::ANSWER_WAIT_MS);
    QVERIFY2(sent == 0, qPrintable(sender.output()));
    QCOMPARE(receiver.wait(), 0);
    QCOMPARE(fixture::readAll(work.filePath("received.zip")), expected);
    QCOMPARE(root.readFile("/tmp/update-mark"), QByteArray("installed\n"));
    // The sender ran its file tools from the machine's PATH, and nothing else.
    const QStringList calls = desktop.calls();
    QVERIFY2(!calls.isEmpty() && calls.filter(QRegularExpression("^(cp|zip) ")) == calls,
             qPrintable(calls.join('\n')));
    QVERIFY2(refusedRoot.calls().isEmpty(), qPrintable(refusedRoot.calls().join('\n')));
    QVERIFY(refusedRoot.untouched());
}

QTEST_GUILESS_MAIN(TestDesktopFirmload)
#include "tst_DesktopFirmload.moc"
