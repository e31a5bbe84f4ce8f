// ISO transport protocol of the NMEA 2000 stack: receiving in connection mode and by BAM, and the
// sender and monitor steps that the stack's threads run, in-process with the test's clock.

#include "N2KHarness.h"
#include "VN2KDob.h"
#include "VN2KMultiPacket.h"
#include "VN2KPool.h"

#include <QtTest>

using namespace n2ktest;

namespace {

// Drives the ISO transport protocol in one thread: feed() hands the stack frames from a simulated
// peer, the tests call the sender and monitor steps by hand, and m_backend records the frames the
// stack sends. Messages received whole land in s_messages through record(), and the end of an
// outgoing transfer is added to s_done through onDone(). Both are shared by the tests, so init()
// clears them and starts the stack before a test runs. A transfer is checked from three sides: the
// frames on the bus, the entries used in POOL_MULTI, and the message or callback that comes out.
constexpr uint32_t PGN_DT = 60160, PGN_CM = 60416, PGN_GF = 126208, PGN_LIST = 126464;
// Address of the simulated peer. The stack itself is started with address 19, so a frame to 19 is
// addressed to it and one to 255 is a broadcast.
constexpr uint8_t kPeer = 40;

// Builds the eight bytes of a connection management frame. The PGN goes last, low byte first:
// 126208 is 0x1ED00 and becomes 00 ED 01. What b1 to b4 mean depends on the control byte: 16 (RTS)
// and 32 (BAM) carry the size in two bytes, low first, then the packet count; 17 (CTS) carries the
// number of packets granted and the first one wanted.
std::vector<uint8_t> cm(uint8_t control, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint32_t pgn) {
    return {control, b1, b2, b3, b4, uint8_t(pgn), uint8_t(pgn >> 8), uint8_t(pgn >> 16)};
}

// Cuts packet `number` out of a message. Numbers start at 1 and a packet holds seven bytes, so
// packet 3 of a 20-byte message starts at byte 14, carries the six bytes 14 to 19 and ends with
// one 0xFF as padding.
std::vector<uint8_t> dt(uint8_t number, const std::vector<uint8_t>& message) {
    std::vector<uint8_t> d{number};
    for (int i = 0; i < 7; ++i) {
        const size_t at = size_t(7 * (number - 1) + i);
        d.push_back(at < message.size() ? message[at] : 0xFF);
    }
    return d;
}

std::vector<std::vector<uint8_t>> s_messages;
// Copies the bytes out of the object, so the comparisons made later don't depend on how long the
// object lives.
int record(_PUBLICDOB* object, unsigned int) {
    s_messages.emplace_back(object->data, object->data + object->length);
    return 1;
}

// Sum of the user values handed to onDone(), not a count: with user value 7, one call gives 7 and
// a second would give 14, so both a wrong value and a repeated call show up.
int s_done = 0;
void onDone(unsigned int user) {
    s_done += int(user);
}

// Byte i has the value i (modulo 256), so a packet put in the wrong place changes the message and
// fails the comparison.
std::vector<uint8_t> payload(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(i);
    return v;
}

} // namespace

// The stack is reached through free functions and kPort rather than through an object of the test,
// so the tests share it and rely on init() for a known state.
class tst_N2KTransport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The backend is reset first,
    // so that a failTransmit left on by a test that stopped early can't disturb the start.
    void init() {
        m_backend = RecordingBackend();
        startStack(m_backend, 19, true);
        // Drops whatever was sent during the start, so the tests can count frames and index them
        // from 0.
        m_backend.sent.clear();
        s_messages.clear();
        s_done = 0;
    }
    // Runs while m_backend still exists, so the stack is shut down before the backend it was
    // started with is destroyed.
    void cleanupTestCase() { VN2KLibDeinit(); }

    void connectionModeIsReceivedPacketByPacket() {
        VN2KSetPGNReceiveCallback(kPort, PGN_GF, record, 0);
        const auto message = payload(20);
        // RTS for 20 bytes in 3 packets: two full packets carry 14 bytes and the third the
        // remaining 6.
        feed(makeFrame(PGN_CM, kPeer, 19, cm(16, 20, 0, 3, 0xFF, PGN_GF)));
        // The stack grants one packet at a time: this CTS asks for 1 packet starting at number 1,
        // and the ones after it move the start to 2 and 3.
        QCOMPARE(m_backend.sent.back().data, cm(17, 1, 1, 0xFF, 0xFF, PGN_GF));
        QCOMPARE(int(m_backend.sent.back().destination), int(kPeer));
        feed(makeFrame(PGN_DT, kPeer, 19, dt(1, message)));
        QCOMPARE(m_backend.sent.back().data, cm(17, 1, 2, 0xFF, 0xFF, PGN_GF));
        feed(makeFrame(PGN_DT, kPeer, 19, dt(2, message)));
        QCOMPARE(m_backend.sent.back().data, cm(17, 1, 3, 0xFF, 0xFF, PGN_GF));
        feed(makeFrame(PGN_DT, kPeer, 19, dt(3, message)));
        // After the last packet the answer is no further CTS but an end of message acknowledgement
        // (19), which repeats the size and packet count of the RTS.
        QCOMPARE(m_backend.sent.back().data, cm(19, 20, 0, 3, 0xFF, PGN_GF));
        QCOMPARE(s_messages.size(), size_t(1));
        // Equality with the 20-byte message also shows that the padding byte of packet 3 was cut
        // off, since three packets carry 21 bytes.
        QCOMPARE(s_messages[0], message);
        // The pool entry must be given back once the message is delivered, or repeated transfers
        // would use up the pool.
        QCOMPARE(GetNumberOfUsedEntries(POOL_MULTI), 0u);
    }

    void broadcastIsReceivedWithoutAnswers() {
        VN2KSetPGNReceiveCallback(kPort, PGN_GF, record, 0);
        const auto message = payload(30);
        // 30 bytes need 5 packets: four carry 28 bytes and the fifth carries 2 bytes and five
        // bytes of padding.
        feed(makeFrame(PGN_CM, kPeer, 255, cm(32, 30, 0, 5, 0xFF, PGN_GF)));
        for (uint8_t n = 1; n <= 5; ++n)
            feed(makeFrame(PGN_DT, kPeer, 255, dt(n, message)));
        // A broadcast has no single receiver to steer it, so neither CTS nor end of message
        // acknowledgement may appear.
        QVERIFY(m_backend.sent.empty());
        QCOMPARE(s_messages.size(), size_t(1));
        QCOMPARE(s_messages[0], message);
    }

    // An RTS that can't be accepted must be answered with an Abort. A refused BAM, and control
    // frames that match no transfer, must bring no answer at all.
    void refusalsAndSilences_data() {
        QTest::addColumn<std::vector<uint8_t>>("announcement");
        QTest::addColumn<int>("destination");
        QTest::addColumn<bool>("aborted");
        QTest::newRow("RTS without descriptor") << cm(16, 20, 0, 3, 0xFF, 65000) << 19 << true;
        // The size bytes 0x00, 0x08 make 0x0800, or 2048 bytes. The packet number is one byte, so
        // 255 packets of 7 bytes, 1785 in all, are the most a transfer can carry.
        QTest::newRow("RTS beyond 1785 bytes") << cm(16, 0x00, 0x08, 255, 0xFF, PGN_GF) << 19 << true;
        // 20 bytes need 3 packets, so an RTS announcing 2 contradicts itself.
        QTest::newRow("RTS with wrong packet count") << cm(16, 20, 0, 2, 0xFF, PGN_GF) << 19 << true;
        QTest::newRow("BAM without descriptor") << cm(32, 20, 0, 3, 0xFF, 65000) << 255 << false;
        QTest::newRow("Abort") << cm(255, 2, 0xFF, 0xFF, 0xFF, PGN_GF) << 19 << false;
        QTest::newRow("CTS for no transfer") << cm(17, 1, 1, 0xFF, 0xFF, PGN_LIST) << 19 << false;
        QTest::newRow("EOMA for no transfer") << cm(19, 20, 0, 3, 0xFF, PGN_LIST) << 19 << false;
    }
    void refusalsAndSilences() {
        QFETCH(std::vector<uint8_t>, announcement);
        QFETCH(int, destination);
        QFETCH(bool, aborted);
        feed(makeFrame(PGN_CM, kPeer, uint8_t(destination), announcement));
        if (!aborted) {
            QVERIFY(m_backend.sent.empty());
            return;
        }
        QCOMPARE(m_backend.sent.size(), size_t(1));
        // The PGN sits at offset 5 of the announcement, where cm() put it; the Abort must name the
        // same one so that the peer can tell which transfer is refused.
        const uint32_t pgn = PGNFromBytes(announcement.data() + 5);
        QCOMPARE(m_backend.sent[0].data, cm(255, 2, 0xFF, 0xFF, 0xFF, pgn));
        QCOMPARE(int(m_backend.sent[0].destination), int(kPeer));
    }

    void outOfOrderPacketDropsTheTransfer() {
        VN2KSetPGNReceiveCallback(kPort, PGN_GF, record, 0);
        const auto message = payload(20);
        feed(makeFrame(PGN_CM, kPeer, 19, cm(16, 20, 0, 3, 0xFF, PGN_GF)));
        feed(makeFrame(PGN_DT, kPeer, 19, dt(1, message)));
        // Removes the two CTS frames sent so far, so that the next check sees just the reaction to
        // the wrong packet.
        m_backend.sent.clear();
        // Packet 2 is due, but 3 arrives. The transfer is given up without an Abort and its pool
        // entry is freed at once, without waiting for the monitor.
        feed(makeFrame(PGN_DT, kPeer, 19, dt(3, message)));
        QVERIFY(m_backend.sent.empty());
        QCOMPARE(GetNumberOfUsedEntries(POOL_MULTI), 0u);
        // The missing packet comes too late: with the transfer gone it must neither revive it nor
        // deliver anything.
        feed(makeFrame(PGN_DT, kPeer, 19, dt(2, message)));
        QVERIFY(s_messages.empty());
    }

    void silentTransferIsDroppedByTheMonitor() {
        feed(makeFrame(PGN_CM, kPeer, 255, cm(32, 30, 0, 5, 0xFF, PGN_GF)));
        QCOMPARE(GetNumberOfUsedEntries(POOL_MULTI), 1u);
        // The limit lies between the two checks: after 1000 ms of silence the entry must still be
        // there, after 1100 ms it must be gone.
        clockMs() += 1000;
        MultiPacketMonitorStep();
        QCOMPARE(GetNumberOfUsedEntries(POOL_MULTI), 1u);
        clockMs() += 100;
        MultiPacketMonitorStep();
        QCOMPARE(GetNumberOfUsedEntries(POOL_MULTI), 0u);
        QVERIFY(m_backend.sent.empty()); // no Abort for a broadcast
    }

    void broadcastIsSentAndPadded() {
        const auto message = payload(10);
        QCOMPARE(VN2KLibSendPGNMultiPkt(kPort, 255, PGN_LIST, message.data(), 10, onDone, 5, 1), VNCR_OK);
        MP_SEND_CURSOR cursor;
        // Each of the three steps sends one frame. The first two return the gap to wait before the
        // next step; the third sends the last packet and returns -1 in the same call, so -1
        // doesn't mean that nothing was sent.
        QCOMPARE(MultiPacketBAMStep(kPort, &cursor), int(MP_PACKET_GAP_MS));
        QCOMPARE(MultiPacketBAMStep(kPort, &cursor), int(MP_PACKET_GAP_MS));
        QCOMPARE(MultiPacketBAMStep(kPort, &cursor), -1);
        QCOMPARE(m_backend.sent.size(), size_t(3));
        QCOMPARE(m_backend.sent[0].data, cm(32, 10, 0, 2, 0xFF, PGN_LIST));
        QCOMPARE(int(m_backend.sent[0].destination), 255);
        QCOMPARE(m_backend.sent[1].data, dt(1, message));
        // Written out by hand rather than with dt(), as a check on the padding: number 2, the
        // bytes 7 to 9 that are left, then four times 0xFF.
        QCOMPARE(m_backend.sent[2].data, (std::vector<uint8_t>{2, 7, 8, 9, 0xFF, 0xFF, 0xFF, 0xFF}));
        QCOMPARE(GetNumberOfUsedEntries(POOL_MULTI), 0u);
        // The pool entry is already free here, but the callback is checked only after a monitor
        // step has run.
        MultiPacketMonitorStep();
        QCOMPARE(s_done, 5);
    }

    void broadcastWithALostPacketEnds() {
        const auto message = payload(20);
        VN2KLibSendPGNMultiPkt(kPort, 255, PGN_LIST, message.data(), 20, onDone, 1, 1);
        MP_SEND_CURSOR cursor;
        MultiPacketBAMStep(kPort, &cursor);
        // The announcement has gone out, so it is the first data packet that fails. A broadcast
        // has no way to ask for a repeat, so the step ends the transfer with -1.
        m_backend.failTransmit = true;
        QCOMPARE(MultiPacketBAMStep(kPort, &cursor), -1);
        m_backend.failTransmit = false;
        QCOMPARE(GetNumberOfUsedEntries(POOL_MULTI), 0u);
        // A new cursor carries no progress from the lost transfer, so a transfer still queued
        // would be found and announced again.
        MP_SEND_CURSOR again;
        QCOMPARE(MultiPacketBAMStep(kPort, &again), -1); // nothing left to restart
        MultiPacketMonitorStep();
        QCOMPARE(s_done, 1); // the transfer is over, though not sent whole
    }

    void connectionModeIsSentAsGranted() {
        const auto message = payload(40); // 6 packets
        QCOMPARE(VN2KLibSendPGNMultiPkt(kPort, kPeer, PGN_LIST, message.data(), 40, onDone, 3, 0), VNCR_OK);
        MP_SEND_CURSOR cursor;
        // Sends the RTS and returns a positive value, meaning that the transfer goes on. The same
        // cursor is then passed to the later steps of this transfer.
        QVERIFY(MultiPacketCMDTStep(kPort, &cursor) > 0);
        QCOMPARE(m_backend.sent.size(), size_t(1));
        QCOMPARE(m_backend.sent[0].data, cm(16, 40, 0, 6, 0xFF, PGN_LIST));
        QCOMPARE(int(m_backend.sent[0].destination), int(kPeer));
        MultiPacketCMDTStep(kPort, &cursor);
        QCOMPARE(m_backend.sent.size(), size_t(1)); // nothing granted yet
        // The CTS is taken on the input path; the sender step sends what it granted.
        feed(makeFrame(PGN_CM, kPeer, 19, cm(17, 2, 3, 0xFF, 0xFF, PGN_LIST)));
        QCOMPARE(m_backend.sent.size(), size_t(1));
        // Two packets were granted but three steps are run: the third must send nothing, which
        // keeps the count at 3 frames (the RTS and packets 3 and 4).
        MultiPacketCMDTStep(kPort, &cursor);
        MultiPacketCMDTStep(kPort, &cursor);
        MultiPacketCMDTStep(kPort, &cursor);
        QCOMPARE(m_backend.sent.size(), size_t(3));
        QCOMPARE(m_backend.sent[1].data, dt(3, message));
        QCOMPARE(m_backend.sent[2].data, dt(4, message));
        // Checks the offset without relying on dt(): packet 3 starts at 7 * (3 - 1) = 14 and ends
        // at byte 20.
        QCOMPARE(std::vector<uint8_t>(m_backend.sent[1].data.begin() + 1, m_backend.sent[1].data.end()),
                 std::vector<uint8_t>(message.begin() + 14, message.begin() + 21));
        // Grants 9 packets from number 5, while the message has only 6. Packets 5 and 6 go out,
        // which brings the total from 3 to 5 frames.
        feed(makeFrame(PGN_CM, kPeer, 19, cm(17, 9, 5, 0xFF, 0xFF, PGN_LIST)));
        MultiPacketCMDTStep(kPort, &cursor);
        MultiPacketCMDTStep(kPort, &cursor);
        MultiPacketCMDTStep(kPort, &cursor);
        QCOMPARE(m_backend.sent.size(), size_t(5)); // only up to the last packet
        QCOMPARE(m_backend.sent[4].data, dt(6, message));
        feed(makeFrame(PGN_CM, kPeer, 19, cm(19, 40, 0, 6, 0xFF, PGN_LIST)));
        // The acknowledgement from the peer closes the transfer, and the step reports it with -1.
        QCOMPARE(MultiPacketCMDTStep(kPort, &cursor), -1);
        QCOMPARE(m_backend.sent.size(), size_t(5)); // no Abort, no EOMA from the sender
        MultiPacketMonitorStep();
        QCOMPARE(s_done, 3);
    }

    void connectionModeAnswersEachCts_data() {
        const auto message = payload(40); // 6 packets
        QTest::addColumn<std::vector<uint8_t>>("cts");
        QTest::addColumn<std::vector<std::vector<uint8_t>>>("answer");
        QTest::newRow("two packets from packet 3")
            << cm(17, 2, 3, 0xFF, 0xFF, PGN_LIST)
            << std::vector<std::vector<uint8_t>>{dt(3, message), dt(4, message)};
        QTest::newRow("more packets than are left")
            << cm(17, 9, 5, 0xFF, 0xFF, PGN_LIST)
            << std::vector<std::vector<uint8_t>>{dt(5, message), dt(6, message)};
        QTest::newRow("the last packet")
            << cm(17, 1, 6, 0xFF, 0xFF, PGN_LIST) << std::vector<std::vector<uint8_t>>{dt(6, message)};
        // A CTS for 0 packets asks the sender to wait, so the transfer stays open and silent.
        QTest::newRow("hold: no packets")
            << cm(17, 0, 3, 0xFF, 0xFF, PGN_LIST) << std::vector<std::vector<uint8_t>>{};
        // With 6 packets, a request for number 7 leaves nothing to send. The sender then answers
        // with the end of message frame.
        QTest::newRow("only past the last packet: end of message")
            << cm(17, 1, 7, 0xFF, 0xFF, PGN_LIST)
            << std::vector<std::vector<uint8_t>>{cm(19, 40, 0, 6, 0xFF, PGN_LIST)};
        // Packet numbers start at 1, so a grant starting at 0 must bring no packet and no end of
        // message.
        QTest::newRow("packet 0") << cm(17, 1, 0, 0xFF, 0xFF, PGN_LIST)
                                  << std::vector<std::vector<uint8_t>>{};
    }
    void connectionModeAnswersEachCts() {
        QFETCH(std::vector<uint8_t>, cts);
        QFETCH(std::vector<std::vector<uint8_t>>, answer);
        const auto message = payload(40);
        QCOMPARE(VN2KLibSendPGNMultiPkt(kPort, kPeer, PGN_LIST, message.data(), 40, onDone, 1, 0), VNCR_OK);
        MP_SEND_CURSOR cursor;
        MultiPacketCMDTStep(kPort, &cursor); // RTS
        m_backend.sent.clear();
        feed(makeFrame(PGN_CM, kPeer, 19, cts));
        // No row expects more than two frames, so four steps leave room for surplus ones to appear
        // and fail the count.
        for (int step = 0; step < 4; ++step)
            MultiPacketCMDTStep(kPort, &cursor);
        QCOMPARE(m_backend.sent.size(), answer.size());
        for (size_t i = 0; i < answer.size(); ++i) {
            QCOMPARE(m_backend.sent[i].data, answer[i]);
            QCOMPARE(int(m_backend.sent[i].destination), int(kPeer));
        }
    }

    // framesSent counts the announcement too: a 10-byte message gives 1 + 2 = 3 when sent whole. A
    // frame that failed to transmit isn't counted, so losing the second packet leaves 2 and losing
    // the announcement leaves 0.
    void outgoingTransferEndsWithItsCallback_data() {
        QTest::addColumn<bool>("bam");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("framesSent");
        QTest::newRow("broadcast sent") << true << "sent" << 3;
        QTest::newRow("broadcast with a packet lost") << true << "packet lost" << 2;
        QTest::newRow("broadcast not announced") << true << "announcement lost" << 0;
        QTest::newRow("connection mode, end of message") << false << "sent" << 3;
        // The granted second packet is not sent once the peer has aborted.
        QTest::newRow("connection mode, aborted by the peer") << false << "aborted" << 2;
        QTest::newRow("connection mode not announced") << false << "announcement lost" << 0;
        QTest::newRow("connection mode, peer silent") << false << "silent" << 1;
    }
    // Takes one transfer to the ending named by the row, then checks what they have in common: the
    // pool entry is freed and the callback has run exactly once.
    void outgoingTransferEndsWithItsCallback() {
        QFETCH(bool, bam);
        QFETCH(QString, ending);
        QFETCH(int, framesSent);
        const auto message = payload(10); // 2 packets
        const uint8_t destination = bam ? 255 : kPeer;
        QCOMPARE(
            VN2KLibSendPGNMultiPkt(kPort, destination, PGN_LIST, message.data(), 10, onDone, 7, bam ? 1 : 0),
            VNCR_OK);
        const auto step = [bam](MP_SEND_CURSOR* cursor) {
            return bam ? MultiPacketBAMStep(kPort, cursor) : MultiPacketCMDTStep(kPort, cursor);
        };
        const auto fromPeer = [](const std::vector<uint8_t>& d) { feed(makeFrame(PGN_CM, kPeer, 19, d)); };
        MP_SEND_CURSOR cursor;
        m_backend.failTransmit = ending == "announcement lost";
        const bool announced = step(&cursor) > 0;
        m_backend.failTransmit = false;
        QCOMPARE(announced, ending != "announcement lost");
        if (ending == "sent" && bam) {
            // The step that sends the last packet returns -1, so the loop ends with all frames
            // sent.
            while (step(&cursor) > 0) {
            }
        } else if (ending == "packet lost") {
            step(&cursor);
            m_backend.failTransmit = true;
            QCOMPARE(step(&cursor), -1);
            m_backend.failTransmit = false;
        } else if (ending == "sent" || ending == "aborted") {
            // Grants both packets at once. When the peer is to abort, only one step follows, so a
            // granted packet is still waiting when the Abort arrives.
            fromPeer(cm(17, 2, 1, 0xFF, 0xFF, PGN_LIST));
            step(&cursor);
            if (ending == "sent")
                step(&cursor);
            fromPeer(ending == "sent" ? cm(19, 10, 0, 2, 0xFF, PGN_LIST)
                                      : cm(255, 3, 0xFF, 0xFF, 0xFF, PGN_LIST));
            QCOMPARE(step(&cursor), -1);
        } else if (ending == "silent") {
            // The peer doesn't answer the RTS. One millisecond past the limit, the monitor step
            // below has to end the transfer.
            clockMs() += MP_STALE_MS + 1;
        }
        MultiPacketMonitorStep();
        QCOMPARE(int(m_backend.sent.size()), framesSent);
        QCOMPARE(GetNumberOfUsedEntries(POOL_MULTI), 0u);
        QCOMPARE(s_done, 7);
        MultiPacketMonitorStep();
        QCOMPARE(s_done, 7); // once
    }

    void pgnListRequestedInConnectionModeIsAnsweredInConnectionMode() {
        // 13 bytes, so two packets: 7 bytes and then 6 with one of padding. Bytes 1 to 3 are the
        // requested PGN, low byte first: 00 EE 01 is 126464, PGN_LIST.
        const std::vector<uint8_t> request{0, 0x00, 0xEE, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1, 0};
        feed(makeFrame(PGN_CM, kPeer, 19, cm(16, 13, 0, 2, 0xFF, PGN_GF)));
        feed(makeFrame(PGN_DT, kPeer, 19, dt(1, request)));
        feed(makeFrame(PGN_DT, kPeer, 19, dt(2, request)));
        // Drops the CTS and acknowledgement frames that belong to receiving the request, leaving
        // only the answer to look at.
        m_backend.sent.clear();
        MP_SEND_CURSOR cursor;
        MultiPacketCMDTStep(kPort, &cursor);
        QCOMPARE(m_backend.sent.size(), size_t(1));
        // Control byte 16 is an RTS: the list is offered to the asking peer in connection mode
        // rather than announced to all with a BAM (32).
        QCOMPARE(int(m_backend.sent[0].data[0]), 16);
        QCOMPARE(PGNFromBytes(m_backend.sent[0].data.data() + 5), PGN_LIST);
        QCOMPARE(int(m_backend.sent[0].destination), int(kPeer));
    }

private:
    // One object for the whole run: init() overwrites its contents in place, so it stays at the
    // same address while the stack uses it.
    RecordingBackend m_backend;
};

QTEST_GUILESS_MAIN(tst_N2KTransport)
#include "tst_N2KTransport.moc"
