// Two stack instances in two processes on one virtual bus: address contention, product information,
// fast packets, the transport protocol in both modes and directions, and stop/start cycles.

#include "N2KNode.h"
#include "SandboxRoot.h"

#include <QtTest>

namespace {

// Byte i is i * 7 + 1 modulo 256, so a pattern starts 01 08 0f. As 7 is odd, no value repeats
// within 256 bytes, and a lost or swapped byte in the lengths used here shows up in the
// comparison.
QByteArray pattern(int length) {
    QByteArray data(length, 0);
    for (int i = 0; i < length; ++i)
        data[i] = char(i * 7 + 1);
    return data;
}

} // namespace

// The slots run in the order of their declaration and share the two nodes. The later ones rely on
// the addresses settled in initTestCase: 19 for `a`, 20 for `b`.
class tst_N2KNodes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // A lower NAME (unique number) wins: `a` keeps 19, `b` moves on to 20.
        m_a = std::make_unique<N2KNode>(100, 19);
        QVERIFY(!m_a->waitFor("ONLINE 19").isEmpty());
        m_b = std::make_unique<N2KNode>(200, 19);
        // The answer splits into "ONLINE", the address and the milliseconds it took. value() gives
        // an empty string for a missing part, so a short answer fails the comparison instead of
        // reading past the list.
        const QStringList online = m_b->waitFor("ONLINE").split(' ');
        QCOMPARE(online.value(1), QStringLiteral("20"));
        // 500 ms settle for its first claim, then 100 ms back-off and 500 ms again after losing, by the
        // node's own clock.
        QVERIFY2(online.value(2).toInt() >= 550, qPrintable(online.join(' ')));
        QVERIFY(!m_a->waitFor("PEER 20 200").isEmpty());
        QVERIFY(!m_a->waitFor("ONLINE 19").isEmpty()); // again, after claiming 19 anew against `b`
        QCOMPARE(m_a->ask("state", "STATE"), (QStringList{"STATE", "0", "19", "1"}));
    }

    void productInformationIsRequestedAndAnswered() {
        m_b->command("reqprod 19");
        QCOMPARE(m_b->waitFor("PRODINFO"), QStringLiteral("PRODINFO 19 QXNODE-100"));
    }

    void requestReachesTheApplicationsCallback() {
        m_b->command("request 65412 19");
        QCOMPARE(m_b->waitFor("RX 65412"), QStringLiteral("RX 65412 19 8 aabbccdd00000007"));
    }

    void fastPacketTravels() {
        const QByteArray data = pattern(100);
        QCOMPARE(m_a->ask("send 130964 255 " + data.toHex(), "SENT"), (QStringList{"SENT", "0"}));
        // An RX line holds the PGN, the source address, the length and the payload in hex.
        QCOMPARE(m_b->waitFor("RX 130964"), "RX 130964 19 100 " + QString::fromLatin1(data.toHex()));
    }

    void transportProtocolTravels_data() {
        QTest::addColumn<bool>("fromA");
        QTest::addColumn<bool>("bam");
        QTest::addColumn<int>("length");
        QTest::newRow("BAM a to b") << true << true << 40;
        QTest::newRow("BAM b to a") << false << true << 230;
        QTest::newRow("connection mode a to b") << true << false << 60;
        QTest::newRow("connection mode b to a") << false << false << 30;
    }
    void transportProtocolTravels() {
        QFETCH(bool, fromA);
        QFETCH(bool, bam);
        QFETCH(int, length);
        N2KNode& sender = fromA ? *m_a : *m_b;
        N2KNode& receiver = fromA ? *m_b : *m_a;
        const int source = fromA ? 19 : 20;
        // BAM is a broadcast and goes to 255; connection mode needs the address of the one
        // receiver.
        const int destination = bam ? 255 : (fromA ? 20 : 19);
        QCOMPARE(
            sender.ask(QStringLiteral("mp 130964 %1 %2 %3").arg(destination).arg(bam ? 1 : 0).arg(length),
                       "QUEUED"),
            (QStringList{"QUEUED", "0"}));
        // The "mp" command passes only a length, so the sending node has to fill its payload by
        // the same formula as pattern().
        QCOMPARE(receiver.waitFor("RX 130964"), QStringLiteral("RX 130964 %1 %2 ").arg(source).arg(length) +
                                                    QString::fromLatin1(pattern(length).toHex()));
        QCOMPARE(sender.waitFor("MPDONE"), QStringLiteral("MPDONE %1").arg(length));
    }

    void stopStartCyclesKeepTheNodeWorking() {
        for (int cycle = 0; cycle < 4; ++cycle) {
            m_b->command("send 130964 255 " + pattern(50).toHex()); // traffic while `a` restarts
            QCOMPARE(m_a->ask("stop", "STOPPED"), QStringList{"STOPPED"});
            // Stopped: offline, its threads joined, nothing sent.
            QCOMPARE(m_a->ask("state", "STATE"), (QStringList{"STATE", "1", "19", "0"}));
            // A stopped node still answers commands, but a send must come back with a non-zero
            // code.
            QCOMPARE(m_a->ask("send 65412 255 0102", "SENT"), (QStringList{"SENT", "6"}));
            QCOMPARE(m_a->ask("start", "STARTED"), (QStringList{"STARTED", "0"}));
            QVERIFY(!m_a->waitFor("ONLINE 19").isEmpty());
            QCOMPARE(m_a->ask("state", "STATE"), (QStringList{"STATE", "0", "19", "1"}));
        }
        // After the last restart one full frame must reach `b`, which has been running all the
        // time.
        QCOMPARE(m_a->ask("send 65412 255 0102030405060708", "SENT"), (QStringList{"SENT", "0"}));
        QCOMPARE(m_b->waitFor("RX 65412"), QStringLiteral("RX 65412 19 8 0102030405060708"));
    }

    void cleanupTestCase() {
        m_a.reset();
        m_b.reset();
    }

private:
    // Members are destroyed in reverse order, so the bus is declared first: it exists before
    // either node and outlives both.
    testsupport::TempCanBus m_bus;
    std::unique_ptr<N2KNode> m_a;
    std::unique_ptr<N2KNode> m_b;
};

QTEST_GUILESS_MAIN(tst_N2KNodes)
#include "tst_N2KNodes.moc"
