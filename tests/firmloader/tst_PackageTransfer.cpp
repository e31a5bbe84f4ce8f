// A real package sent by one firmload process and received, checked and installed by another.
#include "SandboxRoot.h"
#include "TransferFixture.h"

#include <QtTest>

class TestPackageTransfer : public QObject {
    Q_OBJECT
private slots:
    void sendAndInstall_data();
    void sendAndInstall();
};

void TestPackageTransfer::sendAndInstall_data() {
    QTest::addColumn<QString>("packageName");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<int>("payload");
    QTest::newRow("three blocks and a bit") << "package.zip"
                                            << "received.zip" << 2100;
    // Names that a tool would take for options if they reached it as they stand.
    QTest::newRow("paths starting with -") << "-package.zip"
                                           << "-received.zip" << 30000;
}

void TestPackageTransfer::sendAndInstall() {
    QFETCH(QString, packageName);
    QFETCH(QString, saveName);
    QFETCH(int, payload);
    testsupport::SandboxRoot root;
    testsupport::TempCanBus bus;
    QVERIFY(root.isValid());
    QVERIFY(root.writeFile("/var/run/HelmPanel.pid", "4242\n"));
    qputenv("FIRMLOAD_TOOL", fixture::firmloadTool().toLocal8Bit());
    qputenv("FIRMLOAD_IF", "can0");
    QTemporaryDir work;
    QVERIFY(fixture::makePackage(work.filePath(packageName), "good", payload));
    const QByteArray original = fixture::readAll(work.filePath(packageName));
    const QByteArray expected = fixture::strippedCopy(work.filePath(packageName));
    QVERIFY(!expected.isEmpty() && expected.size() < original.size());

    // Relative paths, as a caller in that folder would give them.
    fixture::FirmloadProcess receiver({"listen", saveName, "can0"}, work.path());
    QVERIFY(fixture::waitForPorts("can0"));
    fixture::FirmloadProcess sender({"send", packageName, "can0"}, work.path());
    const int sent = sender.wait();
    const int received = receiver.wait();
    if (sent != 0 || received != 0)
        qWarning().noquote() << "sender:\n" << sender.output() << "\nreceiver:\n" << receiver.output();
    QCOMPARE(sent, 0);
    QCOMPARE(received, 0);

    QCOMPARE(fixture::readAll(work.filePath(saveName)), expected);
    QCOMPARE(fixture::readAll(work.filePath(packageName)), original);
    QCOMPARE(root.readFile("/tmp/update-mark"), QByteArray("installed\n"));
    const QStringList log = root.commandLog();
    QVERIFY2(log.contains("kill -INT 4242"), qPrintable(log.join('\n')));
    QVERIFY(log.contains("fbv -s -1 " + root.devicePath("/app/bin/updatingovercan.png")));
    QVERIFY(!log.join('\n').contains("reboot"));
    // The sender's working copy is gone.
    QVERIFY(QDir(root.devicePath("/tmp")).entryList({"firmload.*"}, QDir::Dirs).isEmpty());
}

QTEST_GUILESS_MAIN(TestPackageTransfer)
#include "tst_PackageTransfer.moc"
