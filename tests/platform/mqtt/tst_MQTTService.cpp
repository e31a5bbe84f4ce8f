// The MQTT client service against a real mosquitto broker on loopback, checked with the broker's
// own command-line clients.

#include "MQTTService.h"
#include "MosquittoBroker.h"
#include "Waits.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTextCodec>
#include <QtTest>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;
using testsupport::MosquittoBroker;
using VUZO::MQTTService;

namespace {

struct Message {
    qint32 id;
    QString topic;
    QByteArray payload;
    qint32 qos;
    bool retained;
};

// Collects the service's signals in the test's thread, where they arrive queued like they do in
// the program's GUI thread.
class Recorder : public QObject {
public:
    explicit Recorder(MQTTService& service) {
        connect(&service, &MQTTService::onConnectStateChanged, this, [this](bool up) { states.append(up); });
        connect(
            &service, &MQTTService::onMessage, this,
            [this](qint32 id, const QString& topic, const QByteArray& payload, qint32 qos, bool retained) {
                messages.append({id, topic, payload, qos, retained});
            });
        connect(&service, &MQTTService::onSubscribe, this, [this](qint32 id) { subscribed.append(id); });
        connect(&service, &MQTTService::onPublish, this, [this](qint32 id) { published.append(id); });
    }
    bool lastState() const { return !states.isEmpty() && states.last(); }

    QList<bool> states;
    QList<Message> messages;
    QList<qint32> subscribed;
    QList<qint32> published;
};

bool runClient(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    return process.waitForFinished(testsupport::ANSWER_WAIT_MS) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class tst_MQTTService : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void firstConnectionIsImmediate_data();
    void firstConnectionIsImmediate();
    void receivesPublishedMessages_data();
    void receivesPublishedMessages();
    void publishReachesOtherClients();
    void publishFromAnotherThreadGoesOutWhileTheLoopWaits_data();
    void publishFromAnotherThreadGoesOutWhileTheLoopWaits();
    void stopWhileTheLoopWaitsEndsAtOnce();
    void writesWhatTheSocketCouldNotTakeAtOnce();
    void publishFromASlotTheLoopCallsIsSent();
    void keepAliveHoldsAnIdleConnectionAndNoticesAHungBroker();
    void reconnectsAfterBrokerRestart();
    void refusedConnectionReportsFalse();
    void stopEndsReconnectPauseAtOnce();
    void disconnectStaysDisconnected();
    void aSlotMayStopTheServiceOnTheDisconnection();
    void stopFromLoopThreadEndsLoop();
    void failedClientCreationFailsEveryOperation();

private:
    // A started service connected to `broker`, with a short reconnect delay.
    bool connectService(MQTTService& service, Recorder& recorder, const MosquittoBroker& broker,
                        int keepAliveSeconds = 60);
    // Subscribes and waits for the broker's acknowledgement.
    bool subscribed(MQTTService& service, Recorder& recorder, const QString& topic, int qos);
};

void tst_MQTTService::initTestCase() {
    // Command-line arguments carry UTF-8 topics whatever the test environment's locale is.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

bool tst_MQTTService::connectService(MQTTService& service, Recorder& recorder,
                                     const MosquittoBroker& broker, int keepAliveSeconds) {
    service.setReconnectDelay(100ms);
    service.start();
    if (!service.connect("127.0.0.1", broker.port(), keepAliveSeconds))
        return false;
    return QTest::qWaitFor([&recorder] { return recorder.lastState(); }, testsupport::ANSWER_WAIT_MS) &&
           service.isConnected();
}

bool tst_MQTTService::subscribed(MQTTService& service, Recorder& recorder, const QString& topic, int qos) {
    int subscribeId = 0;
    return service.subscribe(&subscribeId, topic, qos) &&
           QTest::qWaitFor([&] { return recorder.subscribed.contains(subscribeId); },
                           testsupport::ANSWER_WAIT_MS);
}

void tst_MQTTService::firstConnectionIsImmediate_data() {
    QTest::addColumn<bool>("connectBeforeStart");
    QTest::newRow("start then connect") << false;
    QTest::newRow("connect then start") << true;
}

void tst_MQTTService::firstConnectionIsImmediate() {
    // With the program's 10 s reconnect delay, the first acknowledgement must still come at once.
    QFETCH(bool, connectBeforeStart);
    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    Recorder recorder(service);

    if (!connectBeforeStart)
        service.start();
    QVERIFY(service.connect("127.0.0.1", broker.port(), 120));
    QVERIFY(!service.isConnected()); // the acknowledgement is processed by the loop thread
    if (connectBeforeStart)
        service.start();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.states, QList<bool>{true}, testsupport::ANSWER_WAIT_MS);
    QVERIFY(service.isConnected());
}

void tst_MQTTService::receivesPublishedMessages_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("pubArgs");
    QTest::addColumn<qint32>("qos");
    QTest::addColumn<bool>("retained");

    QTest::newRow("json") << "quellmark/test/status" << QByteArray(R"({"speed":9000})")
                          << QStringList{"-m", R"({"speed":9000})"} << 0 << false;
    QTest::newRow("utf-8 topic") << QString::fromUtf8("quellmark/test/grüße/ジャイロ") << QByteArray("x")
                                 << QStringList{"-m", "x", "-q", "1"} << 1 << false;
    QTest::newRow("empty payload") << "quellmark/test/empty" << QByteArray() << QStringList{"-n"} << 0
                                   << false;
    QTest::newRow("retained") << "quellmark/test/retained" << QByteArray("kept")
                              << QStringList{"-m", "kept", "-r"} << 0 << true;
}

void tst_MQTTService::receivesPublishedMessages() {
    QFETCH(QString, topic);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, pubArgs);
    QFETCH(qint32, qos);
    QFETCH(bool, retained);

    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, "helmpanel-test", true);
    Recorder recorder(service);
    QVERIFY(connectService(service, recorder, broker));

    int subscribeId = 0;
    if (retained) // a retained message reaches a later subscriber with its retain flag
        QVERIFY(runClient("mosquitto_pub", broker.clientArgs() + QStringList{"-t", topic} + pubArgs));
    QVERIFY(service.subscribe(&subscribeId, "quellmark/test/#", 1));
    QVERIFY(subscribeId != 0);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.subscribed.contains(subscribeId), testsupport::ANSWER_WAIT_MS);
    if (!retained)
        QVERIFY(runClient("mosquitto_pub", broker.clientArgs() + QStringList{"-t", topic} + pubArgs));

    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages.size(), 1, testsupport::ANSWER_WAIT_MS);
    const Message& message = recorder.messages.first();
    QCOMPARE(message.topic, topic);
    QCOMPARE(message.payload, payload);
    QCOMPARE(message.qos, qos);
    QCOMPARE(message.retained, retained);
}

void tst_MQTTService::publishReachesOtherClients() {
    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    Recorder recorder(service);
    QVERIFY(connectService(service, recorder, broker));

    const QString topic = QString::fromUtf8("quellmark/gyro/état");
    QProcess subscriber;
    subscriber.start("mosquitto_sub",
                     broker.clientArgs() + QStringList{"-t", topic, "-q", "1", "-C", "1", "-W",
                                                       QString::number(testsupport::ANSWER_WAIT_MS / 1000),
                                                       "-F", "%t|%p|%q"});
    QVERIFY(subscriber.waitForStarted(testsupport::ANSWER_WAIT_MS));
    // The subscriber's subscription time is unknown: publish until it has its message.
    int published = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    while (!subscriber.waitForFinished(50) && elapsed.elapsed() < testsupport::ANSWER_WAIT_MS) {
        int messageId = 0;
        QVERIFY(service.publish(&messageId, topic, R"({"roll":-1.5})", 1, false));
        QVERIFY(messageId != 0);
        ++published;
    }
    QCOMPARE(subscriber.exitCode(), 0);
    const QString received = QString::fromUtf8(subscriber.readAllStandardOutput()).trimmed();
    QCOMPARE(received, topic + R"(|{"roll":-1.5}|1)");
    QTRY_COMPARE_WITH_TIMEOUT(recorder.published.size(), published, testsupport::ANSWER_WAIT_MS);
}

void tst_MQTTService::publishFromAnotherThreadGoesOutWhileTheLoopWaits_data() {
    QTest::addColumn<int>("qos");
    QTest::newRow("QoS 0: nothing comes back but the message") << 0;
    QTest::newRow("QoS 1: the broker's acknowledgement comes back") << 1;
}

void tst_MQTTService::publishFromAnotherThreadGoesOutWhileTheLoopWaits() {
    // The loop sleeps up to a quarter of the keep-alive (15 s here) between looks; a publication made
    // meanwhile by a thread of the program must not wait for the next look.
    QFETCH(int, qos);
    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    Recorder recorder(service);
    QVERIFY(connectService(service, recorder, broker));
    QVERIFY(subscribed(service, recorder, "quellmark/test/echo", qos));
    QTest::qWait(300); // the loop is asleep again

    int messageId = 0;
    bool published = false;
    std::thread publisher(
        [&] { published = service.publish(&messageId, "quellmark/test/echo", "{\"roll\":2}", qos, false); });
    publisher.join();
    QVERIFY(published);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages.size(), 1, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(recorder.messages.first().payload, QByteArray("{\"roll\":2}"));
    // The completion reaches this thread, queued (QoS 0) or from the loop (QoS 1).
    QTRY_VERIFY_WITH_TIMEOUT(recorder.published.contains(messageId), testsupport::ANSWER_WAIT_MS);
}

void tst_MQTTService::stopWhileTheLoopWaitsEndsAtOnce() {
    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    Recorder recorder(service);
    // The loop looks every quarter keep-alive: with this one its next look is twice the test's longest
    // wait away, so only the stop's wake-up can end its wait in time.
    const int keepAliveSeconds = 4 * 2 * testsupport::ANSWER_WAIT_MS / 1000;
    QVERIFY(connectService(service, recorder, broker, keepAliveSeconds));
    QTest::qWait(300);

    QElapsedTimer elapsed;
    elapsed.start();
    service.stop();
    QVERIFY2(elapsed.elapsed() < testsupport::ANSWER_WAIT_MS, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(service.isFinished());
    QVERIFY(!service.publish(nullptr, "quellmark/test/late", "x", 0, false));
}

void tst_MQTTService::writesWhatTheSocketCouldNotTakeAtOnce() {
    // A frozen broker reads nothing: publish() leaves most of a large message to the loop.
    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    Recorder recorder(service);
    QVERIFY(connectService(service, recorder, broker));
    QVERIFY(subscribed(service, recorder, "quellmark/test/big", 0));

    QByteArray payload(8 * 1024 * 1024, Qt::Uninitialized);
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 7 + i / 4096);
    QVERIFY(broker.pause());
    QVERIFY(service.publish(nullptr, "quellmark/test/big", payload, 0, false));
    QTest::qWait(100);
    QVERIFY(broker.resume());

    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages.size(), 1, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(recorder.messages.first().payload.size(), payload.size());
    QVERIFY(recorder.messages.first().payload == payload);
}

void tst_MQTTService::publishFromASlotTheLoopCallsIsSent() {
    // Inside its own callback the library keeps a new packet for the loop to write.
    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    Recorder recorder(service);
    connect(
        &service, &MQTTService::onMessage, &service,
        [&service](qint32, const QString& topic, const QByteArray&, qint32, bool) {
            if (topic == "quellmark/test/ping")
                service.publish(nullptr, "quellmark/test/pong", "1", 0, false);
        },
        Qt::DirectConnection);
    QVERIFY(connectService(service, recorder, broker));
    QVERIFY(subscribed(service, recorder, "quellmark/test/#", 0));

    QVERIFY(runClient("mosquitto_pub",
                      broker.clientArgs() + QStringList{"-t", "quellmark/test/ping", "-m", "1"}));
    // Well before the loop's next keep-alive look (15 s with a 60 s keep-alive).
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages.size(), 2, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(recorder.messages.last().topic, QString("quellmark/test/pong"));
}

void tst_MQTTService::keepAliveHoldsAnIdleConnectionAndNoticesAHungBroker() {
    // The loop sleeps between its keep-alive looks. The library's pings must still go out in time
    // (mosquitto drops a client that has been quiet for one and a half to two periods), and a broker
    // that stops answering must still be noticed (no answer to a ping within a period).
    constexpr int keepAliveSeconds = 5; // the library's shortest
    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    Recorder recorder(service);
    service.setReconnectDelay(60s); // the lost connection stays lost for the rest of the test
    service.start();
    QVERIFY(service.connect("127.0.0.1", broker.port(), keepAliveSeconds));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.lastState(), testsupport::ANSWER_WAIT_MS);

    QTest::qWait(keepAliveSeconds * 2500); // nothing published: only pings keep it open
    QCOMPARE(recorder.states, QList<bool>{true});
    QVERIFY(service.isConnected());

    QVERIFY(broker.pause());
    // A ping at most a period and a look after the last answer, the verdict a period and a look later.
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.lastState(), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(recorder.states, (QList<bool>{true, false}));
    QVERIFY(!service.isConnected());
}

void tst_MQTTService::reconnectsAfterBrokerRestart() {
    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    Recorder recorder(service);
    QVERIFY(connectService(service, recorder, broker));

    broker.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.lastState(), testsupport::ANSWER_WAIT_MS);
    QVERIFY(!service.isConnected());
    QVERIFY(broker.start());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.lastState(), testsupport::ANSWER_WAIT_MS);
    QVERIFY(service.isConnected());

    // A clean session forgets subscriptions: subscribing again makes messages flow as before.
    QVERIFY(subscribed(service, recorder, "quellmark/request/#", 0));
    QVERIFY(runClient("mosquitto_pub",
                      broker.clientArgs() + QStringList{"-t", "quellmark/request/ping", "-m", "1"}));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.messages.size(), 1, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(recorder.messages.first().topic, QString("quellmark/request/ping"));
}

void tst_MQTTService::refusedConnectionReportsFalse() {
    MosquittoBroker::Options options;
    options.allowAnonymous = false;
    MosquittoBroker broker(options);
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    Recorder recorder(service);
    service.setReconnectDelay(100ms);
    service.start();
    QVERIFY(service.connect("127.0.0.1", broker.port(), 60)); // the TCP connection itself succeeds
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.states.isEmpty(), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(recorder.states.first(), false);
    QVERIFY(!recorder.states.contains(true));
    QVERIFY(!service.isConnected());
}

void tst_MQTTService::stopEndsReconnectPauseAtOnce() {
    const quint16 nobody = testsupport::freeLoopbackPort();
    MQTTService service(nullptr, QString(), true);
    service.setReconnectDelay(300s); // far longer than any wait of the test
    Recorder recorder(service);
    service.start();
    QVERIFY(!service.connect("127.0.0.1", nobody, 60));
    QVERIFY(service.isRunning());
    QTest::qWait(200); // the first pass has failed: the loop is in its reconnect pause

    QElapsedTimer elapsed;
    elapsed.start();
    service.stop();
    QVERIFY2(elapsed.elapsed() < testsupport::ANSWER_WAIT_MS, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(service.isFinished());
    QVERIFY(!service.isConnected());
    service.stop(); // a second stop does nothing
    QVERIFY(!service.isRunning());
    QVERIFY(!service.connect("127.0.0.1", nobody, 60));
}

void tst_MQTTService::disconnectStaysDisconnected() {
    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    Recorder recorder(service);
    QVERIFY(connectService(service, recorder, broker));

    QVERIFY(service.disconnect());
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.lastState(), testsupport::ANSWER_WAIT_MS);
    QTest::qWait(500); // five reconnect delays: an automatic reconnection would show here
    QVERIFY(!service.isConnected());
    QCOMPARE(recorder.states.count(true), 1);

    QVERIFY(service.connect("127.0.0.1", broker.port(), 60));
    QTRY_VERIFY_WITH_TIMEOUT(service.isConnected(), testsupport::ANSWER_WAIT_MS);
}

void tst_MQTTService::aSlotMayStopTheServiceOnTheDisconnection() {
    // disconnect() finishes the disconnection itself, in the caller's thread and inside the library:
    // a slot that stops the service then must not wait for a loop that waits for disconnect().
    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    Recorder recorder(service);
    QVERIFY(connectService(service, recorder, broker));
    bool stopped = false;
    connect(
        &service, &MQTTService::onConnectStateChanged, this,
        [&](bool up) {
            if (!up) {
                service.stop();
                stopped = true;
            }
        },
        Qt::DirectConnection);
    QVERIFY(service.disconnect());
    QTRY_VERIFY_WITH_TIMEOUT(stopped, testsupport::ANSWER_WAIT_MS);
    QVERIFY(service.isFinished());
}

void tst_MQTTService::stopFromLoopThreadEndsLoop() {
    MosquittoBroker broker;
    QVERIFY(broker.start());
    MQTTService service(nullptr, QString(), true);
    connect(
        &service, &MQTTService::onConnectStateChanged, &service, [&service] { service.stop(); },
        Qt::DirectConnection);
    service.start();
    QVERIFY(service.connect("127.0.0.1", broker.port(), 60));
    QVERIFY(service.wait(testsupport::ANSWER_WAIT_MS));
    service.stop(); // the owner's stop destroys the client
    QVERIFY(!service.publish(nullptr, "a", "b", 0, false));
}

void tst_MQTTService::failedClientCreationFailsEveryOperation() {
    // The library refuses a persistent session without a client id.
    MQTTService service(nullptr, QString(), false);
    service.start();
    QVERIFY(service.wait(testsupport::ANSWER_WAIT_MS));
    int messageId = 0;
    QVERIFY(!service.connect("127.0.0.1", 1883, 60));
    QVERIFY(!service.subscribe(&messageId, "a", 0));
    QVERIFY(!service.publish(&messageId, "a", "b", 0, false));
    QVERIFY(!service.disconnect());
    QVERIFY(!service.isConnected());
}

QTEST_GUILESS_MAIN(tst_MQTTService)
#include "tst_MQTTService.moc"
