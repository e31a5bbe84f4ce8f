// Frame layouts as golden bytes, the block CRC, block splitting and joining, the state timer, and the
// archive entry checks.
#include "DeviceTools.h"
#include "FileCombiner.h"
#include "FileDataBlock.h"
#include "FileSplitter.h"
#include "Timer.h"
#include "TransferFixture.h"
#include "TransferProtocol.h"
#include "Waits.h"
#include "ZipInspector.h"

#include <QtTest>

#include <atomic>
#include <fstream>

using namespace firmloader;

// QtTest passes column values through QVariant, which needs the type declared. The macro has to
// stand in the global namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(firmloader::FrameData)

namespace {

// Takes ints so that the rows can list plain numbers. Bytes not given stay 0 and not 0xFF, so the
// rows spell out all eight; more than eight would run past the array.
FrameData bytes(std::initializer_list<int> b) {
    FrameData d{};
    int i = 0;
    for (int v : b)
        d[size_t(i++)] = uint8_t(v);
    return d;
}

// The file is closed on return, so its content is complete for the next reader. A failed QVERIFY
// leaves only this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

class TestTransferProtocol : public QObject {
    Q_OBJECT
private slots:
    void identifiers();
    void frameLayouts_data();
    void frameLayouts();
    void decodeIsSymmetric();
    void crc16Arc();
    void blockCapacity();
    void splitting_data();
    void splitting();
    void splitterAndCombinerFailures();
    void combinerRefusesAShortWrite();
    void timer();
    void timerStopBeforeExpiry();
    void zipEntryNames_data();
    void zipEntryNames();
    void zipArchives_data();
    void zipArchives();
    void pathArgumentNeverLooksLikeAnOption();
};

void TestTransferProtocol::identifiers() {
    // The identifier is put together from SocketCAN's extended-frame flag 0x80000000, priority 6
    // (6 << 26 = 0x18000000), the PGN shifted left by 8, and source address 0.
    QCOMPARE(frameIdentifier(PGN_START), 0x98FE4C00u);
    QCOMPARE(frameIdentifier(PGN_DATA_END), 0x98FED100u);
    QCOMPARE(extractPGN(0x98FE4D00u), PGN_RESPONSE);
    // The data-page bit is part of the PGN: 0x1FE4C lies above the window.
    QCOMPARE(extractPGN(0x99FE4C00u), 0x1FE4Cu);
    // 128 data frames of 8 bytes carry exactly one full block of 1024 bytes.
    QCOMPARE(PGN_DATA_FRAME + 127, PGN_DATA_FRAME_LAST);
}

// The first byte of most messages is their code, numbers go low byte first, and unused bytes are
// 0xFF. The expected bytes are written out by hand, so a change in encoding and decoding together
// still fails here.
void TestTransferProtocol::frameLayouts_data() {
    QTest::addColumn<FrameData>("encoded");
    QTest::addColumn<FrameData>("expected");
    // 2500 is 0x09C4, so the size field reads C4 09 00 00 after the code 0.
    QTest::newRow("START 2500 bytes")
        << StartMessage{2500}.encode() << bytes({0, 0xC4, 0x09, 0, 0, 0xFF, 0xFF, 0xFF});
    QTest::newRow("notice 1") << TimeoutNotice{1}.encode()
                              << bytes({6, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // The header has no code byte and no filler: two bytes of CRC, two of block number and four of
    // length, where 1024 = 0x0400 gives 00 04 00 00.
    QTest::newRow("header") << BlockHeader{0xBB3D, 2, 1024}.encode() << bytes({0x3D, 0xBB, 2, 0, 0, 4, 0, 0});
    // The count says how many of the following bytes are data. The struct's other bytes are 0, yet
    // they go out as 0xFF.
    QTest::newRow("end, 1 byte") << DataEnd{1, {0xAB}}.encode()
                                 << bytes({1, 0xAB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // 1024 divides evenly into 8-byte frames, so nothing is left for the end frame and its count
    // is 0.
    QTest::newRow("end, full block") << DataEnd{0, {}}.encode()
                                     << bytes({0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    QTest::newRow("daemon ready") << Response::daemonReady().encode()
                                  << bytes({1, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    QTest::newRow("MD5 received") << Response::md5(Md5Answer::BothReceived).encode()
                                  << bytes({2, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    QTest::newRow("MD5 mismatch") << Response::md5(Md5Answer::Mismatch).encode()
                                  << bytes({2, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // 258 is 0x0102. Its two bytes differ, so an encoder that swapped them would be caught.
    QTest::newRow("CRC good 258") << Response::blockCrc(true, 258).encode()
                                  << bytes({3, 0, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF});
    QTest::newRow("CRC bad 3") << Response::blockCrc(false, 3).encode()
                               << bytes({3, 1, 3, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    QTest::newRow("program ok") << Response::programResult(ProgramResult::Installed).encode()
                                << bytes({4, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    QTest::newRow("program unzip failed") << Response::programResult(ProgramResult::UnpackFailed).encode()
                                          << bytes({4, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    // The frame number sits where the CRC answers carry the block number, and the unused detail
    // byte is filled with 0xFF.
    QTest::newRow("frame error 7") << Response::frameError(7).encode()
                                   << bytes({5, 0xFF, 7, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    QTest::newRow("frame timeout") << Response::frameTimeout().encode()
                                   << bytes({7, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    QTest::newRow("block timeout") << Response::blockTimeout().encode()
                                   << bytes({8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    QTest::newRow("installing") << Response::installing().encode()
                                << bytes({9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
}

void TestTransferProtocol::frameLayouts() {
    QFETCH(FrameData, encoded);
    QFETCH(FrameData, expected);
    QCOMPARE(encoded, expected);
}

void TestTransferProtocol::decodeIsSymmetric() {
    // Four different bytes, so any mix-up in their order changes the value.
    const auto start = StartMessage::decode(StartMessage{0x01020304}.encode().data());
    QVERIFY(start && start->size == 0x01020304);
    // The first byte tells the two messages apart, 0 for a start and 6 for a notice, and each
    // decoder returns nothing for the other's message.
    QVERIFY(!StartMessage::decode(TimeoutNotice{1}.encode().data()));
    QVERIFY(!TimeoutNotice::decode(StartMessage{5}.encode().data()));
    // 65535 is the highest number that the two-byte field can hold.
    const BlockHeader h = BlockHeader::decode(BlockHeader{0x1234, 65535, 452}.encode().data());
    QVERIFY(h.crc == 0x1234 && h.number == 65535 && h.length == 452);
    // 300 needs both bytes of the block field (0x012C), so a decoder that read only the low one
    // would return 44.
    const Response r = Response::decode(Response::blockCrc(false, 300).encode().data());
    QVERIFY(r.code == 3 && r.detail == 1 && r.block == 300);
    const DataEnd e = DataEnd::decode(DataEnd{3, {9, 8, 7}}.encode().data());
    QVERIFY(e.count == 3 && e.bytes[0] == 9 && e.bytes[2] == 7);
}

void TestTransferProtocol::crc16Arc() {
    FileDataBlock block(1024, 0);
    // The CRC starts from 0, so a block without data yields 0.
    QCOMPARE(block.Crc(), uint16_t(0));
    block.AddData(reinterpret_cast<const unsigned char*>("123456789"), 9);
    // 0xBB3D is the published check value of CRC-16/ARC for these nine digits. It pins down the
    // polynomial, the bit order and the start value together.
    QCOMPARE(block.Crc(), uint16_t(0xBB3D));
}

void TestTransferProtocol::blockCapacity() {
    std::vector<unsigned char> data(1025, 0x5A);
    FileDataBlock block(1024, 1);
    block.AddData(data.data(), 1000);
    // 1000 + 24 fills the block to its last byte, which is still allowed, and so is adding nothing
    // to a full block.
    block.AddData(data.data(), 24);
    block.AddData(data.data(), 0);
    QCOMPARE(block.length(), 1024u);
    QVERIFY_EXCEPTION_THROWN(block.AddData(data.data(), 1), file_block_error);
    // The refused byte leaves the block as it was: AddData checks the room before it changes the
    // length.
    QCOMPARE(block.length(), 1024u);
}

void TestTransferProtocol::splitting_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("lengths");
    // An empty file gives no block at all, not one block of length 0.
    QTest::newRow("empty") << 0 << QList<int>{};
    QTest::newRow("1 byte") << 1 << QList<int>{1};
    QTest::newRow("1024") << 1024 << QList<int>{1024};
    QTest::newRow("1025") << 1025 << QList<int>{1024, 1};
    QTest::newRow("2048") << 2048 << QList<int>{1024, 1024};
    // Two full blocks take 2048 bytes, and the remaining 452 make the last one.
    QTest::newRow("2500") << 2500 << QList<int>{1024, 1024, 452};
}

void TestTransferProtocol::splitting() {
    QFETCH(int, size);
    QFETCH(QList<int>, lengths);
    QTemporaryDir dir;
    QByteArray content(size, 0);
    for (int i = 0; i < size; ++i)
        content[i] = char(i * 7);
    const QString source = dir.filePath("package.zip");
    writeFile(source, content);

    FileSplitter splitter(source.toStdString(), 1024);
    // The number of blocks is known before the first one is read.
    QCOMPARE(int(splitter.blockCount()), lengths.size());
    FileCombiner combiner(dir.filePath("joined.zip").toStdString());
    for (int i = 0; i < lengths.size(); ++i) {
        auto block = splitter.GetNextBlock();
        QVERIFY(block);
        // Block numbers start at 1, while the loop and the list of lengths start at 0.
        QCOMPARE(int(block->number()), i + 1);
        QCOMPARE(int(block->length()), lengths[i]);
        QVERIFY(combiner.SetNextBlock(block));
    }
    // After the last block the splitter returns a null pointer instead of an empty block.
    QVERIFY(!splitter.GetNextBlock());
    QCOMPARE(int(combiner.blocksWritten()), lengths.size());
    QFile joined(dir.filePath("joined.zip"));
    QVERIFY(joined.open(QIODevice::ReadOnly));
    // The combiner is still alive here, so the file can only be complete if SetNextBlock has
    // handed its bytes on before it returned.
    QCOMPARE(joined.readAll(), content);
}

void TestTransferProtocol::splitterAndCombinerFailures() {
    QTemporaryDir dir;
    QVERIFY_EXCEPTION_THROWN(FileSplitter(dir.filePath("missing").toStdString(), 1024),
                             std::invalid_argument);
    // The combiner creates the file but not the folders above it.
    QVERIFY_EXCEPTION_THROWN(FileCombiner(dir.filePath("no/such/dir/file").toStdString()),
                             std::invalid_argument);
    writeFile(dir.filePath("old"), "old content");
    FileCombiner combiner(dir.filePath("old").toStdString());
    // Opening already empties an existing file, so nothing of an older package can remain behind a
    // shorter new one.
    QCOMPARE(QFileInfo(dir.filePath("old")).size(), 0);
    std::unique_ptr<FileDataBlock> none;
    // A null block is refused without being counted, so the end marker of a splitter cannot pass
    // as a stored block.
    QVERIFY(!combiner.SetNextBlock(none));
    QCOMPARE(combiner.blocksWritten(), 0u);
}

void TestTransferProtocol::combinerRefusesAShortWrite() {
    // /dev/full takes the file's creation but refuses every byte: the block must not count as stored.
    FileCombiner combiner("/dev/full");
    auto block = std::make_unique<FileDataBlock>(1024, 1);
    std::vector<unsigned char> data(1024, 1);
    block->AddData(data.data(), 1024);
    // A small write can sit in a buffer and look successful, so the refusal is only seen if the
    // data is pushed out before the result is given.
    QVERIFY(!combiner.SetNextBlock(block));
    QCOMPARE(combiner.blocksWritten(), 0u);
}

void TestTransferProtocol::timer() {
    Timer timer;
    std::atomic<int> calls{0};
    // A negative interval and an empty callback are both refused, and the timer stays stopped.
    QVERIFY(!timer.start(-1, [&] { ++calls; }));
    QVERIFY(!timer.start(100, {}));
    QVERIFY(!timer.running());
    QVERIFY(timer.start(0, [&] { ++calls; }));
    QTRY_COMPARE_WITH_TIMEOUT(calls.load(), 1, testsupport::ANSWER_WAIT_MS);
    QVERIFY(timer.running()); // until stop, also after the call
    // A timer that has fired still counts as running, so it has to be stopped before it can be
    // started again.
    QVERIFY(!timer.start(0, [&] { ++calls; }));
    timer.stop();
    QVERIFY(!timer.running());
    // A second stop in a row has no effect.
    timer.stop();
    QVERIFY(timer.start(20, [&] { ++calls; }));
    // calls is declared after the timer and so destroyed before it; the callback that counts in it
    // must have run by the end of the test.
    QTRY_COMPARE_WITH_TIMEOUT(calls.load(), 2, testsupport::ANSWER_WAIT_MS);
}

void TestTransferProtocol::timerStopBeforeExpiry() {
    // Declared outside the inner block, so it outlives the timer whose callback refers to it.
    std::atomic<int> calls{0};
    QElapsedTimer clock;
    clock.start();
    {
        Timer timer;
        // The interval is three times the limit checked below. A stop or a destructor that waited
        // it out would therefore exceed that limit clearly.
        QVERIFY(timer.start(3 * testsupport::ANSWER_WAIT_MS, [&] { ++calls; }));
        timer.stop();
        QVERIFY(timer.start(3 * testsupport::ANSWER_WAIT_MS, [&] { ++calls; }));
    } // destroying a running timer neither waits out the interval nor calls
    QVERIFY(clock.elapsed() < testsupport::ANSWER_WAIT_MS);
    QCOMPARE(calls.load(), 0);
}

// A parent step counts only as a whole path part, so ..b and c..d pass. Backslashes separate parts
// just as slashes do, and a name may neither start at the root or with a drive nor be empty.
void TestTransferProtocol::zipEntryNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("script") << "recovery/canUpdate.sh" << true;
    QTest::newRow("folder") << "recovery/" << true;
    QTest::newRow("dots in a name") << "a/..b/c..d" << true;
    QTest::newRow("parent") << "../evil.sh" << false;
    QTest::newRow("parent inside") << "recovery/../../evil.sh" << false;
    QTest::newRow("trailing parent") << "recovery/.." << false;
    QTest::newRow("backslash parent") << "recovery\\..\\..\\evil.sh" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("absolute backslash") << "\\etc\\passwd" << false;
    QTest::newRow("drive") << "C:evil.sh" << false;
    QTest::newRow("empty") << "" << false;
}

void TestTransferProtocol::zipEntryNames() {
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(ZipInspector::isSafeEntryName(name.toStdString()), safe);
}

void TestTransferProtocol::zipArchives_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("safe");
    QTest::addColumn<int>("unpacked"); // what the entries hold together; -1: not looked at
    QTest::newRow("good") << "good" << true << -1;
    // The expected sum is the payload of 100 bytes, the size that the test asks for, and 1300 for
    // the kernel image.
    QTest::newRow("no update script: payload and kernel image") << "noscript" << true << 100 + 1300;
    // A refused archive reports 0 unpacked bytes, not the sum up to the entry that was refused.
    QTest::newRow("entry with ..") << "dotdot" << false << 0;
    QTest::newRow("absolute entry") << "absolute" << false << 0;
    QTest::newRow("symbolic link") << "symlink" << false << 0;
    QTest::newRow("symbolic link in an extra field") << "asilink" << false << 0;
    QTest::newRow("symbolic link past the counted entries") << "uncounted" << false << 0;
}

// The check before unpacking, on archives as a sender could send them (the real sender's zip would
// refuse to strip some of these).
void TestTransferProtocol::zipArchives() {
    QFETCH(QString, kind);
    QFETCH(bool, safe);
    QFETCH(int, unpacked);
    QTemporaryDir dir;
    const QString path = dir.filePath("package.zip");
    QVERIFY(fixture::makePackage(path, kind, 100));
    const ZipCheck check = ZipInspector::check(path.toStdString());
    QVERIFY2(check.safe == safe, check.reason.c_str());
    // Rows marked -1 must skip this, since the cast would turn -1 into the largest 64-bit value.
    if (unpacked >= 0)
        QCOMPARE(check.unpackedBytes, uint64_t(unpacked));
}

// Command-line tools read an argument that starts with a dash as an option. The ./ in front names
// the same file without that, and a path whose dash comes later stays unchanged.
void TestTransferProtocol::pathArgumentNeverLooksLikeAnOption() {
    QCOMPARE(DeviceTools::pathArgument("-rf"), std::string("./-rf"));
    QCOMPARE(DeviceTools::pathArgument("/tmp/-x.zip"), std::string("/tmp/-x.zip"));
    QCOMPARE(DeviceTools::pathArgument("pkg.zip"), std::string("pkg.zip"));
}

QTEST_GUILESS_MAIN(TestTransferProtocol)
#include "tst_TransferProtocol.moc"
