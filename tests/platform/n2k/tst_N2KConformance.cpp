// What the stack sends, decoded by canboatjs (an independent NMEA 2000 decoder): the stack runs in an
// n2k-node process, the test is a peer at address 40 that requests and records.

#include "N2KNode.h"
#include "SandboxRoot.h"
#include "VirtualCanBus.h"
#include "Waits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QtTest>

#include <cstring>

namespace {

constexpr uint8_t kPeer = 40;
constexpr uint8_t kNode = 19;

struct Frame {
    uint32_t id;
    QByteArray data;
    uint32_t pgn() const {
        const uint32_t pf = (id >> 16) & 0xFF;
        return ((id >> 8) & 0x1FF00) | (pf >= 240 ? (id >> 8) & 0xFF : 0);
    }
    uint8_t source() const { return id & 0xFF; }
};

QByteArray pgnBytes(uint32_t pgn) {
    return QByteArray(1, char(pgn)) + char(pgn >> 8) + char(pgn >> 16);
}

// A 126208 request for `pgn` with no change of interval, then the given pairs.
QByteArray gfRequest(uint32_t pgn, const QByteArray& pairs = {}, char count = 0) {
    return QByteArray(1, 0) + pgnBytes(pgn) + QByteArray(6, char(0xFF)) + count + pairs;
}

} // namespace

class tst_N2KConformance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_peer.open("can1"));
        m_node = std::make_unique<N2KNode>(100, kNode);
        QVERIFY(!m_node->waitFor("ONLINE 19").isEmpty());

        request(65000);                                                                // NAK (59392)
        request(126996);                                                               // product information
        request(126998);                                                               // configuration
        request(126464, 2);                                                            // both PGN lists
        fastPacket(126208, kNode, gfRequest(126993));                                  // heartbeat
        fastPacket(126208, kNode, gfRequest(126464, QByteArray("\x01\x00", 2), 1), 1); // transmit list
        fastPacket(126208, kNode, gfRequest(65000), 2);               // acknowledgement: PGN not supported
        bam(126208, gfRequest(126464, QByteArray("\x01\x01", 2), 1)); // receive list, answered by BAM
        QVERIFY(waitUntil([this] { return bamMessage(126464).size() > 0; }, testsupport::ANSWER_WAIT_MS));
        decode();
    }

    void addressClaimCarriesTheName() {
        const QJsonObject f = fields(60928);
        QCOMPARE(f["uniqueNumber"].toInt(), 100);
        QCOMPARE(f["manufacturerCode"].toInt(), 999);
        QCOMPARE(f["deviceFunction"].toInt(), 180);
        QCOMPARE(f["deviceClass"].toInt(), 40);
        QCOMPARE(f["industryGroup"].toInt(), 4);
        QCOMPARE(f["arbitraryAddressCapable"].toInt(), 1);
    }

    void unknownRequestGetsNegativeAcknowledgement() {
        const QJsonObject m = message(59392);
        QCOMPARE(m["dst"].toInt(), int(kPeer));
        QCOMPARE(m["fields"].toObject()["control"].toInt(), 1);
        QCOMPARE(m["fields"].toObject()["pgn"].toInt(), 65000);
    }

    void productInformationDecodes() {
        const QJsonObject f = fields(126996);
        QCOMPARE(f["nmea2000Version"].toDouble(), 2.1);
        QCOMPARE(f["productCode"].toInt(), 4242);
        QCOMPARE(f["modelId"].toString(), QStringLiteral("QXNODE-100"));
        QCOMPARE(f["softwareVersionCode"].toString(), QStringLiteral("7.47.1"));
        QCOMPARE(f["modelVersion"].toString(), QStringLiteral("NODE"));
        QCOMPARE(f["modelSerialCode"].toString(), QStringLiteral("100"));
        QCOMPARE(f["certificationLevel"].toInt(), 2);
        QCOMPARE(f["loadEquivalency"].toInt(), 1);
    }

    void configurationInformationDecodes() {
        const QJsonObject m = message(126998);
        QVERIFY(!m.isEmpty());
        const QJsonObject f = m["fields"].toObject();
        QCOMPARE(f["manufacturerInformation"].toString(), QStringLiteral("HelmPanel n2k-node"));
        // Empty texts: the decoder reports no value for them.
        QVERIFY(!f.contains("installationDescription1"));
        QVERIFY(!f.contains("installationDescription2"));
    }

    void heartbeatDecodes() {
        const QJsonObject f = fields(126993);
        QCOMPARE(f["sequenceCounter"].toInt(), 0);
        QCOMPARE(f["equipmentStatus"].toInt(), 0);
        // The update rate counts milliseconds; the pinned decoder still reads hundredths, so the raw
        // field is read here: 6 s.
        QByteArray raw;
        for (const Frame& frame : m_frames)
            if (frame.source() == kNode && frame.pgn() == 126993)
                raw = frame.data;
        QCOMPARE(raw.size(), 8);
        QCOMPARE(uint8_t(raw[0]) | uint8_t(raw[1]) << 8, 6000);
    }

    void isoRequestForPgnListsGetsBothLists() {
        // Lists addressed to the peer: both from the ISO request, the transmit list once more from the
        // group-function request (which asks for the receive list by BAM, to everybody).
        QList<int> functionCodes;
        for (const QJsonObject& m : messages(126464))
            if (m["dst"].toInt() == kPeer)
                functionCodes << m["fields"].toObject()["functionCode"].toInt();
        std::sort(functionCodes.begin(), functionCodes.end());
        QCOMPARE(functionCodes, (QList<int>{0, 0, 1}));
    }

    void pgnListsDecode() {
        QList<int> transmitted;
        QList<int> received;
        for (const QJsonObject& m : messages(126464)) {
            const QJsonObject f = m["fields"].toObject();
            QList<int>& list = f["functionCode"].toInt() == 0 ? transmitted : received;
            for (const QJsonValue& entry : f["list"].toArray())
                list << entry.toObject()["pgn"].toInt();
        }
        for (int pgn : {60928, 59392, 59904, 126996, 126998, 126993, 126464, 126208, 65412, 130964})
            QVERIFY2(transmitted.contains(pgn), qPrintable(QString::number(pgn)));
        for (int pgn : {60928, 59904, 126208, 65412, 130964, 60416, 60160})
            QVERIFY2(received.contains(pgn), qPrintable(QString::number(pgn)));
        QVERIFY(!received.contains(126996));
    }

    void groupFunctionAcknowledgementDecodes() {
        const QJsonObject m = message(126208);
        QCOMPARE(m["dst"].toInt(), int(kPeer));
        const QJsonObject f = m["fields"].toObject();
        QCOMPARE(m["id"].toString(), QStringLiteral("nmeaAcknowledgeGroupFunction"));
        QCOMPARE(f["functionCode"].toString(), QStringLiteral("Acknowledge"));
        QCOMPARE(f["pgn"].toInt(), 65000);
        QCOMPARE(f["pgnErrorCode"].toInt(), 1);
        QCOMPARE(f["transmissionIntervalPriorityErrorCode"].toInt(), 0);
        QCOMPARE(f["numberOfParameters"].toInt(), 0);
    }

    void broadcastAnnouncementDecodes() {
        QJsonObject announce;
        for (const QJsonObject& m : messages(60416))
            if (m["fields"].toObject()["pgn"].toInt() == 126464)
                announce = m["fields"].toObject();
        QCOMPARE(announce["groupFunctionCode"].toString(), QStringLiteral("BAM"));
        const QByteArray list = bamMessage(126464);
        QCOMPARE(announce["messageSize"].toInt(), list.size());
        QCOMPARE(announce["packets"].toInt(), (list.size() + 6) / 7);
    }

    void cleanupTestCase() { m_node.reset(); }

private:
    template <typename Pred> bool waitUntil(Pred pred, int timeoutMs) {
        QElapsedTimer timer;
        timer.start();
        while (!pred()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            drain();
            QTest::qWait(5);
        }
        return true;
    }

    // Lets the node finish answering while the peer keeps reading, as a real controller's queue would.
    void settle(int ms) {
        waitUntil([] { return false; }, ms);
    }

    void drain() {
        can_frame frame;
        while (m_peer.receive(frame))
            m_frames.push_back({frame.can_id & CAN_EFF_MASK,
                                QByteArray(reinterpret_cast<const char*>(frame.data), frame.can_dlc)});
    }

    void send(uint32_t pgn, uint8_t destination, const QByteArray& data, int priority = 6) {
        can_frame frame{};
        const uint32_t pf = (pgn >> 8) & 0xFF;
        frame.can_id = CAN_EFF_FLAG | uint32_t(priority) << 26 | ((pgn >> 16) & 1) << 24 | pf << 16 |
                       (pf < 240 ? destination : pgn & 0xFF) << 8 | kPeer;
        frame.can_dlc = uint8_t(data.size());
        std::memcpy(frame.data, data.constData(), size_t(data.size()));
        QVERIFY(m_peer.send(frame));
    }

    // An ISO request, waiting for the answer's first `frames` frames.
    void request(uint32_t pgn, size_t frames = 1) {
        const size_t before = m_frames.size();
        send(59904, kNode, pgnBytes(pgn));
        QVERIFY(waitUntil([&] { return m_frames.size() >= before + frames; }, testsupport::ANSWER_WAIT_MS));
        settle(50);
    }

    void fastPacket(uint32_t pgn, uint8_t destination, const QByteArray& payload, int sequence = 0) {
        const size_t before = m_frames.size();
        int offset = 0;
        for (int counter = 0; offset < payload.size(); ++counter) {
            QByteArray data(1, char(sequence << 5 | counter));
            if (counter == 0)
                data += char(payload.size());
            const QByteArray part = payload.mid(offset, 8 - data.size());
            offset += part.size();
            data += part;
            data += QByteArray(8 - data.size(), char(0xFF));
            send(pgn, destination, data, 3);
        }
        QVERIFY(waitUntil([&] { return m_frames.size() > before; }, testsupport::ANSWER_WAIT_MS));
        settle(50);
    }

    void bam(uint32_t pgn, const QByteArray& payload) {
        const int packets = (payload.size() + 6) / 7;
        send(60416, 255,
             QByteArray(1, 32) + char(payload.size()) + char(0) + char(packets) + char(0xFF) + pgnBytes(pgn));
        for (int n = 1; n <= packets; ++n) {
            settle(60);
            QByteArray data = QByteArray(1, char(n)) + payload.mid(7 * (n - 1), 7);
            send(60160, 255, data + QByteArray(8 - data.size(), char(0xFF)));
        }
    }

    // The message the node announced by BAM for `pgn`, reassembled from the captured frames.
    QByteArray bamMessage(uint32_t pgn) const {
        int size = -1;
        QByteArray out;
        for (const Frame& f : m_frames) {
            if (f.source() != kNode)
                continue;
            if (f.pgn() == 60416 && uint8_t(f.data[0]) == 32 &&
                uint32_t(uint8_t(f.data[5]) | uint8_t(f.data[6]) << 8 | uint8_t(f.data[7]) << 16) == pgn) {
                size = uint8_t(f.data[1]) | uint8_t(f.data[2]) << 8;
                out.clear();
            } else if (f.pgn() == 60160 && size >= 0) {
                out += f.data.mid(1);
            }
        }
        return size >= 0 && out.size() >= size ? out.left(size) : QByteArray();
    }

    void decode() {
        QTemporaryFile input;
        QVERIFY(input.open());
        for (const Frame& f : m_frames)
            if (f.source() == kNode)
                input.write(QStringLiteral("(1.000000) can1 %1#%2\n")
                                .arg(f.id, 8, 16, QChar('0'))
                                .toUpper()
                                .arg(QString::fromLatin1(f.data.toHex().toUpper()))
                                .toLatin1());
        const QByteArray list = bamMessage(126464);
        QByteArray line = "2026-01-01T00:00:00.000Z,6,126464,19,255," + QByteArray::number(list.size());
        for (char b : list)
            line += ',' + QByteArray(1, b).toHex();
        input.write(line + '\n');
        input.flush();
        QProcess node;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("NODE_PATH", qEnvironmentVariable("HELMPANEL_SOURCE_DIR") + "/node_modules");
        node.setProcessEnvironment(env);
        node.start("node",
                   {qEnvironmentVariable("HELMPANEL_SOURCE_DIR") + "/tests/platform/n2k/n2k-decode.js",
                    input.fileName()});
        QVERIFY(node.waitForFinished(testsupport::ANSWER_WAIT_MS));
        QCOMPARE(node.exitCode(), 0);
        for (const QByteArray& json : node.readAllStandardOutput().split('\n'))
            if (!json.isEmpty())
                m_decoded << QJsonDocument::fromJson(json).object();
        QVERIFY(!m_decoded.isEmpty());
    }

    QList<QJsonObject> messages(int pgn) const {
        QList<QJsonObject> out;
        for (const QJsonObject& m : m_decoded)
            if (m["pgn"].toInt() == pgn && m["src"].toInt() == kNode)
                out << m;
        return out;
    }
    QJsonObject message(int pgn) const {
        const auto all = messages(pgn);
        return all.isEmpty() ? QJsonObject() : all.first();
    }
    QJsonObject fields(int pgn) const { return message(pgn)["fields"].toObject(); }

    testsupport::TempCanBus m_bus;
    VUZO::vcan::VirtualCanSocket m_peer;
    std::unique_ptr<N2KNode> m_node;
    std::vector<Frame> m_frames;
    QList<QJsonObject> m_decoded;
};

QTEST_GUILESS_MAIN(tst_N2KConformance)
#include "tst_N2KConformance.moc"
