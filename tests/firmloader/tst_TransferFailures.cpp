// Transfers that go wrong between a firmload sender process and a receiving engine: both sides end with
// a non-zero status, the callbacks hear of it, a refused package runs nothing, and a failed receiver
// brings the display back by restarting the device.
#include "SandboxRoot.h"
#include "TransferFixture.h"
#include "Waits.h"

#include <QtTest>

using namespace firmloader;
using fixture::EngineThread;
using fixture::FirmloadProcess;
using fixture::heard;
using fixture::lastStatus;
using fixture::receive;
using fixture::send;

class TestTransferFailures : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before every test function and every data row, so each transfer gets its
    // own sandbox with an empty command log and no update mark. If the check in it fails, the test
    // function is skipped.
    void init();
    void cleanup();
    void corruptedBlock_data();
    void corruptedBlock();
    void corruptedDigest();
    void hostilePackageIsRefused_data();
    void hostilePackageIsRefused();
    void installationFails_data();
    void installationFails();
    void blockThatCannotBeStored();
    void strayStartDoesNotStopTheDisplayForGood();

private:
    std::unique_ptr<fixture::TransferSandbox> m_box;
};

void TestTransferFailures::init() {
    m_box = std::make_unique<fixture::TransferSandbox>();
    QVERIFY(m_box->root.isValid());
}

// Destroys the sandbox at the end of each row instead of leaving it until the next one is built.
void TestTransferFailures::cleanup() { m_box.reset(); }

void TestTransferFailures::corruptedBlock_data() {
    QTest::addColumn<int>("corruptions");
    QTest::addColumn<int>("senderStatus");
    QTest::addColumn<int>("receiverStatus");
    QTest::newRow("once: the block is sent again") << 1 << 0 << 0;
    QTest::newRow("three times: both give up") << 3 << 7 << 7;
}

void TestTransferFailures::corruptedBlock() {
    QFETCH(int, corruptions);
    QFETCH(int, senderStatus);
    QFETCH(int, receiverStatus);
    const QString package = m_box->work.filePath("package.zip");
    // The package has to reach past its first block, because the damage below is aimed at block 2.
    QVERIFY(fixture::makePackage(package, "good", 5000));

    // The counters are shared between the bridge's filter and the test. inBlock2 is a plain bool
    // because only the filter uses it.
    std::atomic<int> block2Headers{0}, corrupted{0};
    bool inBlock2 = false;
    fixture::CanBridge bridge([&](can_frame& f) {
        const uint32_t pgn = extractPGN(f);
        if (pgn == PGN_DATA_START) {
            // The data frames carry no block number, so the last header seen tells which block
            // they belong to. A block that is sent again brings its header again, which makes
            // block2Headers the number of attempts.
            inBlock2 = BlockHeader::decode(f.data).number == 2;
            block2Headers += inBlock2 ? 1 : 0;
        } else if (pgn == PGN_DATA_FRAME + 10 && inBlock2 && corrupted < corruptions) {
            // One flipped bit is enough to break the block's CRC. The frame's PGN occurs once in
            // each sending, so every attempt is damaged once until the wanted number is reached.
            f.data[3] ^= 0x40;
            ++corrupted;
        }
        // The damaged frame is passed on as well: the receiver has to notice wrong content, not a
        // missing frame.
        return true;
    });
    QVERIFY(bridge.isValid());
    EngineThread receiver;
    receiver.listen(m_box->work.filePath("received.zip").toStdString(), "can1");
    // The bridge and the receiver make two ports on can1. Sending before both are there could lose
    // the start message.
    QVERIFY(fixture::waitForPorts("can1", 2));
    FirmloadProcess sender({"send", package, "can0"});
    const int sent = sender.wait();
    QVERIFY(receiver.wait());
    // The comparison that follows leaves the test when it fails, so the sender's output has to be
    // printed before it.
    if (sent != senderStatus)
        qWarning().noquote() << sender.output();
    QCOMPARE(sent, senderStatus);
    QCOMPARE(lastStatus(receiver), receiverStatus);
    QCOMPARE(receiver.result(), 1); // the transfer ran; its outcome is the callbacks' status
    // One corruption gives 2 headers, the damaged sending and the good one. Three give min(4, 3) =
    // 3, because no fourth attempt follows the third bad one.
    QCOMPARE(block2Headers.load(), std::min(corruptions + 1, 3));
    const QStringList log = m_box->root.commandLog();
    if (receiverStatus == 0) {
        // The sender strips the package before sending it, so what arrives equals the stripped
        // copy and not the original file.
        QCOMPARE(fixture::readAll(m_box->work.filePath("received.zip")), fixture::strippedCopy(package));
        // Written by the package's update script, so it proves that the script ran and not only
        // that the file arrived.
        QCOMPARE(m_box->root.readFile("/tmp/update-mark"), QByteArray("installed\n"));
    } else {
        QVERIFY(m_box->root.readFile("/tmp/update-mark").isEmpty());
        QVERIFY(log.contains("fbv -s -1 " + m_box->root.devicePath("/app/bin/updateovercanfailed.png")));
        // The log is a list here, so contains compares whole entries: the trailing blank belongs
        // to a command logged without arguments.
        QVERIFY(log.contains("reboot "));
    }
}

void TestTransferFailures::corruptedDigest() {
    const QString package = m_box->work.filePath("package.zip");
    QVERIFY(fixture::makePackage(package, "good", 3000));
    fixture::CanBridge bridge([](can_frame& f) {
        // Only the digest is altered. Every block still arrives whole and passes its CRC, so the
        // comparison over the whole file is what has to catch this.
        if (extractPGN(f) == PGN_MD5_LSB)
            f.data[0] ^= 1;
        return true;
    });
    EngineThread receiver;
    receiver.listen(m_box->work.filePath("received.zip").toStdString(), "can1");
    QVERIFY(fixture::waitForPorts("can1", 2));
    FirmloadProcess sender({"send", package, "can0"});
    // The sender ends with 4, the same number that the mismatch answer carries as its detail.
    QCOMPARE(sender.wait(), 4);
    QVERIFY(receiver.wait());
    QVERIFY(heard(receiver, "MD5 Sum Check Failed", 4));
    QCOMPARE(receiver.result(), 1);
    const QString log = m_box->root.commandLog().join('\n');
    // The digest is checked before anything is unpacked, so a mismatch leaves no trace of an unzip
    // call.
    QVERIFY(!log.contains("unzip"));
    QVERIFY(m_box->root.readFile("/tmp/update-mark").isEmpty());
}

// Each kind is a package whose entries would reach outside the folder it is unpacked into.
void TestTransferFailures::hostilePackageIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("entry with ..") << "dotdot";
    QTest::newRow("absolute entry") << "absolute";
    QTest::newRow("symbolic link") << "symlink";
    QTest::newRow("symbolic link in an extra field") << "asilink";
}

// The transfer itself succeeds, with intact blocks and a matching digest. The refusal comes from
// the check of the archive's entries, between receiving and unpacking.
void TestTransferFailures::hostilePackageIsRefused() {
    QFETCH(QString, kind);
    const QString package = m_box->work.filePath("package.zip");
    QVERIFY(fixture::makePackage(package, kind, 1000));
    EngineThread receiver;
    receiver.listen(m_box->work.filePath("received.zip").toStdString(), "can0");
    QVERIFY(fixture::waitForPorts("can0"));
    FirmloadProcess sender({"send", package, "can0"});
    QCOMPARE(sender.wait(), 9); // the receiver answered program result 1
    QVERIFY(receiver.wait());
    QCOMPARE(lastStatus(receiver), 9);
    QCOMPARE(receiver.result(), 1);
    const QString log = m_box->root.commandLog().join('\n');
    // Neither unpacking nor making a script executable may have started. The joined log is
    // searched for parts of lines, so any arguments would match too.
    QVERIFY2(!log.contains("unzip") && !log.contains("chmod"), qPrintable(log));
    QVERIFY(log.contains("reboot"));
    QVERIFY(m_box->root.readFile("/tmp/update-mark").isEmpty());
    // Looks in the sandbox's /tmp for files or folders that an escaping entry would have left
    // behind.
    QVERIFY(QDir(m_box->root.devicePath("/tmp"))
                .entryList({"escaped.sh", "usbupdate"}, QDir::AllEntries)
                .isEmpty());
}

void TestTransferFailures::installationFails_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("mark");
    // This script writes its mark before it fails, so the mark proves that it ran. Without a
    // script there is no mark, yet the sender hears the same result, and only the mark tells the
    // two rows apart.
    QTest::newRow("update script fails") << "failing" << QByteArray("installed\n");
    QTest::newRow("no update script") << "noscript" << QByteArray();
}

void TestTransferFailures::installationFails() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, mark);
    const QString package = m_box->work.filePath("package.zip");
    QVERIFY(fixture::makePackage(package, kind, 1000));
    EngineThread receiver;
    receiver.listen(m_box->work.filePath("received.zip").toStdString(), "can0");
    QVERIFY(fixture::waitForPorts("can0"));
    FirmloadProcess sender({"send", package, "can0"});
    QCOMPARE(sender.wait(), 9); // the receiver answered program result 1
    QVERIFY(receiver.wait());
    QCOMPARE(lastStatus(receiver), 9);
    QCOMPARE(m_box->root.readFile("/tmp/update-mark"), mark);
    const QString log = m_box->root.commandLog().join('\n');
    // Unlike a refused package, this one was unpacked, and the failure still leads to the restart.
    QVERIFY(log.contains("unzip") && log.contains("reboot"));
}

void TestTransferFailures::blockThatCannotBeStored() {
    // /dev/full can be created but takes no byte: every block is answered as bad.
    const QString package = m_box->work.filePath("package.zip");
    QVERIFY(fixture::makePackage(package, "good", 3000));
    EngineThread receiver;
    receiver.listen("/dev/full", "can0");
    QVERIFY(fixture::waitForPorts("can0"));
    FirmloadProcess sender({"send", package, "can0"});
    // The same status as for a block damaged three times on the way: the sender only learns that
    // the block was bad, not why.
    QCOMPARE(sender.wait(), 7);
    QVERIFY(receiver.wait());
    QCOMPARE(lastStatus(receiver), 7);
}

void TestTransferFailures::strayStartDoesNotStopTheDisplayForGood() {
    // The process number planted here is the one that the kill entry in the log has to carry.
    QVERIFY(m_box->root.writeFile("/var/run/HelmPanel.pid", "4242\n"));
    EngineThread receiver;
    // Set before listen starts the thread that works with it.
    receiver.engine.m_timing.firstBlockMs = 3000; // nothing comes after the start: this limit ends it
    receiver.listen(m_box->work.filePath("received.zip").toStdString(), "can0");
    QVERIFY(fixture::waitForPorts("can0"));
    // A bare socket takes the sender's place, so that the start message can stand alone; a real
    // sender would go on with the blocks.
    VUZO::vcan::VirtualCanSocket stray;
    QVERIFY(stray.open("can0"));
    QVERIFY(send(stray, PGN_START, StartMessage{5000}.encode()));
    can_frame answer{};
    QVERIFY(receive(stray, answer, testsupport::ANSWER_WAIT_MS)); // after pidof, kill and fbv have run
    QCOMPARE(Response::decode(answer.data).code, uint8_t(ResponseCode::DaemonReady));
    QVERIFY(receiver.wait()); // nothing more comes: the first-block limit ends the wait
    QCOMPARE(lastStatus(receiver), 10);
    QCOMPARE(receiver.result(), 1);
    const QStringList log = m_box->root.commandLog();
    const int killed = log.indexOf("kill -INT 4242");
    // indexOf gives -1 for a missing entry. Without this check a missing kill would make the order
    // comparisons below pass for any later entry found.
    QVERIFY(killed >= 0);
    // The failure picture and the restart bring the display back.
    QVERIFY(log.indexOf("fbv -s -1 " + m_box->root.devicePath("/app/bin/updateovercanfailed.png")) > killed);
    QVERIFY(log.indexOf("reboot ") > killed);
}

QTEST_GUILESS_MAIN(TestTransferFailures)
#include "tst_TransferFailures.moc"
