// The receiver's own paths on the device: the fixed unpack folder "/tmp/usbupdate", whatever stood
// there before, and the caller's save path, which a planted symbolic link must not redirect. Also what
// startListening and firmload listen report when a transfer could not start or ended badly.
#include "SandboxRoot.h"
#include "TransferFixture.h"

#include <QtTest>

#include <sys/stat.h>

using namespace firmloader;
using fixture::EngineThread;
using fixture::FirmloadProcess;
using fixture::lastStatus;

class TestReceiverPaths : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unpackFolder_data();
    void unpackFolder();
    void savePathIsALink_data();
    void savePathIsALink();
    void listenerThatCannotStart();
    void firmloadListenExitStatus_data();
    void firmloadListenExitStatus();

private:
    std::unique_ptr<fixture::TransferSandbox> m_box;
    QString m_outside; // a folder outside the unpack folder that nothing may touch
};

void TestReceiverPaths::init() {
    m_box = std::make_unique<fixture::TransferSandbox>();
    QVERIFY(m_box->root.isValid());
    m_outside = m_box->work.filePath("outside");
    QVERIFY(QDir().mkpath(m_outside));
    QFile keep(m_outside + "/keep.txt");
    QVERIFY(keep.open(QIODevice::WriteOnly) && keep.write("keep") == 4);
}

void TestReceiverPaths::cleanup() {
    m_box.reset();
}

void TestReceiverPaths::unpackFolder_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("status");
    QTest::newRow("nothing there") << "none" << 0;
    QTest::newRow("an old tree with links out of it") << "tree" << 0;
    QTest::newRow("a plain file") << "file" << 0;
    QTest::newRow("a link to another folder is refused") << "link" << 9;
}

void TestReceiverPaths::unpackFolder() {
    QFETCH(QString, before);
    QFETCH(int, status);
    const QString folder = m_box->root.devicePath("/tmp/usbupdate");
    if (before == "tree") {
        QVERIFY(QDir().mkpath(folder + "/recovery/old"));
        QVERIFY(m_box->root.writeFile("/tmp/usbupdate/recovery/old/stale.txt", "stale"));
        QVERIFY(QFile::link(m_outside, folder + "/recovery/old/folder-link"));
        QVERIFY(QFile::link(m_outside + "/keep.txt", folder + "/file-link"));
    } else if (before == "file") {
        QVERIFY(m_box->root.writeFile("/tmp/usbupdate", "stale"));
    } else if (before == "link") {
        QVERIFY(QFile::link(m_outside, folder));
    }
    const QString package = m_box->work.filePath("package.zip");
    QVERIFY(fixture::makePackage(package, "good", 1000));
    qputenv("FIRMLOAD_IF", "can0"); // the update script reports to the sender on the one interface
    EngineThread receiver;
    receiver.listen(m_box->work.filePath("received.zip").toStdString(), "can0");
    QVERIFY(fixture::waitForPorts("can0"));
    FirmloadProcess sender({"send", package, "can0"});
    QCOMPARE(sender.wait(), status);
    QVERIFY(receiver.wait());
    QCOMPARE(lastStatus(receiver), status);

    QCOMPARE(QDir(m_outside).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"keep.txt"});
    QCOMPARE(fixture::readAll(m_outside + "/keep.txt"), QByteArray("keep"));
    const QStringList log = m_box->root.commandLog();
    if (status != 0) {
        QVERIFY(QFileInfo(folder).isSymLink());
        QVERIFY2(!log.join('\n').contains("unzip"), qPrintable(log.join('\n')));
        QVERIFY(m_box->root.readFile("/tmp/update-mark").isEmpty());
        return;
    }
    // The script found its files under the fixed path (it fails otherwise), in a fresh private folder.
    QCOMPARE(m_box->root.readFile("/tmp/update-mark"), QByteArray("installed\n"));
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{"payload.bin", "recovery"}));
    QCOMPARE(QDir(folder + "/recovery").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"canUpdate.sh"});
}

void TestReceiverPaths::savePathIsALink_data() {
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("link to a file") << true;
    QTest::newRow("dangling link") << false;
}

void TestReceiverPaths::savePathIsALink() {
    QFETCH(bool, targetExists);
    QVERIFY(m_box->root.writeFile("/var/run/HelmPanel.pid", "4242\n"));
    const QString target = m_outside + (targetExists ? "/keep.txt" : "/created.zip");
    const QString savePath = m_box->work.filePath("received.zip");
    QVERIFY(QFile::link(target, savePath));
    EngineThread receiver;
    receiver.listen(savePath.toStdString(), "can0");
    QVERIFY(fixture::waitForPorts("can0"));
    VUZO::vcan::VirtualCanSocket sender;
    QVERIFY(sender.open("can0"));
    QVERIFY(fixture::send(sender, PGN_START, StartMessage{3000}.encode()));
    QVERIFY(receiver.wait());
    QCOMPARE(receiver.result(), 1);
    QCOMPARE(lastStatus(receiver), 2);
    QVERIFY(QFileInfo(savePath).isSymLink());
    QCOMPARE(QFileInfo::exists(target), targetExists);
    if (targetExists)
        QCOMPARE(fixture::readAll(target), QByteArray("keep"));
    // Nothing was taken over: the display keeps running.
    QVERIFY(!m_box->root.commandLog().join('\n').contains("kill"));
}

void TestReceiverPaths::listenerThatCannotStart() {
    FirmLoaderPrivate engine;
    std::vector<int> statuses;
    engine.registerCallback([&](std::string, unsigned char s) { statuses.push_back(s); });
    const std::string savePath = m_box->work.filePath("received.zip").toStdString();
    QVERIFY(!engine.startListening(savePath, "no/such"));
    QVERIFY(!engine.startListening("", "can0"));
    QVERIFY(statuses.empty());
}

void TestReceiverPaths::firmloadListenExitStatus_data() {
    QTest::addColumn<QString>("interface");
    QTest::addColumn<bool>("linkedSavePath");
    QTest::addColumn<int>("exitStatus");
    QTest::newRow("interface cannot be opened") << "no/such" << false << 3;
    QTest::newRow("save path is a link") << "can0" << true << 2;
}

void TestReceiverPaths::firmloadListenExitStatus() {
    QFETCH(QString, interface);
    QFETCH(bool, linkedSavePath);
    QFETCH(int, exitStatus);
    const QString savePath = m_box->work.filePath("received.zip");
    if (linkedSavePath)
        QVERIFY(QFile::link(m_outside + "/keep.txt", savePath));
    FirmloadProcess listener({"listen", savePath, interface});
    if (interface == "can0") {
        QVERIFY(fixture::waitForPorts("can0"));
        VUZO::vcan::VirtualCanSocket sender;
        QVERIFY(sender.open("can0"));
        QVERIFY(fixture::send(sender, PGN_START, StartMessage{3000}.encode()));
    }
    const int exited = listener.wait();
    if (exited != exitStatus)
        qWarning().noquote() << listener.output();
    QCOMPARE(exited, exitStatus);
}

QTEST_GUILESS_MAIN(TestReceiverPaths)
#include "tst_ReceiverPaths.moc"
