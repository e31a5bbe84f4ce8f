// firmload from a desktop build without a sandbox root, as a developer runs it by hand: it sends a package
// as from any machine (cp and zip on the caller's files), refuses to listen (a receiver stops the display,
// shows pictures, runs the package's script and reboots), and its help says what each build does.
#include "TransferFixture.h"

#include <QtTest>

class TestDesktopFirmload : public QObject {
    Q_OBJECT
private slots:
    void helpSaysWhatEachBuildDoes_data();
    void helpSaysWhatEachBuildDoes();
    void refusesToListen();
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

void TestDesktopFirmload::refusesToListen() {
    testsupport::TempCanBus bus;
    testsupport::NoSandboxRoot desktop;
    QVERIFY(desktop.isValid());
    QTemporaryDir work;
    fixture::FirmloadProcess listener({"listen", "received.zip", "can0"}, work.path());
    const int status = listener.wait(testsupport::ANSWER_WAIT_MS);
    const QString output = listener.output();
    QVERIFY2(status == 3, qPrintable(QString::number(status) + "\n" + output));
    QVERIFY2(
        output.startsWith("FirmLoader: not listening: a desktop build acts on a device only inside a "
                          "sandbox root: set HELMPANEL_ROOT to a folder made by scripts/make-sandbox-root") &&
            !output.contains("Start Listening"),
        qPrintable(output));
    QVERIFY(QDir(work.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY(QDir(bus.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY2(desktop.calls().isEmpty(), qPrintable(desktop.calls().join('\n')));
}

void TestDesktopFirmload::sendsAPackage() {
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
    fixture::FirmloadProcess sender({"send", "package.zip", "can0"}, work.path());
    const int sent = sender.wait(testsupport::ANSWER_WAIT_MS);
    QVERIFY2(sent == 0, qPrintable(sender.output()));
    QCOMPARE(receiver.wait(), 0);
    QCOMPARE(fixture::readAll(work.filePath("received.zip")), expected);
    QCOMPARE(root.readFile("/tmp/update-mark"), QByteArray("installed\n"));
    // The sender ran its file tools from the machine's PATH, and nothing else.
    const QStringList calls = desktop.calls();
    QVERIFY2(!calls.isEmpty() && calls.filter(QRegularExpression("^(cp|zip) ")) == calls,
             qPrintable(calls.join('\n')));
}

QTEST_GUILESS_MAIN(TestDesktopFirmload)
#include "tst_DesktopFirmload.moc"
