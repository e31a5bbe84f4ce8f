// Frames from a misbehaving or hostile peer: random PGNs of the window with random bytes, in every state
// of both sides. Nothing may crash, overrun the block buffer or get past the block and MD5 checks.
#include "AcceptingPort.h"
#include "FirmLoaderPrivate.h"
#include "ReceiverStates.h"
#include "SandboxRoot.h"
#include "SenderStates.h"

#include <QtTest>

#include <random>

using namespace firmloader;

namespace {

// Takes every frame and remembers the answers (code, detail) that went out.
class RecordingPort : public fixture::AcceptingPort {
public:
    bool TxFrame(int pgn, void* data, int) override {
        if (uint32_t(pgn) == PGN_RESPONSE)
            answers.push_back(Response::decode(static_cast<const uint8_t*>(data)));
        return true;
    }
    std::vector<Response> answers;
};

} // namespace

class TestFrameRobustness : public QObject {
    Q_OBJECT
private slots:
    void randomFramesInEveryState();
};

void TestFrameRobustness::randomFramesInEveryState() {
    testsupport::SandboxRoot root;
    QTemporaryDir work;
    const std::string package = work.filePath("package.zip").toStdString();
    {
        QFile f(QString::fromStdString(package));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'p'));
    }
    RecordingPort* port = nullptr;
    FirmLoaderPrivate engine([&port](FirmLoaderPrivate*) {
        auto p = std::make_unique<RecordingPort>();
        port = p.get();
        return p;
    });
    engine.m_timing.failurePauseMs = 0;
    // Failures take the sender's exit (no picture, no restart) so the run stays in this process.
    engine.m_listenMode = false;
    engine.m_filePath = work.filePath("received.zip").toStdString();
    engine.m_blockCount = kMaxBlocks; // the MD5 check and the installation are never reached
    QVERIFY(engine.PrepareReceiveBuffer());
    engine.m_splitter = std::make_unique<FileSplitter>(package, kBlockSize);
    engine.m_block = engine.m_splitter->GetNextBlock();

    using Maker = std::function<std::unique_ptr<IState>(FirmLoaderPrivate*)>;
    const std::vector<Maker> states = {
        [](FirmLoaderPrivate* e) { return std::make_unique<ReadyForTransferState>(e); },
        [](FirmLoaderPrivate* e) { return std::make_unique<ReadyForBlockState>(e); },
        [](FirmLoaderPrivate* e) {
            e->m_nextFramePgn = PGN_DATA_FRAME;
            e->m_rxOffset = 0;
            return std::make_unique<ReadyForFrameState>(e);
        },
        [](FirmLoaderPrivate* e) { return std::make_unique<WaitDaemonReadyState>(e); },
        [](FirmLoaderPrivate* e) { return std::make_unique<WaitingMD5AckState>(e, true); },
        [](FirmLoaderPrivate* e) { return std::make_unique<WaitingBlockCrcAckState>(e); },
        [](FirmLoaderPrivate* e) { return std::make_unique<WaitProgramResultState>(e); },
    };
    std::mt19937 random(20261217);
    for (int round = 0; round < 3000; ++round) {
        engine.setState(states[random() % states.size()](&engine));
        engine.m_stop = false;
        engine.m_crcFailures = 0;
        for (int i = 0; i < 10; ++i) {
            uint8_t data[8];
            for (uint8_t& b : data)
                b = uint8_t(random());
            // Mostly the codes and PGNs that states react to, so every branch is reached.
            if (random() % 2) { // codes and sub-codes that states answer to
                data[0] = uint8_t(random() % 10);
                data[1] = uint8_t(random() % 5);
            }
            if (random() % 2) { // block numbers near the package's own
                data[2] = uint8_t(random() % 8);
                data[3] = 0;
            }
            const uint32_t pgn = random() % 4 ? PGN_START + random() % 6
                                              : PGN_START + random() % (PGN_DATA_END - PGN_START + 1);
            engine.canTestMsg(pgn, data, 8);
            QVERIFY(engine.m_rxOffset <= kBlockSize);
        }
    }
    // Random bytes never make a good block: nothing was stored and no MD5 check ran.
    QCOMPARE(engine.m_combiner->blocksWritten(), 0u);
    for (const Response& r : port->answers)
        QVERIFY(!(r.code == uint8_t(ResponseCode::Md5Answer) && r.detail == uint8_t(Md5Answer::Match)));
}

QTEST_GUILESS_MAIN(TestFrameRobustness)
#include "tst_FrameRobustness.moc"
