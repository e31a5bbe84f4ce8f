// Address claim, ISO requests and group functions of the NMEA 2000 stack, in-process with a recording
// back end and the test's clock.

#include "N2KHarness.h"
#include "VN2KDispatch.h"
#include "VN2KDob.h"
#include "VN2KGroupFunction.h"

#include <QtTest>

using namespace n2ktest;

namespace {

constexpr uint32_t PGN_ACK = 59392, PGN_REQUEST = 59904, PGN_CLAIM = 60928, PGN_GF = 126208,
                   PGN_LIST = 126464, PGN_HEARTBEAT = 126993, PGN_PRODUCT = 126996, PGN_CONFIG = 126998;
// Source address of the simulated requests. It differs from the stack's own 19, so the tests can
// tell an answer sent to the requester from one sent to everybody.
constexpr uint8_t kPeer = 40;

// The stack takes plain function pointers as callbacks, so what they record lives in file-scope
// variables. init() resets them before each test.
std::vector<NETDEVICE> s_claims;
int recordClaim(uint32_t, NETDEVICE* device) {
    // The record is copied, so a test can look at it after the callback has returned.
    s_claims.push_back(*device);
    return 0;
}

int s_requestResult = 0;
int s_requests = 0;
// The return value is what the test row chose: -1 refuses the request, which the stack turns into
// a NAK if the request was addressed to it alone.
int answerRequest(uint32_t, unsigned int) {
    ++s_requests;
    return s_requestResult;
}

int s_heartbeatRequests = 0;
void onHeartbeatRequest(_PUBLICDOB*, unsigned int) {
    ++s_heartbeatRequests;
}

int s_commands = 0;
int s_sendInCallback = -1;
// Sends from inside the callback and keeps the result, so that a test can see whether the
// application's own reply gets past the hold that an addressed command sets up. The initial -1
// means that no send was tried.
void onCommand(_PUBLICDOB*, unsigned int) {
    ++s_commands;
    const uint8_t data[8] = {};
    s_sendInCallback = VN2KLibSendPGN(kPort, 255, 65414, data, 8, nullptr);
}

// A 126208 request: function 0, PGN, interval, offset, then pairs.
std::vector<uint8_t> gfRequest(uint32_t pgn, const std::vector<uint8_t>& pairs = {}, uint8_t count = 0,
                               uint32_t interval = 0xFFFFFFFF) {
    std::vector<uint8_t> m{0};
    for (uint8_t b : pgnBytes(pgn))
        m.push_back(b);
    // The interval goes out low byte first: 1000 becomes E8 03 00 00. The default of all ones is
    // the value for a request that asks for no change of interval.
    for (int i = 0; i < 4; ++i)
        m.push_back(static_cast<uint8_t>(interval >> (8 * i)));
    m.push_back(0xFF);
    m.push_back(0xFF);
    // The count is passed apart from the pairs and is not checked against them. This lets a row
    // announce more than it carries, as "truncated pair" does.
    m.push_back(count);
    m.insert(m.end(), pairs.begin(), pairs.end());
    return m;
}

// Builds a 126208 command: function 1, the PGN, the byte 0xF8, the number of pairs and the pairs.
// Unlike a request it has no interval or offset.
std::vector<uint8_t> gfCommand(uint32_t pgn, const std::vector<uint8_t>& pairs, uint8_t count) {
    std::vector<uint8_t> m{1};
    for (uint8_t b : pgnBytes(pgn))
        m.push_back(b);
    m.push_back(0xF8);
    m.push_back(count);
    m.insert(m.end(), pairs.begin(), pairs.end());
    return m;
}

// Reassembles the fast packets of `pgn` the stack sent.
std::vector<std::vector<uint8_t>> fastMessages(const RecordingBackend& backend, uint32_t pgn) {
    std::vector<std::vector<uint8_t>> messages;
    size_t expected = 0;
    for (const SentFrame& f : backend.ofPgn(pgn)) {
        // The low five bits of the first byte count the frames of a message and the upper three
        // tell messages apart. Count 0 opens a new message: its second byte is the total length
        // and six payload bytes follow. Later frames carry seven.
        if ((f.data[0] & 0x1F) == 0) {
            messages.emplace_back(f.data.begin() + 2, f.data.end());
            expected = f.data[1];
        } else if (!messages.empty()) {
            // A later frame is added to the newest message without comparing the sequence bits, so
            // two messages of one PGN must not be interleaved. A later frame with no message open
            // is dropped.
            messages.back().insert(messages.back().end(), f.data.begin() + 1, f.data.end());
        }
        // The last frame may be padded, so the message is cut to its announced length. Product
        // information of 134 bytes takes 6 + 19 * 7 = 139 bytes on the bus, and the last five are
        // removed.
        if (!messages.empty() && messages.back().size() >= expected)
            messages.back().resize(expected);
    }
    return messages;
}

} // namespace

// Each test calls startStack with the recording back end, feeds frames as if a peer had sent them,
// moves the clock with runCycles and then inspects the recorded frames. Time passes only when a
// test moves it, so limits can be checked to within a few milliseconds.
class tst_N2KProtocol : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_backend = RecordingBackend();
        s_claims.clear();
        s_requests = s_commands = s_heartbeatRequests = 0;
        s_requestResult = 0;
        s_sendInCallback = -1;
    }
    // The stack is process-wide and still uses m_backend after the last test, so it is shut down
    // before that member is destroyed.
    void cleanupTestCase() { VN2KLibDeinit(); }

    void claimGoesOnlineAfterSettleTime() {
        // With false, startStack returns while the claim is still settling; with true it returns
        // once the port is online.
        startStack(m_backend, 19, false);
        const auto claims = m_backend.ofPgn(PGN_CLAIM);
        QCOMPARE(claims.size(), size_t(1));
        QCOMPARE(int(claims[0].source), 19);
        const DEVNAME own = makeName(192, 999);
        QCOMPARE(claims[0].data, std::vector<uint8_t>(own.bytes, own.bytes + 8));
        VN2KLibAddrClaimReceiveCallback(recordClaim);
        // 490 ms and then 15 ms more bracket the 500 ms settle time: still configuring at 490,
        // online by 505.
        runCycles(490);
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_CONFIGURING);
        runCycles(15);
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_ONLINE);
        // Going online reports the stack's own claim through the same callback that reports other
        // devices.
        QCOMPARE(s_claims.size(), size_t(1));
        QCOMPARE(int(s_claims[0].address), 19);
    }

    void contentionIsSettledByName_data() {
        QTest::addColumn<uint32_t>("theirUnique");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::newRow("ours smaller keeps the address") << 500u << 19 << 19;
        QTest::newRow("ours larger moves on") << 100u << 19 << 20;
        // 251 is the last address a node may claim for itself, so the search goes on at 0.
        QTest::newRow("251 wraps to 0") << 100u << 251 << 0;
    }
    void contentionIsSettledByName() {
        QFETCH(uint32_t, theirUnique);
        QFETCH(int, start);
        QFETCH(int, expected);
        startStack(m_backend, static_cast<uint8_t>(start), true);
        m_backend.sent.clear();
        const DEVNAME theirs = makeName(theirUnique, 999);
        feed(makeFrame(PGN_CLAIM, static_cast<uint8_t>(start), 255,
                       std::vector<uint8_t>(theirs.bytes, theirs.bytes + 8)));
        // A rival claim for our address takes the port out of the online state even when our NAME
        // wins, because the address has to be claimed anew and settled again.
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_CONFIGURING);
        // The renewed claim is due after 100 ms: none at 95, exactly one by 105. The 500 ms settle
        // time counts from that claim, so at 595 ms the port is still configuring and at 610 ms it
        // is online.
        runCycles(95);
        QVERIFY(m_backend.ofPgn(PGN_CLAIM).empty()); // the renewed claim waits 100 ms, the stack does not
        runCycles(10);
        const auto claims = m_backend.ofPgn(PGN_CLAIM);
        QCOMPARE(claims.size(), size_t(1));
        QCOMPARE(int(claims[0].source), expected);
        runCycles(490);
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_CONFIGURING);
        runCycles(15);
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_ONLINE);
        QCOMPARE(int(VN2KLibGetMyAddress(kPort)), expected);
    }

    void exhaustedAddressesEndWithNullAddress() {
        startStack(m_backend, 19, true);
        // Unique number 1 is below our 192 with the rest of the NAME built alike, so this rival
        // wins every contest.
        const DEVNAME winner = makeName(1, 999);
        // There are 252 addresses from 0 to 251, so this many losses are enough to use them up.
        // The loop stops earlier once the address becomes 254.
        for (int i = 0; i < 252 && VN2KLibGetMyAddress(kPort) != 254; ++i) {
            const uint8_t address = VN2KLibGetMyAddress(kPort);
            feed(makeFrame(PGN_CLAIM, address, 255, std::vector<uint8_t>(winner.bytes, winner.bytes + 8)));
            // 105 ms gets past the 100 ms back-off, so the next address has been claimed before it
            // is contested. The settle time need not run out for that.
            runCycles(105);
        }
        QCOMPARE(int(VN2KLibGetMyAddress(kPort)), 254);
        // Twice the settle time passes, yet a node without an address must not go online.
        runCycles(1000);
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_CONFIGURING);
        QCOMPARE(int(m_backend.ofPgn(PGN_CLAIM).back().source), 254); // cannot-claim announcement
    }

    void otherClaimsAreReportedAndOwnEchoIgnored() {
        startStack(m_backend, 19, true);
        VN2KLibAddrClaimReceiveCallback(recordClaim);
        s_claims.clear();
        const DEVNAME own = makeName(192, 999);
        // The same address with the same NAME is our own frame coming back: no contention and no
        // report. The next claim uses a different address, so it is reported but leaves us online.
        feed(makeFrame(PGN_CLAIM, 19, 255, std::vector<uint8_t>(own.bytes, own.bytes + 8)));
        const DEVNAME other = makeName(7, 321);
        feed(makeFrame(PGN_CLAIM, 33, 255, std::vector<uint8_t>(other.bytes, other.bytes + 8)));
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_ONLINE);
        QCOMPARE(s_claims.size(), size_t(1));
        QCOMPARE(int(s_claims[0].address), 33);
        QCOMPARE(NETNameValue(s_claims[0].name), NETNameValue(other));
    }

    void stoppedPortStaysOfflineAndRestartClaimsAfresh() {
        startStack(m_backend, 19, true);
        VN2KLibStop();
        m_backend.sent.clear();
        const DEVNAME winner = makeName(1, 999);
        // This claim would beat ours if the port were running. Stopped, the port must neither
        // answer it nor go online, however much time passes.
        feed(makeFrame(PGN_CLAIM, 19, 255, std::vector<uint8_t>(winner.bytes, winner.bytes + 8)));
        runCycles(1000);
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_OFFLINE);
        QVERIFY(m_backend.sent.empty());
        VN2KLibStart();
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_CONFIGURING);
        // Only 10 ms after the restart the port must still be configuring: time that passed before
        // the stop or during it does not count towards the new claim.
        runCycles(10);
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_CONFIGURING); // a fresh claim time
        runCycles(500);
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_ONLINE);
    }

    void initialisationAndControllerStates() {
        startStack(m_backend, 19, true);
        _INPUT_PARAMS_T other{1, 1, 1, 1, 1, 1};
        _PORTS_CONFIG_T port0{0, 125000, 0, 0};
        VN2KLibInit(&other, &port0, 1); // a second initialisation keeps the first configuration
        QCOMPARE(VN2KLibGetPortMode(kPort), 10u);
        QCOMPARE(VN2KLibGetPortMode(0), uint32_t(VNCR_NOT_CONFIGURED));
        QCOMPARE(VN2KLibPoolCount(0), 1380u);
        // A controller that does not come up leaves the port offline and silent.
        VN2KLibStop();
        m_backend.status = VN2K_CAN_STOPPED;
        m_backend.sent.clear();
        // The start itself reports the controller's state. 600 ms is more than the settle time, so
        // a port that had claimed in spite of it would be online by then.
        QCOMPARE(VN2KLibStart(), VNCR_BUS_OFF);
        runCycles(600);
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_OFFLINE);
        QVERIFY(m_backend.sent.empty());
        // Error-passive still transmits: the port claims and goes online.
        m_backend.status = VN2K_CAN_ERROR_PASSIVE;
        // VNCR_BUS_ERROR is a warning here, not a failure: the return value is not VNCR_OK, but
        // the port runs.
        QCOMPARE(VN2KLibStart(), VNCR_BUS_ERROR);
        runCycles(510);
        QCOMPARE(VN2KLibGetState(kPort), VNSTATE_ONLINE);
    }

    // An answerPgn of 0 stands for silence. A refusal goes back only to a requester that addressed
    // this node; a global request that cannot be met stays unanswered, or every node on the bus
    // would send a NAK.
    void isoRequestsAreAnsweredOrRefused_data() {
        QTest::addColumn<uint32_t>("pgn");
        QTest::addColumn<int>("destination");
        QTest::addColumn<int>("callbackResult");
        QTest::addColumn<uint32_t>("answerPgn");
        QTest::newRow("addressed, unknown PGN: NAK") << 65000u << 19 << 0 << PGN_ACK;
        QTest::newRow("global, unknown PGN: silence") << 65000u << 255 << 0 << 0u;
        QTest::newRow("addressed, callback refuses: NAK") << 65414u << 19 << -1 << PGN_ACK;
        QTest::newRow("global, callback refuses: silence") << 65414u << 255 << -1 << 0u;
        QTest::newRow("product information") << PGN_PRODUCT << 255 << 0 << PGN_PRODUCT;
        QTest::newRow("address claim") << PGN_CLAIM << 255 << 0 << PGN_CLAIM;
        QTest::newRow("configuration information") << PGN_CONFIG << 19 << 0 << PGN_CONFIG;
        QTest::newRow("PGN lists, addressed: to the requester") << PGN_LIST << 19 << 0 << PGN_LIST;
        QTest::newRow("PGN lists, global: to everybody") << PGN_LIST << 255 << 0 << PGN_LIST;
    }
    void isoRequestsAreAnsweredOrRefused() {
        QFETCH(uint32_t, pgn);
        QFETCH(int, destination);
        QFETCH(int, callbackResult);
        QFETCH(uint32_t, answerPgn);
        startStack(m_backend, 19, true);
        VN2KSetPGNRequestReceivedCallaback(kPort, 65414, answerRequest, 0);
        s_requestResult = callbackResult;
        m_backend.sent.clear();
        feed(makeFrame(PGN_REQUEST, kPeer, static_cast<uint8_t>(destination), pgnBytes(pgn)));
        runCycles(10);
        if (answerPgn == 0) {
            // Nothing at all may have been sent, not merely no NAK.
            QVERIFY(m_backend.sent.empty());
            return;
        }
        QVERIFY(!m_backend.ofPgn(answerPgn).empty());
        if (answerPgn == PGN_ACK) {
            const auto nak = m_backend.ofPgn(PGN_ACK)[0];
            QCOMPARE(int(nak.destination), int(kPeer));
            // A NAK is control byte 1, four bytes 0xFF and the refused PGN, low byte first. For
            // 65000, which is 0xFDE8, the last three are E8 FD 00.
            QCOMPARE(nak.data, (std::vector<uint8_t>{1, 0xFF, 0xFF, 0xFF, 0xFF, uint8_t(pgn),
                                                     uint8_t(pgn >> 8), uint8_t(pgn >> 16)}));
        }
        if (answerPgn == PGN_LIST) {
            // Both lists, the transmitted one first.
            const auto lists = fastMessages(m_backend, PGN_LIST);
            QCOMPARE(lists.size(), size_t(2));
            QCOMPARE(int(lists[0][0]), 0);
            QCOMPARE(int(lists[1][0]), 1);
            // The lists go where the request went: to everybody after a global request, otherwise
            // only to the peer.
            for (const SentFrame& f : m_backend.ofPgn(PGN_LIST))
                QCOMPARE(int(f.destination), destination == 255 ? 255 : int(kPeer));
        }
        if (answerPgn == PGN_PRODUCT) {
            const auto messages = fastMessages(m_backend, PGN_PRODUCT);
            QCOMPARE(messages.size(), size_t(1));
            QCOMPARE(messages[0].size(), size_t(134));
            QCOMPARE(int(messages[0][0] | messages[0][1] << 8), 2100);
            // The text starts behind two 16-bit numbers. QByteArray reads up to the first zero
            // byte, so the comparison also requires the text to be terminated within the message.
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(messages[0].data() + 4)),
                     QByteArray("QXM1-0192-1234"));
        }
    }

    // Each text is a length byte, the byte 01 and the characters, and the length counts the two
    // leading bytes as well. An empty text is 02 01, "BC" is 04 01 42 43, and 70 characters give
    // 72, or 0x48.
    void configurationInformationIsThreeTexts_data() {
        QTest::addColumn<QByteArray>("description1");
        QTest::addColumn<QByteArray>("description2");
        QTest::addColumn<QByteArray>("manufacturer");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("nothing set: three empty texts")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray::fromHex("020102010201");
        QTest::newRow("manufacturer information only") << QByteArray() << QByteArray() << QByteArray("Gyro")
                                                       << QByteArray::fromHex("0201020106014779726f");
        QTest::newRow("all three") << QByteArray("A") << QByteArray("BC") << QByteArray("D")
                                   << QByteArray::fromHex("030141040142430301"
                                                          "44");
        QTest::newRow("texts end at 70 characters")
            << QByteArray(80, 'x') << QByteArray() << QByteArray()
            << QByteArray::fromHex("4801") + QByteArray(70, 'x') + QByteArray::fromHex("02010201");
    }
    void configurationInformationIsThreeTexts() {
        QFETCH(QByteArray, description1);
        QFETCH(QByteArray, description2);
        QFETCH(QByteArray, manufacturer);
        QFETCH(QByteArray, payload);
        startStack(m_backend, 19, true);
        // With all three texts empty the setter is not called, so that row checks the answer of a
        // stack that was never given any information.
        if (!description1.isEmpty() || !description2.isEmpty() || !manufacturer.isEmpty()) {
            VNLIB_CONFIG_INFO info{};
            std::strncpy(info.installationDescription1, description1.constData(), CONFIG_INFO_TEXT_MAX);
            std::strncpy(info.installationDescription2, description2.constData(), CONFIG_INFO_TEXT_MAX);
            std::strncpy(info.manufacturerInformation, manufacturer.constData(), CONFIG_INFO_TEXT_MAX);
            VN2KLibSetAppConfigInfo(kPort, &info);
        }
        m_backend.sent.clear();
        feed(makeFrame(PGN_REQUEST, kPeer, 19, pgnBytes(PGN_CONFIG)));
        // The longest payload here is 72 + 2 + 2 = 76 bytes, which takes 6 + 10 * 7, or eleven
        // frames. The cycles must be enough to send them all.
        runCycles(30);
        const auto messages = fastMessages(m_backend, PGN_CONFIG);
        QCOMPARE(messages.size(), size_t(1));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(messages[0].data()), int(messages[0].size())),
                 payload);
    }

    void pgnListIsAnsweredToTheRequester() {
        startStack(m_backend, 19, true);
        m_backend.sent.clear();
        // The pair sets field 1 to 0, which selects the transmitted list. One list comes back,
        // where an ISO request for the same PGN brings both.
        feed(fastPacket(PGN_GF, kPeer, 19, gfRequest(PGN_LIST, {1, 0}, 1)));
        runCycles(10);
        const auto lists = fastMessages(m_backend, PGN_LIST);
        QCOMPARE(lists.size(), size_t(1));
        QCOMPARE(int(m_backend.ofPgn(PGN_LIST)[0].destination), int(kPeer));
        const auto& list = lists[0];
        QCOMPARE(int(list[0]), 0);
        // After the leading selector byte each PGN takes three bytes, low byte first.
        QCOMPARE((list.size() - 1) % 3, size_t(0));
        std::vector<uint32_t> pgns;
        for (size_t i = 1; i + 2 < list.size(); i += 3)
            pgns.push_back(list[i] | list[i + 1] << 8 | uint32_t(list[i + 2]) << 16);
        for (uint32_t expected :
             {65412u, 130964u, 65414u, 59392u, 59904u, 60928u, 126996u, 126993u, 60416u, 60160u})
            QVERIFY2(std::count(pgns.begin(), pgns.end(), expected) == 1,
                     qPrintable(QString::number(expected)));
        // QCOMPARE wants both operands of one type, and std::count returns the iterator's signed
        // difference type, hence the L.
        QCOMPARE(std::count(pgns.begin(), pgns.end(), 126464u), 2L);
        QCOMPARE(std::count(pgns.begin(), pgns.end(), 126208u), 2L);
        QCOMPARE(std::count(pgns.begin(), pgns.end(), 61184u), 0L);
    }

    void heartbeatRequestIsAnsweredWithTheNextHeartbeat_data() {
        QTest::addColumn<int>("sequence");
        QTest::addColumn<std::vector<uint8_t>>("frame");
        // The stack's own heartbeat: 6 s in milliseconds (0x1770), the counter, both CAN states 3 and
        // equipment status 0 (online) with the reserved bits set.
        QTest::newRow("counter 1") << 1 << std::vector<uint8_t>{0x70, 0x17, 1, 0xCF, 0xFF, 0xFF, 0xFF, 0xFF};
        QTest::newRow("counter 250") << 250
                                     << std::vector<uint8_t>{0x70, 0x17, 250, 0xCF, 0xFF, 0xFF, 0xFF, 0xFF};
        QTest::newRow("counter 251, the last")
            << 251 << std::vector<uint8_t>{0x70, 0x17, 251, 0xCF, 0xFF, 0xFF, 0xFF, 0xFF};
        QTest::newRow("counter 0 after 251")
            << 0 << std::vector<uint8_t>{0x70, 0x17, 0, 0xCF, 0xFF, 0xFF, 0xFF, 0xFF};
    }
    void heartbeatRequestIsAnsweredWithTheNextHeartbeat() {
        QFETCH(int, sequence);
        QFETCH(std::vector<uint8_t>, frame);
        startStack(m_backend, 19, true);
        m_backend.sent.clear();
        // The counter lives as long as the process: requests go on until the row's counter is answered
        // after at least one other, each answer carrying the number after the last.
        std::vector<SentFrame> beats;
        // The counter has 252 values, 0 to 251, so at most 2 * 252 + 1 requests are allowed for
        // reaching the wanted one from any starting point. At least two are sent, so that a step
        // from one number to the next is always checked.
        for (int i = 0; i < 2 * 252 + 1 && (beats.size() < 2 || beats.back().data[2] != sequence); ++i) {
            // The upper three bits number the fast packets from 0 to 7 in turn, so that a request
            // is not taken for a repeat of the one before. The fourth, i = 3, uses 0x60.
            feed(fastPacket(PGN_GF, kPeer, 19, gfRequest(PGN_HEARTBEAT), uint8_t((i & 7) << 5)));
            beats = m_backend.ofPgn(PGN_HEARTBEAT);
            // No cycle runs between the request and this check: the heartbeat is sent while the
            // request is being processed, exactly one for each.
            QCOMPARE(beats.size(), size_t(i + 1));
            if (i > 0)
                QCOMPARE(int(beats.back().data[2]), (beats[size_t(i) - 1].data[2] + 1) % 252);
        }
        QCOMPARE(beats.back().data, frame);
    }

    void heartbeatRequestGoesToTheApplicationsHeartbeat() {
        startStack(m_backend, 19, true);
        VN2KSetNMEA2KRequestCallback(kPort, PGN_HEARTBEAT, onHeartbeatRequest, 0);
        // The application's last heartbeat is what request pairs are compared with.
        NMEA2KSetApplicationHeartbeat(kPort, 2000, 42);
        m_backend.sent.clear();
        // Field 2 is the sequence counter. 42 matches the value just set, so the callback is
        // called and the stack sends no heartbeat of its own.
        feed(fastPacket(PGN_GF, kPeer, 19, gfRequest(PGN_HEARTBEAT, {2, 42}, 1)));
        QCOMPARE(s_heartbeatRequests, 1);
        QVERIFY(m_backend.ofPgn(PGN_HEARTBEAT).empty());
        // An application heartbeat request is not an application PGN: nothing is held back after it.
        const uint8_t data[8] = {};
        QCOMPARE(VN2KLibSendPGN(kPort, 255, 65414, data, 8, nullptr), VNCR_OK);
        // 41 does not match, so the request is refused and the callback is not called again. The
        // new sequence bits, 0x20, mark it as a second message.
        feed(fastPacket(PGN_GF, kPeer, 19, gfRequest(PGN_HEARTBEAT, {2, 41}, 1), 0x20));
        runCycles(10);
        QCOMPARE(s_heartbeatRequests, 1);
        QCOMPARE(fastMessages(m_backend, PGN_GF).size(), size_t(1)); // acknowledgement: the sequence differs
    }

    // An acknowledgement is function 2, the PGN, an error byte, the number of pairs and one error
    // code per pair, two to a byte with the first in the low half. In the error byte the low half
    // concerns the PGN and the high half the interval, so a refused interval gives 0x20 and an
    // unknown PGN 0x01.
    void groupFunctionRequestsAreAcknowledged_data() {
        QTest::addColumn<std::vector<uint8_t>>("message");
        QTest::addColumn<int>("destination");
        QTest::addColumn<std::vector<uint8_t>>("ack");
        const uint8_t f = 0xFF;
        QTest::newRow("heartbeat with interval") << gfRequest(PGN_HEARTBEAT, {}, 0, 1000) << 19
                                                 << std::vector<uint8_t>{2, 0x11, 0xF0, 0x01, 0x20, 0};
        QTest::newRow("unknown PGN") << gfRequest(65000) << 19
                                     << std::vector<uint8_t>{2, 0xE8, 0xFD, 0x00, 0x01, 0};
        QTest::newRow("unknown PGN, global: silence") << gfRequest(65000) << 255 << std::vector<uint8_t>{};
        QTest::newRow("application PGN without callback")
            << gfRequest(65412) << 19 << std::vector<uint8_t>{2, 0x84, 0xFF, 0x00, 0x02, 0};
        // The node's own value for field 5 is 180, as the matching request further down shows, so
        // 181 earns code 3.
        QTest::newRow("device function differs") << gfRequest(PGN_CLAIM, {5, 181}, 1) << 19
                                                 << std::vector<uint8_t>{2, 0x00, 0xEE, 0x00, 0x00, 1, 0x03};
        // Field 1 takes three bytes, here 1, 0, 0, and differs from 192: code 3. Field 7 matches:
        // code 0. Packed together they give 0x03.
        QTest::newRow("unique number differs, class matches")
            << gfRequest(PGN_CLAIM, {1, 1, 0, 0, 7, 40}, 2) << 19
            << std::vector<uint8_t>{2, 0x00, 0xEE, 0x00, 0x00, 2, 0x03};
        // The first pair is complete and matches, code 0. Field 1 needs three bytes but only one
        // is left, code 1. As the second code goes into the high half, the byte is 0x10.
        QTest::newRow("truncated pair") << gfRequest(PGN_CLAIM, {5, 180, 1, 192}, 2) << 19
                                        << std::vector<uint8_t>{2, 0x00, 0xEE, 0x00, 0x00, 2, 0x10};
        // Field 2 takes two bytes, low byte first, so the value asked for is 0x1000.
        QTest::newRow("product code differs") << gfRequest(PGN_PRODUCT, {2, 0x00, 0x10}, 1) << 19
                                              << std::vector<uint8_t>{2, 0x14, 0xF0, 0x01, 0x00, 1, 0x03};
        QTest::newRow("address claim command refused")
            << gfCommand(PGN_CLAIM, {5, 181}, 1) << 19
            << std::vector<uint8_t>{2, 0x00, 0xEE, 0x00, 0x00, 1, 0x05};
        QTest::newRow("list out of range") << gfRequest(PGN_LIST, {1, 3}, 1) << 19
                                           << std::vector<uint8_t>{2, 0x00, 0xEE, 0x01, 0x00, 1, 0x03};
        Q_UNUSED(f);
    }
    void groupFunctionRequestsAreAcknowledged() {
        QFETCH(std::vector<uint8_t>, message);
        QFETCH(int, destination);
        QFETCH(std::vector<uint8_t>, ack);
        startStack(m_backend, 19, true);
        m_backend.sent.clear();
        feed(fastPacket(PGN_GF, kPeer, static_cast<uint8_t>(destination), message));
        runCycles(10);
        const auto acks = fastMessages(m_backend, PGN_GF);
        if (ack.empty()) {
            QVERIFY(m_backend.sent.empty());
            return;
        }
        QCOMPARE(acks.size(), size_t(1));
        QCOMPARE(acks[0], ack);
        // A refused request must not be carried out as well: no claim may follow the
        // acknowledgement.
        QVERIFY(m_backend.ofPgn(PGN_CLAIM).empty());
    }

    void matchingRequestsAreCarriedOut_data() {
        QTest::addColumn<std::vector<uint8_t>>("message");
        QTest::addColumn<uint32_t>("answer");
        // Field number 3 and a text field of 32 bytes. The copy takes 14 characters and the
        // terminator; the 17 bytes behind them stay 0xFF, so the comparison must end at the
        // terminator.
        std::vector<uint8_t> modelId(33, 0xFF);
        modelId[0] = 3;
        std::memcpy(modelId.data() + 1, "QXM1-0192-1234", 15);
        // Four pairs with values of different widths: field 1 takes three bytes, fields 5, 6 and
        // 10 one each. A wrong width would shift every pair after it.
        std::vector<uint8_t> claimPairs{1, 192, 0, 0, 5, 180, 6, 0, 10, 1};
        QTest::newRow("claim with own NAME fields") << gfRequest(PGN_CLAIM, claimPairs, 4) << PGN_CLAIM;
        QTest::newRow("product information by model id") << gfRequest(PGN_PRODUCT, modelId, 1) << PGN_PRODUCT;
    }
    void matchingRequestsAreCarriedOut() {
        QFETCH(std::vector<uint8_t>, message);
        QFETCH(uint32_t, answer);
        startStack(m_backend, 19, true);
        m_backend.sent.clear();
        feed(fastPacket(PGN_GF, kPeer, 19, message));
        runCycles(10);
        const auto acks = fastMessages(m_backend, PGN_GF);
        // A matching request is answered by the PGN itself, so no acknowledgement is expected. If
        // one comes, its bytes are printed; acks[0] is read only when there is one.
        QVERIFY2(acks.empty(), acks.empty()
                                   ? ""
                                   : qPrintable(QByteArray(reinterpret_cast<const char*>(acks[0].data()),
                                                           int(acks[0].size()))
                                                    .toHex()));
        QVERIFY(!m_backend.ofPgn(answer).empty());
    }

    void acknowledgementPacksParameterErrors() {
        startStack(m_backend, 19, true);
        m_backend.sent.clear();
        // The codes 3, 0, 3 pack into two bytes: 3 low and 0 high, then 3 low with the unused high
        // half left 0.
        const uint8_t errors[3] = {3, 0, 3};
        NMEA2KSendACKMSG(kPort, 65412, kPeer, 0, 0, 3, errors, 3);
        runCycles(5);
        const auto acks = fastMessages(m_backend, PGN_GF);
        QCOMPARE(acks.size(), size_t(1));
        QCOMPARE(acks[0], (std::vector<uint8_t>{2, 0x84, 0xFF, 0x00, 0x00, 3, 0x03, 0x03}));
    }

    void holdSparesTheApplicationsReply() {
        startStack(m_backend, 19, true);
        VN2KSetNMEA2KCommandCallback(kPort, 65414, onCommand, 0);
        const uint8_t data[8] = {};
        feed(fastPacket(PGN_GF, kPeer, 255, gfCommand(65414, {}, 0)));
        QCOMPARE(s_commands, 1);
        QCOMPARE(VN2KLibSendPGN(kPort, 255, 65412, data, 8, nullptr), VNCR_OK); // global: no hold
        // Addressed to this node alone, the same command now starts a hold. New sequence bits keep
        // it apart from the global one before.
        feed(fastPacket(PGN_GF, kPeer, 19, gfCommand(65414, {}, 0), 0x20));
        QCOMPARE(s_commands, 2);
        QCOMPARE(s_sendInCallback, VNCR_OK);
        // The hold stops other application PGNs, while 65414, the one the command was about, still
        // goes out, both from inside the callback and after it.
        QCOMPARE(VN2KLibSendPGN(kPort, 255, 65412, data, 8, nullptr), VNCR_SEND_HELD);
        QCOMPARE(VN2KLibSendPGN(kPort, 255, 65414, data, 8, nullptr), VNCR_OK);
        // Only the clock moves and no cycle runs, so the send itself has to notice that the hold
        // has run out.
        clockMs() += 151;
        QCOMPARE(VN2KLibSendPGN(kPort, 255, 65412, data, 8, nullptr), VNCR_OK);
    }

private:
    // init() assigns a fresh back end to the same object, which drops recorded frames and any
    // controller status a test has set.
    RecordingBackend m_backend;
};

QTEST_GUILESS_MAIN(tst_N2KProtocol)
#include "tst_N2KProtocol.moc"
