// Buffers, frames and reassembly of the NMEA 2000 stack, in-process with a recording back end.

#include "N2KHarness.h"
#include "VN2KDispatch.h"
#include "VN2KDob.h"
#include "VN2KPgnTables.h"
#include "VN2KPool.h"

#include <QtTest>

using namespace n2ktest;

namespace {

std::vector<uint8_t> bytes(size_t n, uint8_t first = 0) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<uint8_t>(first + i);
    return v;
}

struct Received {
    std::vector<std::vector<uint8_t>> messages;
    std::vector<uint8_t> sources;
    std::vector<std::vector<uint8_t>> blocks; // the first 8 bytes of the data block
    int result = 1;
};
Received s_received;

int recordMessage(_PUBLICDOB* object, unsigned int) {
    s_received.messages.emplace_back(object->data, object->data + object->length);
    s_received.sources.push_back(object->sourceAddress);
    s_received.blocks.emplace_back(object->data, object->data + 8);
    return s_received.result;
}

} // namespace

class tst_N2KFrames : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_backend = RecordingBackend();
        startStack(m_backend);
        m_backend.sent.clear();
        s_received = Received();
        VN2KSetPGNReceiveCallback(kPort, 127506, recordMessage, 0);
        VN2KSetPGNReceiveCallback(kPort, 61184, recordMessage, 0);
    }
    void cleanupTestCase() { VN2KLibDeinit(); }

    void poolsAreSizedFromRecordsAndParameters() {
        QCOMPARE(VN2KLibPoolCount(POOL_SINGLE), 1380u);
        QCOMPARE(VN2KLibPoolCount(POOL_FAST), 15u);
        QCOMPARE(VN2KLibPoolCount(POOL_MULTI), 5u);
        QCOMPARE(VN2KLibPoolCount(POOL_DOB), 1400u);
        QCOMPARE(GetNumberOfFreeEntries(POOL_DOB), 1400u);
        // Every block holds a whole message object at the strictest alignment of this build.
        QVERIFY(PoolBlockSpacing(sizeof(_PGNDOB)) >= sizeof(_PGNDOB) + sizeof(void*));
        auto* a = static_cast<_PGNDOB*>(PoolAlloc(POOL_DOB));
        QVERIFY(a);
        QCOMPARE(reinterpret_cast<uintptr_t>(a) % alignof(std::max_align_t), uintptr_t(0));
        QCOMPARE(PoolFree(POOL_DOB, a), 0);
        QCOMPARE(PoolFree(POOL_DOB, a), 6); // second release changes nothing
        QCOMPARE(GetNumberOfFreeEntries(POOL_DOB), 1400u);
    }

    void foreignBlocksAreRefused_data() {
        QTest::addColumn<int>("pool");
        QTest::addColumn<int>("offset");
        QTest::newRow("inside a block, not at its start") << int(POOL_SINGLE) << 4;
        QTest::newRow("a block of another pool") << int(POOL_FAST) << 0;
        QTest::newRow("past the pool's last block") << int(POOL_SINGLE) << -1;
    }
    void foreignBlocksAreRefused() {
        QFETCH(int, pool);
        QFETCH(int, offset);
        auto* block = static_cast<uint8_t*>(PoolAlloc(POOL_SINGLE));
        QVERIFY(block);
        const uint32_t freeBefore = GetNumberOfFreeEntries(uint32_t(pool));
        // -1: one block past the end of the pool, counted from its last block handed out first.
        uint8_t* foreign = offset >= 0 ? block + offset : block + PoolBlockSpacing(SINGLE_PKT_SIZE);
        QCOMPARE(PoolFree(uint32_t(pool), foreign), 6);
        QCOMPARE(GetNumberOfFreeEntries(uint32_t(pool)), freeBefore);
        QCOMPARE(PoolFree(POOL_SINGLE, block), 0);
    }

    void everyPgnOfALargeTableIsFound() {
        // Enough PGNs that the index's hash probes past collisions.
        static std::vector<PGNDesc> rows;
        if (rows.empty())
            for (uint32_t pgn = 130100; pgn < 130400; pgn += 3)
                rows.push_back({pgn, 6, PGN_SINGLE_FRAME, PGN_RX, 10});
        QCOMPARE(VN2KLibInstallPGNTable(kPort, rows.data(), uint16_t(rows.size())), VNCR_OK);
        for (const PGNDesc& row : rows) {
            QCOMPARE(PGNDMGetDescriptor(kPort, row.pgn), &row);
            QVERIFY(!PGNDMGetDescriptor(kPort, row.pgn + 1));
        }
        QVERIFY(PGNDMGetDescriptor(kPort, 65412)); // the tables installed before are still found
    }

    void emptyPoolHandsOutNothing() {
        PoolDestruct();
        POOL_DEF defs[2] = {{0, 8}, {2, 8}};
        QCOMPARE(PoolConstruct(2, defs), 0);
        QVERIFY(!PoolAlloc(0));
        QVERIFY(PoolAlloc(1));
        QVERIFY(PoolAlloc(1));
        QVERIFY(!PoolAlloc(1));
        PoolDestruct();
    }

    void releasingAnObjectTwiceIsRefused() {
        _PGNDOB* object = nullptr;
        QCOMPARE(PDOBAlloc(kPort, &object, 65412, PGN_SINGLE_FRAME), VNCR_OK);
        QCOMPARE(PDOBFree(object), VNCR_OK);
        QCOMPARE(PDOBFree(object), VNCR_REFUSED);
        QCOMPARE(PDOBAlloc(kPort, &object, 99999, PGN_SINGLE_FRAME), VNCR_HEAP_ALLOC_FAIL);
        QVERIFY(!object);
    }

    void singleFrameKeepsItsLengthAndAddressing_data() {
        QTest::addColumn<uint32_t>("pgn");
        QTest::addColumn<int>("destination");
        QTest::addColumn<int>("pduSpecific");
        QTest::addColumn<int>("dataPage");
        QTest::newRow("PDU1 carries the destination") << 59904u << 20 << 20 << 0;
        QTest::newRow("PDU2 carries the group extension") << 65412u << 20 << 0x84 << 0;
        QTest::newRow("data page PDU2") << 0x1FF14u << 255 << 0x14 << 1;
    }
    void singleFrameKeepsItsLengthAndAddressing() {
        QFETCH(uint32_t, pgn);
        QFETCH(int, destination);
        QFETCH(int, pduSpecific);
        QFETCH(int, dataPage);
        _PGNDOB* object = nullptr;
        static const PGNDesc extra[] = {{0x1FF14, 3, PGN_SINGLE_FRAME, PGN_TX, 10}};
        if (!PGNDMGetDescriptor(kPort, 0x1FF14))
            VN2KLibInstallPGNTable(kPort, extra, 1);
        QCOMPARE(PDOBAlloc(kPort, &object, pgn, PGN_SINGLE_FRAME), VNCR_OK);
        const uint8_t data[3] = {1, 2, 3};
        PDOBSetDataBinary(object, data, 3);
        object->sourceAddress = 19;
        object->destinationAddress = static_cast<uint8_t>(destination);
        CANFrameCreate(object);
        QCOMPARE(int(object->frame.dlc), 3);
        QCOMPARE(int(object->frame.pduSpecific), pduSpecific);
        QCOMPARE(int(object->frame.dataPage), dataPage);
        QCOMPARE(CANFrameGetPGN(&object->frame), pgn);
        PDOBFree(object);
    }

    void fastPacketIsSplitWithItsSequenceCounter() {
        const std::vector<uint8_t> payload = bytes(223);
        for (int message = 0; message < 9; ++message) {
            m_backend.sent.clear();
            QCOMPARE(VN2KLibSendPGN(kPort, 255, 130964, payload.data(), 223, nullptr), VNCR_OK);
            runCycles(5);
            const auto frames = m_backend.ofPgn(130964);
            QCOMPARE(frames.size(), size_t(32));
            const uint8_t sequence = static_cast<uint8_t>((message % 8) << 5);
            std::vector<uint8_t> rebuilt;
            for (size_t i = 0; i < frames.size(); ++i) {
                QCOMPARE(frames[i].data.size(), size_t(8));
                QCOMPARE(int(frames[i].data[0]), int(sequence | i));
                rebuilt.insert(rebuilt.end(), frames[i].data.begin() + (i == 0 ? 2 : 1),
                               frames[i].data.end());
            }
            QCOMPARE(int(frames[0].data[1]), 223);
            QVERIFY(std::equal(payload.begin(), payload.end(), rebuilt.begin()));
            QVERIFY(std::all_of(rebuilt.begin() + 223, rebuilt.end(), [](uint8_t b) { return b == 0xFF; }));
        }
    }

    void fastPacketIsReassembled_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("one frame") << 6;
        QTest::newRow("two frames") << 7;
        QTest::newRow("full size") << 223;
    }
    void fastPacketIsReassembled() {
        QFETCH(int, length);
        const auto payload = bytes(size_t(length), 7);
        feed(fastPacket(127506, 40, 255, payload, 0x60));
        QCOMPARE(s_received.messages.size(), size_t(1));
        QCOMPARE(s_received.messages[0], payload);
        QCOMPARE(int(s_received.sources[0]), 40);
        QCOMPARE(DOBHLDCount(), 0u);
    }

    void malformedFastPacketsAreDropped_data() {
        QTest::addColumn<int>("fault");
        QTest::newRow("counter skips") << 0;
        QTest::newRow("first frame without length") << 1;
        QTest::newRow("length beyond 223") << 2;
        QTest::newRow("continuation without first frame") << 3;
    }
    void malformedFastPacketsAreDropped() {
        QFETCH(int, fault);
        auto frames = fastPacket(127506, 40, 255, bytes(20));
        switch (fault) {
        case 0:
            frames.erase(frames.begin() + 1);
            break;
        case 1:
            frames[0].dlc = 1;
            break;
        case 2:
            frames[0].data[1] = 224;
            break;
        case 3:
            frames.erase(frames.begin());
            break;
        }
        feed(frames);
        QCOMPARE(s_received.messages.size(), size_t(0));
        runCycles(800);
        QCOMPARE(DOBHLDCount(), 0u);
        QCOMPARE(GetNumberOfUsedEntries(POOL_FAST), 0u);
    }

    void partialMessageAfterAnIdleSpellKeepsItsTime() {
        // While nothing is in flight the output thread sleeps and the timer tick does not run; a
        // message that begins then is timed from its own first frame, not from the last tick.
        runCycles(10);
        clockMs() += 10000;
        const auto frames = fastPacket(127506, 40, 255, bytes(20, 1));
        feed(frames[0]);
        runCycles(100);
        feed(std::vector<CANFRAME>(frames.begin() + 1, frames.end()));
        QCOMPARE(s_received.messages.size(), size_t(1));
        QCOMPARE(s_received.messages[0], bytes(20, 1));
    }

    void newFirstFrameReplacesStalePartialMessage() {
        auto first = fastPacket(127506, 40, 255, bytes(20, 1), 0x20);
        auto second = fastPacket(127506, 40, 255, bytes(20, 100), 0x20);
        feed(first[0]); // the sender restarts with the same sequence
        feed(first[1]);
        feed(second);
        QCOMPARE(s_received.messages.size(), size_t(1));
        QCOMPARE(s_received.messages[0], bytes(20, 100));
        QCOMPARE(GetNumberOfUsedEntries(POOL_FAST), 0u);
    }

    void interleavedSendersAreKeptApart() {
        auto a = fastPacket(127506, 40, 255, bytes(20, 1));
        auto b = fastPacket(127506, 41, 255, bytes(20, 50));
        for (size_t i = 0; i < a.size(); ++i) {
            feed(a[i]);
            feed(b[i]);
        }
        QCOMPARE(s_received.messages.size(), size_t(2));
        QCOMPARE(s_received.messages[0], bytes(20, 1));
        QCOMPARE(s_received.messages[1], bytes(20, 50));
    }

    void stalePartialMessageTimesOutAcrossClockWrap() {
        clockMs() = 0xFFFFFFF0u;
        VN2KLibSetTickTimer(clockMs());
        feed(fastPacket(127506, 40, 255, bytes(20))[0]);
        QCOMPARE(DOBHLDCount(), 1u);
        runCycles(700);
        QCOMPARE(DOBHLDCount(), 1u); // 750 ms after its last frame
        runCycles(100);
        QCOMPARE(DOBHLDCount(), 0u);
    }

    void keptMessageDoesNotBlockQueuedTransmissions() {
        s_received.result = 0; // the application keeps the completed message
        feed(fastPacket(127506, 40, 255, bytes(20)));
        QCOMPARE(s_received.messages.size(), size_t(1));
        QCOMPARE(DOBHLDCount(), 1u);
        const auto payload = bytes(30);
        QCOMPARE(VN2KLibSendPGN(kPort, 255, 130964, payload.data(), 30, nullptr), VNCR_OK);
        runCycles(5);
        QCOMPARE(m_backend.ofPgn(130964).size(), size_t(5));
        runCycles(800);
        QCOMPARE(DOBHLDCount(), 0u);
    }

    void singleFramesAreReleasedWhateverTheCallbackGives() {
        s_received.result = 0;
        feed(makeFrame(61184, 40, 19, {9, 9, 9, 9, 9, 9, 9, 9}));
        feed(makeFrame(61184, 40, 19, {1, 2, 3}));
        QCOMPARE(s_received.messages.size(), size_t(2));
        QCOMPARE(s_received.messages[1], (std::vector<uint8_t>{1, 2, 3}));
        // The block that held the first message shows no stale bytes behind the short one.
        QCOMPARE(s_received.blocks[1], (std::vector<uint8_t>{1, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
        QCOMPARE(DOBHLDCount(), 0u);
        QCOMPARE(GetNumberOfUsedEntries(POOL_SINGLE), 0u);
    }

    void framesForOtherNodesAreDroppedOnceClaimed() {
        feed(makeFrame(61184, 40, 20, {1}));
        QCOMPARE(s_received.messages.size(), size_t(0));
        feed(makeFrame(61184, 40, 19, {2}));
        feed(makeFrame(61184, 40, 255, {3}));
        QCOMPARE(s_received.messages.size(), size_t(2));
    }

    void tablesFollowTheirLimitsAndEndRows() {
        static const PGNDesc ended[] = {{130000, 6, PGN_SINGLE_FRAME, PGN_TX, 10},
                                        {PGN_TABLE_END, 0, 0, 0, 0},
                                        {130001, 6, PGN_SINGLE_FRAME, PGN_TX, 10}};
        static const PGNDesc both[] = {{130002, 6, PGN_FAST_PACKET, PGN_TX, 10},
                                       {130002, 6, PGN_MULTI_PACKET, PGN_TX, 10}};
        QCOMPARE(VN2KLibInstallPGNTable(kPort, ended, 3), VNCR_OK);
        QVERIFY(PGNDMGetDescriptor(kPort, 130000));
        QVERIFY(!PGNDMGetDescriptor(kPort, 130001));
        QCOMPARE(VN2KLibInstallPGNTable(kPort, both, 2), VNCR_OK);
        QVERIFY(PGNDMGetDescriptor(kPort, 130002) != PGNDMGetDescriptorMultiPkt(kPort, 130002));
        static const PGNDesc empty[] = {{PGN_TABLE_END, 0, 0, 0, 0}};
        int installed = PGNDMGetInstalledPGNTableNumber(kPort);
        int result = VNCR_OK;
        while (result == VNCR_OK && installed < 40)
            if ((result = VN2KLibInstallPGNTable(kPort, empty, 1)) == VNCR_OK)
                ++installed;
        QCOMPARE(result, VNCR_TABLE_FULL);
        QCOMPARE(int(PGNDMGetInstalledPGNTableNumber(kPort)), installed);
        QCOMPARE(installed, int(GetMaxDescTables()));
    }

    void sendsAreRefusedOutsideTheirStateOrTable() {
        const uint8_t data[8] = {};
        QCOMPARE(VN2KLibSendPGN(kPort, 255, 99999, data, 8, nullptr), VNCR_REFUSED);
        VN2KLibStop();
        QCOMPARE(VN2KLibSendPGN(kPort, 255, 65412, data, 8, nullptr), VNCR_REFUSED);
        m_backend.sent.clear();
        runCycles(50);
        QVERIFY(m_backend.sent.empty());
    }

    void failedTransmissionIsReported() {
        const uint8_t data[8] = {};
        m_backend.failTransmit = true;
        QCOMPARE(VN2KLibSendPGN(kPort, 255, 65412, data, 8, nullptr), VNCR_TX_FAILED);
        m_backend.failTransmit = false;
        _PUBLICDOB* out = reinterpret_cast<_PUBLICDOB*>(1);
        QCOMPARE(VN2KLibSendPGN(kPort, 255, 65412, data, 8, &out), VNCR_OK);
        QVERIFY(!out); // released at once: no pointer handed back
    }

private:
    RecordingBackend m_backend;
};

QTEST_GUILESS_MAIN(tst_N2KFrames)
#include "tst_N2KFrames.moc"
