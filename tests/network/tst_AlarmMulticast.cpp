// What the alarm multicast keeps of what it hears: peers by (id, source address), their expiry, the
// devices of another interface version, the Tavo URL, the caps on both lists, and a short burst of
// log lines for a flood of bad datagrams, the bound on a peer's alarm list. Datagrams are handed in with
// their source; the clock is the test's. Last, datagrams heard on the socket across a veth link from a boat
// namespace, read off the GUI thread.
#include "AlarmMulticast.h"
#include "AppDatabase.h"
#include "BoatNamespace.h"
#include "DatabaseService.h"
#include "LogCapture.h"
#include "LogRateLimiter.h"
#include "MQTTMessages.h"
#include "MQTTMulticastPeers.h"
#include "TestNetworkHost.h"
#include "Waits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

QByteArray datagram(const QString& ip, int id, const QString& alarmList, const QString& count,
                    int specVersion = 1) {
    const QString alarms =
        alarmList.isNull()
            ? QStringLiteral("[]")
            : QStringLiteral("[{\"AlarmList\": \"%1\", \"Count\": \"%2\"}]").arg(alarmList, count);
    return QStringLiteral("{\"IP\": \"%1\", \"QuellmarkID\": %2, \"Alarms\": %3, \"Device\": \"display\", "
                          "\"QuellmarkType\": \"gyro\", \"SpecVersion\": %4}")
        .arg(ip)
        .arg(id)
        .arg(alarms)
        .arg(specVersion)
        .toUtf8();
}

QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg)
        g_warnings << text;
}

} // namespace

class tst_AlarmMulticast : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void peersKeyedByIdAndSource();
    void peersAgeOutAfterFiveSeconds();
    void ownDatagramsChangeNothing();
    void devicesOfAnotherVersion();
    void tavoUrl();
    void totalCountsAlarmingPeersAndSaturates();
    void listsAreCapped();
    void floodOfBadDatagramsGivesABurstOfLogLines();
    void alarmListsTakeOnlyWhatTheDisplayCanUse_data();
    void alarmListsTakeOnlyWhatTheDisplayCanUse();
    void datagramsAreReadOffTheGuiThread();

private:
    QList<AlarmMulticast::ALARMING_QUELLMARK_T> peers() const {
        QList<AlarmMulticast::ALARMING_QUELLMARK_T> list;
        m_multicast->getAlarmingQuellmarks(list);
        return list;
    }
    std::vector<DeviceInstance> devices() const {
        std::vector<DeviceInstance> list;
        m_multicast->getIncompatibleDevices(list);
        return list;
    }

    qint64 m_now = 100000;
    std::unique_ptr<VUZO::DatabaseService> m_store;
    std::unique_ptr<AppDatabase> m_database;
    std::unique_ptr<testsupport::TestNetworkHost> m_host;
    std::unique_ptr<AlarmMulticast> m_multicast;
};

void tst_AlarmMulticast::init() {
    m_store = std::make_unique<VUZO::DatabaseService>();
    m_database = std::make_unique<AppDatabase>(nullptr, m_store.get());
    m_database->setSpecVersion(1);
    m_host = std::make_unique<testsupport::TestNetworkHost>(m_database.get());
    m_multicast = std::make_unique<AlarmMulticast>(m_host.get(), nullptr, [this] { return m_now; });
}

void tst_AlarmMulticast::cleanup() {
    m_multicast.reset();
    m_host.reset();
    m_database.reset();
    m_store.reset();
}

void tst_AlarmMulticast::peersKeyedByIdAndSource() {
    const QHostAddress a(QStringLiteral("10.77.0.3"));
    const QHostAddress b(QStringLiteral("10.77.0.4"));
    m_multicast->receive(datagram("10.77.0.3", 2, "12,40", "2"), a);
    m_multicast->receive(datagram("10.77.0.3", 2, "7", "1"), a);         // the same peer: replaced
    m_multicast->receive(datagram("10.77.0.4", 2, QString(""), "0"), b); // same id, other address
    m_multicast->receive(datagram("10.77.0.4", 3, QString(), ""), b);    // no "Alarms" element: not listed
    const auto list = peers();
    QCOMPARE(list.size(), 2);
    QCOMPARE(int(list[0].id), 2);
    QCOMPARE(list[0].ip, QStringLiteral("10.77.0.3"));
    QCOMPARE(list[0].alarmList, QStringLiteral("7"));
    QCOMPARE(int(list[0].count), 1);
    QCOMPARE(list[0].lastSeen, m_now);
    QCOMPARE(list[1].ip, QStringLiteral("10.77.0.4"));
    QCOMPARE(int(list[1].count), 0);

    // A datagram that names another address than its source is no peer of ours.
    m_multicast->receive(datagram("10.77.0.5", 4, "99", "1"), a);
    QCOMPARE(peers().size(), 2);

    // The getters append copies; the caller's list is not cleared.
    QList<AlarmMulticast::ALARMING_QUELLMARK_T> appended{AlarmMulticast::ALARMING_QUELLMARK_T{}};
    m_multicast->getAlarmingQuellmarks(appended);
    QCOMPARE(appended.size(), 3);
}

void tst_AlarmMulticast::peersAgeOutAfterFiveSeconds() {
    m_multicast->receive(datagram("10.77.0.3", 2, "12", "1"), QHostAddress(QStringLiteral("10.77.0.3")));
    m_now += AlarmMulticast::PEER_LIFETIME_MS;
    m_multicast->onCheckTimer();
    QCOMPARE(peers().size(), 1); // 5 s old: kept
    m_now += 1;
    m_multicast->onCheckTimer();
    QCOMPARE(peers().size(), 0);
}

void tst_AlarmMulticast::ownDatagramsChangeNothing() {
    // The display's own datagrams come back through the group from one of its own addresses.
    m_multicast->gotAnIP();
    m_multicast->receive(datagram("127.0.0.1", 1, "12", "1", 9),
                         QHostAddress::LocalHost);
    QCOMPARE(peers().size(), 0);
    QCOMPARE(devices().size(), size_t(0));
}

void tst_AlarmMulticast::devicesOfAnotherVersion() {
    const QHostAddress source(QStringLiteral("10.77.0.3"));
    auto withVersion = [](int version, const QString& device) {
        return QStringLiteral("{\"IP\": \"10.77.0.3\", \"SpecVersion\": %1, \"Device\": \"%2\", "
                              "\"QuellmarkType\": \"gyro\", \"Alarms\": []}")
            .arg(version)
            .arg(device)
            .toUtf8();
    };
    m_multicast->receive(withVersion(1, "display"), source); // the display's own version: not listed
    QCOMPARE(devices().size(), size_t(0));
    m_multicast->receive(withVersion(2, "display"), source);
    m_now += 1000;
    m_multicast->receive(withVersion(3, "renamed"), source); // still differs: first fields kept, heard now
    auto list = devices();
    QCOMPARE(list.size(), size_t(1));
    QCOMPARE(list[0].specVersion, 2);
    QCOMPARE(QString::fromStdString(list[0].device), QStringLiteral("display"));
    QCOMPARE(QString::fromStdString(list[0].ip), QStringLiteral("10.77.0.3"));
    QCOMPARE(list[0].lastHeard, m_now);
    // An empty "Alarms" array touched no peer entry.
    QCOMPARE(peers().size(), 0);

    m_multicast->receive(withVersion(1, "display"), source); // now the same version: removed
    QCOMPARE(devices().size(), size_t(0));

    m_multicast->receive(withVersion(2, "display"), source);
    m_now += AlarmMulticast::DEVICE_LIFETIME_MS - 1;
    m_multicast->onCheckTimer();
    QCOMPARE(devices().size(), size_t(1));
    m_now += 1;
    m_multicast->onCheckTimer();
    QCOMPARE(devices().size(), size_t(0));
}

void tst_AlarmMulticast::tavoUrl() {
    const QHostAddress source(QStringLiteral("10.77.0.8"));
    QString url = QStringLiteral("stale");
    QVERIFY(!m_multicast->getTavoUrl(url));
    QVERIFY(url.isEmpty());

    const QByteArray foreign(
        "{\"IP\": \"10.77.0.8\", \"QuellmarkType\": \"Tavo\", \"URL\": \"http://10.77.0.2/index.html\"}");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("web-app URL .*10.77.0.2.* is not http"));
    m_multicast->receive(foreign, source);
    QVERIFY(!m_multicast->getTavoUrl(url));

    m_multicast->receive(
        "{\"IP\": \"10.77.0.8\", \"QuellmarkType\": \"Tavo\", \"URL\": \"http://10.77.0.8/app\"}", source);
    QVERIFY(m_multicast->getTavoUrl(url));
    QCOMPARE(url, QStringLiteral("http://10.77.0.8/app"));

    m_multicast->tavoUrlTimerExpired();
    QVERIFY(!m_multicast->getTavoUrl(url));
    QVERIFY(url.isEmpty());
}

void tst_AlarmMulticast::totalCountsAlarmingPeersAndSaturates() {
    m_multicast->receive(datagram("10.77.0.3", 2, "12,40", "2"), QHostAddress(QStringLiteral("10.77.0.3")));
    m_multicast->receive(datagram("10.77.0.4", 3, "", "0"), QHostAddress(QStringLiteral("10.77.0.4")));
    m_multicast->receive(datagram("10.77.0.5", 4, "7", "1"), QHostAddress(QStringLiteral("10.77.0.5")));
    QCOMPARE(int(m_multicast->getTotalQuellmarkAlarms()), 3);

    // 256 alarms must not read as none.
    QStringList many;
    for (int i = 0; i < 253; ++i)
        many << QString::number(i);
    m_multicast->receive(datagram("10.77.0.6", 5, many.join(','), "253"),
                         QHostAddress(QStringLiteral("10.77.0.6")));
    QCOMPARE(int(m_multicast->getTotalQuellmarkAlarms()), 255);
}

void tst_AlarmMulticast::listsAreCapped() {
    qInstallMessageHandler(collectWarnings);
    g_warnings.clear();
    for (int host = 2; host < 2 + AlarmMulticast::MAX_PEERS + 5; ++host) {
        const QString ip = QStringLiteral("10.77.0.%1").arg(host);
        m_multicast->receive(datagram(ip, 1, "12", "1", 7), QHostAddress(ip));
    }
    qInstallMessageHandler(nullptr);
    QCOMPARE(peers().size(), AlarmMulticast::MAX_PEERS);
    QCOMPARE(int(devices().size()), AlarmMulticast::MAX_DEVICES);
    // Those already listed are still heard.
    m_now += 10;
    m_multicast->receive(datagram("10.77.0.2", 1, "13", "1"), QHostAddress(QStringLiteral("10.77.0.2")));
    QCOMPARE(peers().first().alarmList, QStringLiteral("13"));
    // Ten refusals, a burst of lines at most.
    QVERIFY(!g_warnings.isEmpty());
    QVERIFY(g_warnings.size() <= int(VUZO::host::LogRateLimiter::DEFAULT_BURST));
    QVERIFY2(g_warnings.first().contains(QStringLiteral("not listed")), qPrintable(g_warnings.first()));
}

void tst_AlarmMulticast::floodOfBadDatagramsGivesABurstOfLogLines() {
    qInstallMessageHandler(collectWarnings);
    g_warnings.clear();
    for (int i = 0; i < 500; ++i)
        m_multicast->receive(QByteArray("{\"IP\": \"10.77.0.3\", ").repeated(i % 7 + 1),
                             QHostAddress(QStringLiteral("10.77.0.3")));
    qInstallMessageHandler(nullptr);
    QCOMPARE(g_warnings.size(), int(VUZO::host::LogRateLimiter::DEFAULT_BURST));
    QVERIFY2(g_warnings.first().contains(QStringLiteral("dropped a datagram from 10.77.0.3: not JSON")),
             qPrintable(g_warnings.first()));
    QCOMPARE(peers().size(), 0);
}

void tst_AlarmMulticast::alarmListsTakeOnlyWhatTheDisplayCanUse_data() {
    QTest::addColumn<QString>("alarmList");
    QTest::addColumn<int>("codes");    // in the peer's entry of the MQTT alarm message
    QTest::addColumn<int>("total");    // the peers' alarms added up
    QTest::addColumn<int>("logLines"); // of 20 such datagrams
    QStringList many;
    for (int i = 0; i < 60000; ++i)
        many << QString::number(i % 256);
    // A peer's list of 65,000 empty codes, 20 times a second, once grew the alarm message to 30 MB.
    QTest::newRow("65,000 empty codes") << QString(65000, ',') << 1 << 1 << 5;
    QTest::newRow("60,000 codes") << many.join(',') << 255 << 255 << 5;
    QTest::newRow("two codes") << "12,40" << 2 << 2 << 0;
}

void tst_AlarmMulticast::alarmListsTakeOnlyWhatTheDisplayCanUse() {
    QFETCH(QString, alarmList);
    QFETCH(int, codes);
    QFETCH(int, total);
    QFETCH(int, logLines);
    qInstallMessageHandler(collectWarnings);
    g_warnings.clear();
    for (int i = 0; i < 20; ++i)
        m_multicast->receive(datagram("10.77.0.3", 2, alarmList, "255"),
                             QHostAddress(QStringLiteral("10.77.0.3")));
    qInstallMessageHandler(nullptr);
    QCOMPARE(g_warnings.size(), logLines);
    QCOMPARE(int(m_multicast->getTotalQuellmarkAlarms()), total);

    // What every client of the broker gets: the own gyro has no alarms, so the peer's entry alone.
    const MQTTMulticastPeers view(*m_multicast);
    const QJsonObject message = mqtt::alarmMessage(*m_database, &view);
    const QJsonArray entries = message["alarming_quellmarks"].toArray();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].toObject()["active_faults"].toArray().size(), codes);
    // 255 codes of at most three digits: a few kilobytes at most.
    QVERIFY(QJsonDocument(message).toJson(QJsonDocument::Compact).size() < 16 * 1024);
}

void tst_AlarmMulticast::datagramsAreReadOffTheGuiThread() {
    // Reading a datagram (parse and checks) may take milliseconds: the socket's datagrams are read in a
    // thread of their own. While the GUI thread is busy, at most MAX_DATAGRAMS_IN_READING wait to be read
    // and the rest of a flood is dropped, so it cannot fill the memory either.
    m_multicast.reset(); // the only one on port 2154 here
    testsupport::BoatNamespace boat;
    QVERIFY(boat.isValid());
    QVERIFY(boat.routeMulticast());
    AlarmMulticast multicast(m_host.get());
    QTRY_VERIFY_WITH_TIMEOUT(multicast.isJoined(), testsupport::ANSWER_WAIT_MS);
    testsupport::LogCapture log;
    // 200 datagrams sent while this thread waits for the sender: they lie in the socket meanwhile.
    const QString script =
        QStringLiteral(
            "import socket\n"
            "s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)\n"
            "for i in range(200):\n"
            "    s.sendto(b'{\"IP\": \"%1\", \"QuellmarkID\": 2, \"Alarms\": [{\"AlarmList\": \"7\", "
            "\"Count\": \"1\"}]}', ('%2', 2154))\n")
            .arg(boat.boatAddress(), boat.displayAddress());
    QCOMPARE(boat.run("python3", {"-c", script}, testsupport::ANSWER_WAIT_MS).exitCode, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!log.linesContaining("are still being read").isEmpty(),
                             testsupport::ANSWER_WAIT_MS);
    const auto heard = [&multicast] {
        QList<AlarmMulticast::ALARMING_QUELLMARK_T> list;
        multicast.getAlarmingQuellmarks(list);
        return list;
    };
    QTRY_COMPARE_WITH_TIMEOUT(heard().size(), 1, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(heard().first().ip, boat.boatAddress());
    QCOMPARE(heard().first().alarmList, QStringLiteral("7"));
}

QTEST_GUILESS_MAIN(tst_AlarmMulticast)
#include "tst_AlarmMulticast.moc"
