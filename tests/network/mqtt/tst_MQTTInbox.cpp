// The inbox between the MQTT client's loop thread and the GUI thread: what a flood brings beyond its
// bound of messages or bytes is dropped with a few lines, what it holds reaches the handler in order,
// the reserve beyond the bounds still takes configuration messages, and the handler runs in slices with
// the GUI thread's timers between them.
#include "LogCapture.h"
#include "LogRateLimiter.h"
#include "MQTTInbox.h"
#include "Waits.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <thread>

class tst_MQTTInbox : public QObject {
    Q_OBJECT

private slots:
    void floodBeyondTheBoundIsDropped_data() {
        QTest::addColumn<int>("payloadBytes");
        QTest::addColumn<int>("held"); // what the inbox takes while nothing is decoded
        QTest::newRow("small messages: the count bounds") << 20 << MQTTInbox::MAX_MESSAGES;
        QTest::newRow("large messages: the bytes bound")
            << 64 * 1024 << int(MQTTInbox::MAX_BYTES / (64 * 1024));
    }
    void floodBeyondTheBoundIsDropped() {
        QFETCH(int, payloadBytes);
        QFETCH(int, held);
        testsupport::LogCapture log;
        QStringList decoded;
        MQTTInbox inbox([&decoded](const QString& topic, const QByteArray& payload) {
            QVERIFY(QThread::currentThread() == qApp->thread());
            decoded << topic + ' ' + payload.left(8);
        });
        constexpr int kSent = 4 * MQTTInbox::MAX_MESSAGES;
        int accepted = 0;
        // A loop thread's flood while the GUI thread decodes nothing.
        std::thread loop([&] {
            for (int i = 0; i < kSent; ++i)
                accepted += inbox.push(QStringLiteral("t/%1").arg(i), QByteArray(payloadBytes, 'x')) ? 1 : 0;
        });
        loop.join();
        QCOMPARE(accepted, held);
        const QStringList lines = log.linesContaining("MQTT: ");
        QVERIFY2(!lines.isEmpty() && lines.size() <= int(VUZO::host::LogRateLimiter::DEFAULT_BURST),
                 qPrintable(lines.join('\n')));
        QVERIFY(lines.first().contains("dropped"));
        QTRY_COMPARE_WITH_TIMEOUT(decoded.size(), held, testsupport::ANSWER_WAIT_MS);
        for (int i = 0; i < held; ++i) // the first ones, in order
            QCOMPARE(decoded[i], QStringLiteral("t/%1 xxxxxxxx").arg(i));
        // Room again once decoded; cleared messages are not decoded.
        QVERIFY(inbox.push("after", "x"));
        inbox.clear();
        QTest::qWait(50);
        QCOMPARE(decoded.size(), held);
    }

    // A flood fills the shared room; messages with a room in the reserve still find it, up to its own
    // bounds, and reach the handler behind the flood.
    void reserveOutlastsAFlood_data() {
        QTest::addColumn<int>("payloadBytes");
        QTest::addColumn<int>("reservedHeld");
        QTest::newRow("small messages: the count bounds") << 20 << MQTTInbox::RESERVED_MESSAGES;
        QTest::newRow("large messages: the bytes bound")
            << 64 * 1024 << int(MQTTInbox::RESERVED_BYTES / (64 * 1024));
    }
    void reserveOutlastsAFlood() {
        QFETCH(int, payloadBytes);
        QFETCH(int, reservedHeld);
        testsupport::LogCapture log;
        QStringList decoded;
        MQTTInbox inbox([&decoded](const QString& topic, const QByteArray&) { decoded << topic; });
        int flood = 0;
        while (inbox.push(QStringLiteral("flood"), QByteArray(payloadBytes, 'x')))
            ++flood;
        int reserved = 0;
        for (int i = 0; i < 2 * MQTTInbox::RESERVED_MESSAGES; ++i)
            reserved +=
                inbox.push(QStringLiteral("config"), QByteArray(payloadBytes, 'x'), MQTTInbox::Room::Reserve)
                    ? 1
                    : 0;
        QCOMPARE(reserved, reservedHeld);
        QVERIFY(!inbox.push(QStringLiteral("flood"), QByteArray(1, 'x'))); // the reserve is not shared
        QTRY_COMPARE_WITH_TIMEOUT(decoded.size(), flood + reserved, testsupport::ANSWER_WAIT_MS);
        QCOMPARE(decoded.indexOf(QStringLiteral("config")), flood); // behind the flood
        QCOMPARE(decoded.count(QStringLiteral("config")), reserved);
    }

    void timersRunBetweenSlices() {
        constexpr int kMessages = 100;
        int handled = 0;
        MQTTInbox inbox([&handled](const QString&, const QByteArray&) {
            QThread::msleep(1); // a message that takes a while to decode
            ++handled;
        });
        QList<int> handledAtTicks;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] { handledAtTicks << handled; });
        tick.start(0);
        for (int i = 0; i < kMessages; ++i)
            QVERIFY(inbox.push("t", "x"));
        QTRY_COMPARE_WITH_TIMEOUT(handled, kMessages, testsupport::ANSWER_WAIT_MS);
        // At least 100 ms of decoding in slices of 10 ms: the timer ran in between, more than once.
        const int between = int(std::count_if(handledAtTicks.begin(), handledAtTicks.end(),
                                              [](int n) { return n > 0 && n < kMessages; }));
        QVERIFY2(between >= 2, qPrintable(QString::number(between)));
    }
};

QTEST_GUILESS_MAIN(tst_MQTTInbox)
#include "tst_MQTTInbox.moc"
