// The sender against receivers that answer as a table row says, and a port that refuses to write: every
// failure ends with its status byte, told to the callbacks, and the working copy is removed.
#include "SandboxRoot.h"
#include "SocketCANInterface.h"
#include "TransferFixture.h"
#include "Waits.h"

#include <QtTest>

#include <chrono>
#include <cstring>
#include <sys/eventfd.h>
#include <unistd.h>

using namespace firmloader;
using fixture::EngineThread;
using fixture::heard;
using fixture::receive;
using fixture::send;

namespace {

// A receiver that answers as a row of the table says, on the sender's interface.
struct ScriptedReceiver {
    int md5Receipt = 0;                // sub-code of the answer to the MD5 frames, -1 for none
    bool answerBlocks = true;          // answer each block with CRC good
    int md5Check = 3;                  // sub-code after the last block, -1 for none
    int installingMs = 0;              // how long it says that it installs (response 9) before its result
    std::atomic<int> programResult{0}; // response 4 sub-code, -1 for none
    std::atomic<int> notices{0};       // timeout notices [6, 1] from the sender

    std::atomic<bool> stop{false};
    std::thread thread;

    void start() {
        thread = std::thread([this] {
            VUZO::vcan::VirtualCanSocket s;
            if (!s.open("can0"))
                return;
            uint32_t blocks = 0;
            uint16_t block = 0;
            can_frame f{};
            while (!stop) {
                if (!receive(s, f, 20))
                    continue;
                const uint32_t pgn = extractPGN(f);
                if (pgn == PGN_START && f.data[0] == 0) {
                    blocks = (StartMessage::decode(f.data)->size + kBlockSize - 1) / kBlockSize;
                    send(s, PGN_RESPONSE, Response::daemonReady().encode());
                } else if (pgn == PGN_START && f.data[0] == kNoticeCode) {
                    ++notices;
                } else if (pgn == PGN_MD5_MSB && md5Receipt >= 0) {
                    send(s, PGN_RESPONSE, Response::md5(Md5Answer(md5Receipt)).encode());
                } else if (pgn == PGN_DATA_START) {
                    block = BlockHeader::decode(f.data).number;
                } else if (pgn == PGN_DATA_END && answerBlocks) {
                    send(s, PGN_RESPONSE, Response::blockCrc(true, block).encode());
                    if (block == blocks && md5Check >= 0) {
                        send(s, PGN_RESPONSE, Response::md5(Md5Answer(md5Check)).encode());
                        sayInstalling(s);
                        if (programResult >= 0)
                            send(s, PGN_RESPONSE,
                                 Response::programResult(ProgramResult(programResult.load())).encode());
                    }
                }
            }
        });
    }
    void sayInstalling(VUZO::vcan::VirtualCanSocket& s) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(installingMs);
        while (std::chrono::steady_clock::now() < end && !stop) {
            send(s, PGN_RESPONSE, Response::installing().encode());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ~ScriptedReceiver() {
        stop = true;
        if (thread.joinable())
            thread.join();
    }
};

// An in-memory link that plays a receiver up to the first block and then refuses every write.
class RefusingLink : public CanLink {
public:
    bool open(const std::string&) override {
        m_fd = ::eventfd(0, EFD_NONBLOCK);
        return true;
    }
    void close() override {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    ~RefusingLink() override { close(); }
    int fd() const override { return m_fd; }
    int write(const can_frame& f) override {
        const uint32_t pgn = extractPGN(f);
        if (pgn >= PGN_DATA_FRAME + 3 && pgn <= PGN_DATA_END)
            return ENOBUFS;
        if (pgn == PGN_START)
            reply(Response::daemonReady());
        else if (pgn == PGN_MD5_MSB)
            reply(Response::md5(Md5Answer::BothReceived));
        return 0;
    }
    int read(can_frame& f) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_replies.empty()) {
            uint64_t drained;
            (void)!::read(m_fd, &drained, sizeof drained);
            return 0;
        }
        f = m_replies.front();
        m_replies.erase(m_replies.begin());
        return 1;
    }
    bool needsSpacing() const override { return false; }

private:
    void reply(const Response& r) {
        can_frame f{};
        f.can_id = frameIdentifier(PGN_RESPONSE);
        f.len = 8;
        const FrameData d = r.encode();
        std::copy(d.begin(), d.end(), f.data);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_replies.push_back(f);
        const uint64_t one = 1;
        (void)!::write(m_fd, &one, sizeof one);
    }
    int m_fd = -1;
    std::mutex m_mutex;
    std::vector<can_frame> m_replies;
};

} // namespace

class TestSenderFailures : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void senderAgainstScriptedReceiver_data();
    void senderAgainstScriptedReceiver();
    void senderWaitsWhileTheReceiverInstalls_data();
    void senderWaitsWhileTheReceiverInstalls();
    void frameThatCannotBeSent();
    void secondTransferOnTheSameEngine();
    void refusedAtTheStart_data();
    void refusedAtTheStart();

private:
    std::unique_ptr<fixture::TransferSandbox> m_box;
};

void TestSenderFailures::init() {
    m_box = std::make_unique<fixture::TransferSandbox>();
    QVERIFY(m_box->root.isValid());
}

void TestSenderFailures::cleanup() {
    m_box.reset();
}

void TestSenderFailures::senderAgainstScriptedReceiver_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("md5Receipt");
    QTest::addColumn<bool>("answerBlocks");
    QTest::addColumn<int>("md5Check");
    QTest::addColumn<int>("programResult");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("notices");
    QTest::newRow("installed") << true << 0 << true << 3 << 0 << 0
                               << "Program updated successful, the device is now restarting..." << 0;
    QTest::newRow("no receiver") << false << 0 << true << 3 << 0 << 5 << "No Daemon response to Start request"
                                 << 0;
    QTest::newRow("no MD5 receipt") << true << -1 << true << 3 << 0 << 10 << "No MD5 answer from the daemon"
                                    << 0;
    QTest::newRow("first MD5 half missing")
        << true << 1 << true << 3 << 0 << 4 << "LSB MD5 PGN not received" << 0;
    QTest::newRow("second MD5 half missing")
        << true << 2 << true << 3 << 0 << 4 << "MSB MD5 PGN not received" << 0;
    QTest::newRow("no CRC answer") << true << 0 << false << 3 << 0 << 6
                                   << "CAN Error - Daemon Did Not Send CRC Ack for Data Block" << 1;
    QTest::newRow("no MD5 result") << true << 0 << true << -1 << 0 << 10 << "No MD5 answer from the daemon"
                                   << 1;
    QTest::newRow("MD5 check failed")
        << true << 0 << true << 4 << 0 << 4 << "Daemon failed the MD5 check" << 0;
    QTest::newRow("install failed") << true << 0 << true << 3 << 2 << 9 << "Program install failed" << 0;
    QTest::newRow("no program result")
        << true << 0 << true << 3 << -1 << 10 << "No program result from the daemon" << 0;
}

void TestSenderFailures::senderAgainstScriptedReceiver() {
    QFETCH(bool, present);
    QFETCH(int, md5Receipt);
    QFETCH(bool, answerBlocks);
    QFETCH(int, md5Check);
    QFETCH(int, programResult);
    QFETCH(int, status);
    QFETCH(QString, text);
    QFETCH(int, notices);
    const QString package = m_box->work.filePath("package.zip");
    QVERIFY(fixture::makePackage(package, "good", 2500));
    ScriptedReceiver peer;
    peer.md5Receipt = md5Receipt;
    peer.answerBlocks = answerBlocks;
    peer.md5Check = md5Check;
    peer.programResult = programResult;
    if (present) {
        peer.start();
        QVERIFY(fixture::waitForPorts("can0"));
    }
    EngineThread sender;
    sender.engine.m_timing.programResultMs = 500;
    sender.engine.m_timing.md5ReceiptMs = 500;
    sender.send(package.toStdString(), "can0");
    QVERIFY(sender.wait());
    QCOMPARE(sender.result(), status);
    QVERIFY2(heard(sender, text.toStdString(), status), sender.notes().back().first.c_str());
    QTRY_COMPARE_WITH_TIMEOUT(peer.notices.load(), notices, testsupport::ANSWER_WAIT_MS);
    QVERIFY(QDir(m_box->root.devicePath("/tmp")).entryList({"firmload.*"}, QDir::Dirs).isEmpty());
}

void TestSenderFailures::senderWaitsWhileTheReceiverInstalls_data() {
    QTest::addColumn<int>("programResult");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("installed") << 0 << 0 << "Program updated successful, the device is now restarting...";
    QTest::newRow("installation failed") << 2 << 9 << "Program install failed";
    QTest::newRow("gone before its result")
        << -1 << 10 << "The daemon went silent during the installation; its outcome is unknown";
}

void TestSenderFailures::senderWaitsWhileTheReceiverInstalls() {
    QFETCH(int, programResult);
    QFETCH(int, status);
    QFETCH(QString, text);
    const QString package = m_box->work.filePath("package.zip");
    QVERIFY(fixture::makePackage(package, "good", 2500));
    // The receiver says that it installs for longer than the sender waits without a word from it.
    ScriptedReceiver peer;
    peer.installingMs = 4000;
    peer.programResult = programResult;
    peer.start();
    QVERIFY(fixture::waitForPorts("can0"));
    EngineThread sender;
    sender.engine.m_timing.programResultMs = 3000;
    sender.send(package.toStdString(), "can0");
    QVERIFY(sender.wait());
    QCOMPARE(sender.result(), status);
    QVERIFY(heard(sender, "Zentu500 is installing the update", 0));
    QVERIFY2(heard(sender, text.toStdString(), status), sender.notes().back().first.c_str());
}

void TestSenderFailures::frameThatCannotBeSent() {
    const QString package = m_box->work.filePath("package.zip");
    QVERIFY(fixture::makePackage(package, "good", 2500));
    FirmLoaderPrivate engine([](FirmLoaderPrivate* owner) {
        return std::make_unique<SocketCANInterface>(owner, std::make_unique<RefusingLink>(),
                                                    [](std::chrono::microseconds) {});
    });
    std::vector<std::pair<std::string, int>> notes;
    engine.registerCallback([&](std::string t, unsigned char s) { notes.emplace_back(t, s); });
    QCOMPARE(engine.startProgramming(package.toStdString(), "can0"), 8);
    QVERIFY(!notes.empty());
    QCOMPARE(notes.back().first, std::string(std::strerror(ENOBUFS)));
    QCOMPARE(notes.back().second, 8);
}

void TestSenderFailures::refusedAtTheStart_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing file") << "missing"
                                  << "can0" << 1 << "File does not exist";
    // The sender says why it could not prepare the package ("@" stands for the device root).
    QTest::newRow("not a zip") << "text"
                               << "can0" << 2
                               << "Could not prepare the package: zip -d firmware/rootfs.tar.bz2 failed with "
                                  "exit status 3";
    QTest::newRow("a folder") << "folder"
                              << "can0" << 2 << "Could not prepare the package: cp failed with exit status 1";
    QTest::newRow("no private folder can be made")
        << "no tmp"
        << "can0" << 2
        << "Could not prepare the package: no private folder could be "
           "made in @/tmp: No such file or directory";
    QTest::newRow("no cp in the device root") << "no cp"
                                              << "can0" << 2
                                              << "Could not prepare the package: cp did not start (not "
                                                 "found, or refused: see the command runner's line)";
    QTest::newRow("more than 65535 blocks")
        << "large"
        << "can0" << 2 << "The package is too large: more than 65535 blocks";
    QTest::newRow("interface cannot be opened") << "good"
                                                << "no/such" << 3 << "Could not open CAN interface";
}

void TestSenderFailures::refusedAtTheStart() {
    QFETCH(QString, kind);
    QFETCH(QString, interface);
    QFETCH(int, status);
    QFETCH(QString, text);
    const QString package = m_box->work.filePath("package.zip");
    if (kind == "good")
        QVERIFY(fixture::makePackage(package, "good", 100));
    else if (kind == "large")
        QVERIFY(fixture::makePackage(package, "good", 65535 * 1024 + 1));
    else if (kind == "text")
        QVERIFY(QFile(package).open(QIODevice::WriteOnly) && QFile(package).resize(100));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(package));
    else if (kind == "no tmp" || kind == "no cp")
        QVERIFY(fixture::makePackage(package, "good", 100));
    if (kind == "no tmp")
        QVERIFY(QDir(m_box->root.devicePath("/tmp")).removeRecursively());
    else if (kind == "no cp")
        QVERIFY(QFile::remove(m_box->root.devicePath("/usr/bin/cp")));
    VUZO::vcan::VirtualCanSocket listener;
    QVERIFY(listener.open("can0"));
    FirmLoaderPrivate engine;
    std::vector<std::pair<std::string, int>> notes;
    engine.registerCallback([&](std::string t, unsigned char s) { notes.emplace_back(t, s); });
    QCOMPARE(engine.startProgramming(package.toStdString(), interface.toStdString()), status);
    QVERIFY(!notes.empty());
    QCOMPARE(QString::fromStdString(notes.back().first), text.replace('@', m_box->root.path()));
    QCOMPARE(notes.back().second, status);
    can_frame f{};
    while (receive(listener, f, 0))
        QVERIFY2(extractPGN(f) != PGN_START, "nothing may be announced");
    QVERIFY(QDir(m_box->root.devicePath("/tmp")).entryList({"firmload.*"}, QDir::Dirs).isEmpty());
}

void TestSenderFailures::secondTransferOnTheSameEngine() {
    const QString package = m_box->work.filePath("package.zip");
    QVERIFY(fixture::makePackage(package, "good", 1500));
    ScriptedReceiver peer;
    peer.start();
    QVERIFY(fixture::waitForPorts("can0"));
    FirmLoaderPrivate engine;
    engine.m_timing = fixture::shortTiming();
    QCOMPARE(engine.startProgramming(package.toStdString(), "can0"), 0);
    // The first transfer's port ends its receive thread after the call returned; the second must not be
    // stopped by it, nor report success without a transfer.
    peer.programResult = 2;
    QCOMPARE(engine.startProgramming(package.toStdString(), "can0"), 9);
}

QTEST_GUILESS_MAIN(TestSenderFailures)
#include "tst_SenderFailures.moc"
