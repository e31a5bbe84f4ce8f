// A real package sent by one firmload process and received, checked and installed by another.
#include "SandboxRoot.h"
#include "TransferFixture.h"

#include <QtTest>

namespace {

// Both firmload processes' exit statuses and what they printed.
struct Outcome {
    int sent = -1;
    int received = -1;
    QString senderOutput;
    QString receiverOutput;
};

// Runs `firmload listen` and then `firmload send` in `folder`, with relative paths as a caller in that
// folder would give them, and waits up to `ms` for the sender.
Outcome transfer(const QString& folder, const QString& packageName, const QString& saveName, int ms) {
    Outcome o;
    fixture::FirmloadProcess receiver({"listen", saveName, "can0"}, folder);
    if (!fixture::waitForPorts("can0"))
        return o;
    fixture::FirmloadProcess sender({"send", packageName, "can0"}, folder);
    o.sent = sender.wait(ms);
    o.received = receiver.wait();
    o.senderOutput = sender.output();
    o.receiverOutput = receiver.output();
    if (o.sent != 0 || o.received != 0)
        qWarning().noquote() << "sender:\n" << o.senderOutput << "\nreceiver:\n" << o.receiverOutput;
    return o;
}

} // namespace

class TestPackageTransfer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sendAndInstall_data();
    void sendAndInstall();
    void slowInstallationIsReportedInstalled();

private:
    std::unique_ptr<testsupport::SandboxRoot> m_root;
    std::unique_ptr<testsupport::TempCanBus> m_bus;
};

void TestPackageTransfer::init() {
    m_root = std::make_unique<testsupport::SandboxRoot>();
    m_bus = std::make_unique<testsupport::TempCanBus>();
    QVERIFY(m_root->isValid());
    QVERIFY(m_root->writeFile("/var/run/HelmPanel.pid", "4242\n"));
    qputenv("FIRMLOAD_TOOL", fixture::firmloadTool().toLocal8Bit());
    qputenv("FIRMLOAD_IF", "can0");
}

void TestPackageTransfer::cleanup() {
    m_bus.reset();
    m_root.reset();
}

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
    QTemporaryDir work;
    QVERIFY(fixture::makePackage(work.filePath(packageName), "good", payload));
    const QByteArray original = fixture::readAll(work.filePath(packageName));
    const QByteArray expected = fixture::strippedCopy(work.filePath(packageName));
    QVERIFY(!expected.isEmpty() && expected.size() < original.size());

    const Outcome o = transfer(work.path(), packageName, saveName, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(o.sent, 0);
    QCOMPARE(o.received, 0);

    QCOMPARE(fixture::readAll(work.filePath(saveName)), expected);
    QCOMPARE(fixture::readAll(work.filePath(packageName)), original);
    QCOMPARE(m_root->readFile("/tmp/update-mark"), QByteArray("installed\n"));
    const QStringList log = m_root->commandLog();
    QVERIFY2(log.contains("kill -INT 4242"), qPrintable(log.join('\n')));
    QVERIFY(log.contains("fbv -s -1 " + m_root->devicePath("/app/bin/updatingovercan.png")));
    QVERIFY(!log.join('\n').contains("reboot"));
    // The sender's working copy is gone.
    QVERIFY(QDir(m_root->devicePath("/tmp")).entryList({"firmload.*"}, QDir::Dirs).isEmpty());
}

void TestPackageTransfer::slowInstallationIsReportedInstalled() {
    // The update script takes 35 s, longer than the sender waits without a word from the receiver: the
    // receiver runs it to its end and says meanwhile that it is installing, so the sender waits for the
    // result that the script reports.
    QTemporaryDir work;
    QVERIFY(fixture::makePackage(work.filePath("package.zip"), "slow", 2100));
    const Outcome o = transfer(work.path(), "package.zip", "received.zip", 180000);
    QCOMPARE(o.sent, 0);
    QCOMPARE(o.received, 0);
    QCOMPARE(m_root->readFile("/tmp/update-mark"), QByteArray("installed\n"));
    QVERIFY(o.senderOutput.contains("firmload: [0] Zentu500 is installing the update"));
    QVERIFY(
        o.senderOutput.contains("firmload: [0] Program updated successful, the device is now restarting..."));
    QVERIFY(!m_root->commandLog().join('\n').contains("reboot"));
}

QTEST_GUILESS_MAIN(TestPackageTransfer)
#include "tst_PackageTransfer.moc"
