// The DNS-SD thread with stand-in Avahi tools in the sandbox root, in a network namespace of the test's
// own: nothing before an address, the host's address seen when a link brings it, the marker
// file (never through a link), both publishers kept running and withdrawn, the browse into the data
// model's peer list, a failed browse, a restart of a publisher that ended, and a prompt end mid-browse.
#include "AppDatabase.h"
#include "AvahiCommands.h"
#include "AvahiInterface.h"
#include "BoatNamespace.h"
#include "DatabaseService.h"
#include "LogCapture.h"
#include "SandboxRoot.h"
#include "TestNetworkHost.h"
#include "Waits.h"

#include <QFile>
#include <QtTest>

#include <csignal>

namespace {

// Each publisher records "<pid> <args>" and keeps running, as avahi-publish-service does.
constexpr char kPublish[] = "#!/bin/sh\n"
                            "echo \"$$ $*\" >> \"$HELMPANEL_ROOT/tmp/publish.log\"\n"
                            "exec sleep 60\n";
// The browse counts its runs in tmp/browse.runs, prints tmp/browse.out and exits with tmp/browse.code;
// tmp/browse.hang makes it hang, and tmp/browse.linger makes it hang once it has printed (as a browse does
// that waits for adverts that never resolve).
constexpr char kBrowse[] = "#!/bin/sh\n"
                           "echo run >> \"$HELMPANEL_ROOT/tmp/browse.runs\"\n"
                           "[ -f \"$HELMPANEL_ROOT/tmp/browse.hang\" ] && exec sleep 600\n"
                           "cat \"$HELMPANEL_ROOT/tmp/browse.out\" 2>/dev/null\n"
                           "[ -f \"$HELMPANEL_ROOT/tmp/browse.linger\" ] && exec sleep 600\n"
                           "echo 'browse failed on purpose' >&2\n"
                           "exit \"$(cat \"$HELMPANEL_ROOT/tmp/browse.code\" 2>/dev/null || echo 0)\"\n";

const QString kPeer = QStringLiteral("=;eth0;IPv4;quellmark-gyro-mqtt;_quellmark-gyro-mqtt._tcp;local;"
                                     "d2.local;10.77.0.3;9001;\"instance=2\" \"spec_version=1\"\n");

bool alive(qint64 pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0;
}

} // namespace

class tst_AvahiInterface : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void waitsForAnAddress();
    void theHostsAddressIsSeenWhenItComes();
    void advertisesAndBrowses();
    void markerFileNeverFollowsALink();
    void advertStoppedAndStartedAgain();
    void publisherThatEndsIsStartedAgain();
    void endsPromptlyDuringABrowse();
    void aBrowseIsBounded();

private:
    /// "<pid> <args>" lines the publishers wrote.
    QStringList published() const {
        return QString::fromUtf8(m_root->readFile("/tmp/publish.log")).split('\n', Qt::SkipEmptyParts);
    }
    qint64 pidOf(const QString& args) const {
        for (const QString& line : published())
            if (line.section(' ', 1) == args)
                return line.section(' ', 0, 0).toLongLong();
        return -1;
    }
    /// Both publishers run; the web one starts after the MQTT one, in a process of its own.
    bool bothPublish() const { return alive(pidOf(kMqttArgs)) && alive(pidOf(kWebArgs)); }
    QList<AppDatabase::QUELLMARK_ADVERTS_T> adverts() const {
        QList<AppDatabase::QUELLMARK_ADVERTS_T> list;
        m_database->getQuellmarkAdverts(list);
        return list;
    }
    /// With `hostAddress`, the thread looks for the host's own address, not for m_address. Browses wait
    /// `browseTimeoutMs`, the display's own bound by default.
    void start(bool hostAddress = false, int browseTimeoutMs = 5000) {
        AvahiTiming timing;
        timing.addressPollMs = 20;
        timing.browseIntervalMs = 50;
        timing.browseTimeoutMs = browseTimeoutMs;
        timing.republishMs = 300;
        AvahiInterface::AddressSource address;
        if (!hostAddress)
            address = [this] { return m_address; };
        m_avahi = std::make_unique<AvahiInterface>(m_host.get(), timing, address);
        m_avahi->start();
    }
    void writeTool(const QString& path, const QByteArray& script) {
        QVERIFY(m_root->writeFile(path, script));
        QFile::setPermissions(m_root->devicePath(path),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const QString kMqttArgs =
        QStringLiteral("-s quellmark-gyro-mqtt _quellmark-gyro-mqtt._tcp 9001 instance=3 spec_version=2");
    const QString kWebArgs =
        QStringLiteral("-s Quellmark Display _quellmark-html._tcp 80 instance=3 path=/quellmark/config.json");

    std::unique_ptr<testsupport::SandboxRoot> m_root;
    std::unique_ptr<VUZO::DatabaseService> m_store;
    std::unique_ptr<AppDatabase> m_database;
    std::unique_ptr<testsupport::TestNetworkHost> m_host;
    std::unique_ptr<AvahiInterface> m_avahi;
    QString m_address = QStringLiteral("10.77.0.2");
};

void tst_AvahiInterface::init() {
    m_root = std::make_unique<testsupport::SandboxRoot>();
    writeTool("/usr/bin/avahi-publish-service", kPublish);
    writeTool("/usr/bin/avahi-browse", kBrowse);
    m_store = std::make_unique<VUZO::DatabaseService>();
    m_database = std::make_unique<AppDatabase>(nullptr, m_store.get());
    m_database->setGyroscopeId(2);
    m_database->setSpecVersion(2);
    m_host = std::make_unique<testsupport::TestNetworkHost>(m_database.get());
    m_address = QStringLiteral("10.77.0.2");
}

void tst_AvahiInterface::cleanup() {
    m_avahi.reset();
    m_host.reset();
    m_database.reset();
    m_store.reset();
    m_root.reset();
}

void tst_AvahiInterface::waitsForAnAddress() {
    m_address.clear();
    start();
    QTest::qWait(300);
    QVERIFY(published().isEmpty());
    QVERIFY(!QFile::exists(m_root->devicePath(AvahiInterface::ADVERTS_FILE)));
}

void tst_AvahiInterface::theHostsAddressIsSeenWhenItComes() {
    // The thread sleeps until the host's links or addresses change (a minute at most): the adverts
    // follow the address that a link brings within moments, not at the next look.
    start(true);
    QTest::qWait(300);
    QVERIFY(published().isEmpty()); // loop-back only in the test's own namespace
    testsupport::BoatNamespace boat;
    QVERIFY(boat.isValid());
    QTRY_COMPARE_WITH_TIMEOUT(published().size(), 2, testsupport::ANSWER_WAIT_MS);
    QVERIFY(QFile::exists(m_root->devicePath(AvahiInterface::ADVERTS_FILE)));
}

void tst_AvahiInterface::advertisesAndBrowses() {
    QVERIFY(m_root->writeFile("/tmp/browse.out", kPeer.toUtf8()));
    start();
    QTRY_COMPARE_WITH_TIMEOUT(adverts().size(), 1, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(m_root->readFile(AvahiInterface::ADVERTS_FILE), QByteArray("NONE\n"));
    QTRY_VERIFY_WITH_TIMEOUT(bothPublish(), testsupport::ANSWER_WAIT_MS);
    const auto peer = adverts().first();
    QCOMPARE(peer.address, QStringLiteral("10.77.0.3"));
    QCOMPARE(peer.port, quint16(9001));
    QCOMPARE(peer.instance, quint16(2));
    QCOMPARE(peer.hostName, QStringLiteral("d2.local"));

    // A failed browse empties the list.
    QVERIFY(m_root->writeFile("/tmp/browse.code", "1"));
    QTRY_COMPARE_WITH_TIMEOUT(adverts().size(), 0, testsupport::ANSWER_WAIT_MS);

    // The adverts are withdrawn when the interface goes.
    const qint64 mqtt = pidOf(kMqttArgs);
    const qint64 web = pidOf(kWebArgs);
    m_avahi.reset();
    QVERIFY(!alive(mqtt));
    QVERIFY(!alive(web));
}

void tst_AvahiInterface::markerFileNeverFollowsALink() {
    // A link planted where the marker goes must not let the display empty the file it points at.
    QVERIFY(m_root->writeFile("/tmp/victim", "precious\n"));
    QVERIFY(QFile::link(m_root->devicePath("/tmp/victim"), m_root->devicePath(AvahiInterface::ADVERTS_FILE)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Adverts file .* not written"));
    start();
    QTRY_VERIFY_WITH_TIMEOUT(alive(pidOf(kMqttArgs)),
                             testsupport::ANSWER_WAIT_MS); // the adverts go out all the same
    QCOMPARE(m_root->readFile("/tmp/victim"), QByteArray("precious\n"));
    QVERIFY(QFileInfo(m_root->devicePath(AvahiInterface::ADVERTS_FILE)).isSymLink());
}

void tst_AvahiInterface::advertStoppedAndStartedAgain() {
    start();
    QTRY_VERIFY_WITH_TIMEOUT(bothPublish(), testsupport::ANSWER_WAIT_MS);
    const qint64 first = pidOf(kMqttArgs);
    const qint64 web = pidOf(kWebArgs);
    QVERIFY(m_avahi->stopQuellmarkAdvert());
    QVERIFY(!alive(first));
    QVERIFY(alive(web)); // the web advert stays
    QTest::qWait(200);   // and a stopped advert is not started again behind the caller's back
    QCOMPARE(published().size(), 2);
    QVERIFY(!m_avahi->stopQuellmarkAdvert());

    // Published again with what is stored now; a second start replaces the first.
    m_database->setGyroscopeId(4);
    const QString newArgs =
        QStringLiteral("-s quellmark-gyro-mqtt _quellmark-gyro-mqtt._tcp 9001 instance=5 spec_version=2");
    QVERIFY(m_avahi->startQuellmarkAdvert());
    QTRY_COMPARE_WITH_TIMEOUT(published().filter(newArgs).size(), 1, testsupport::ANSWER_WAIT_MS);
    QVERIFY(m_avahi->startQuellmarkAdvert());
    QTRY_COMPARE_WITH_TIMEOUT(published().filter(newArgs).size(), 2, testsupport::ANSWER_WAIT_MS);
    int running = 0;
    for (const QString& line : published().filter(newArgs))
        running += alive(line.section(' ', 0, 0).toLongLong()) ? 1 : 0;
    QCOMPARE(running, 1);
}

void tst_AvahiInterface::publisherThatEndsIsStartedAgain() {
    start();
    QTRY_VERIFY_WITH_TIMEOUT(alive(pidOf(kWebArgs)), testsupport::ANSWER_WAIT_MS);
    ::kill(static_cast<pid_t>(pidOf(kWebArgs)), SIGKILL);
    QTRY_COMPARE_WITH_TIMEOUT(published().filter(kWebArgs).size(), 2, testsupport::ANSWER_WAIT_MS);
    QTRY_VERIFY_WITH_TIMEOUT(alive(published().filter(kWebArgs).last().section(' ', 0, 0).toLongLong()),
                             testsupport::ANSWER_WAIT_MS);
}

void tst_AvahiInterface::endsPromptlyDuringABrowse() {
    QVERIFY(m_root->writeFile("/tmp/browse.out", kPeer.toUtf8()));
    start();
    QTRY_COMPARE_WITH_TIMEOUT(adverts().size(), 1, testsupport::ANSWER_WAIT_MS);
    QVERIFY(m_root->writeFile("/tmp/browse.hang", ""));
    QTest::qWait(200); // a browse now hangs
    QElapsedTimer timer;
    timer.start();
    m_avahi.reset();
    QVERIFY2(timer.elapsed() < testsupport::ANSWER_WAIT_MS, "the DNS-SD thread waited for a hanging browse");
    QCOMPARE(adverts().size(), 1); // a cancelled browse does not touch the list
}

void tst_AvahiInterface::aBrowseIsBounded() {
    // Anyone on the boat may advertise: 100 adverts, a flood of output after them, and a browse that then
    // waits for ever for adverts that never resolve. The list still refreshes, with MAX_ADVERTS peers.
    const auto write = [this](int firstHost) {
        QByteArray output;
        for (int i = 0; i < 100; ++i)
            output += QStringLiteral("=;eth0;IPv4;quellmark-gyro-mqtt %1;_quellmark-gyro-mqtt._tcp;local;"
                                     "h%1.local;10.77.1.%1;9001;\"instance=1\"\n")
                          .arg(firstHost + i)
                          .toUtf8();
        output += QByteArray("+;eth0;IPv4;unresolved;_quellmark-gyro-mqtt._tcp;local\n").repeated(20000);
        QVERIFY(m_root->writeFile("/tmp/browse.out", output));
    };
    write(1);
    QVERIFY(m_root->writeFile("/tmp/browse.linger", ""));
    testsupport::LogCapture log;
    start(false, AvahiTiming{}.browseTimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(adverts().size(), AvahiCommands::MAX_ADVERTS, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(adverts().value(0).hostName, QStringLiteral("h1.local"));
    // A refresh with what the browser says then.
    write(101);
    QTRY_COMPARE_WITH_TIMEOUT(adverts().value(0).hostName, QStringLiteral("h101.local"),
                              testsupport::ANSWER_WAIT_MS);
    QCOMPARE(adverts().size(), AvahiCommands::MAX_ADVERTS);
    // Each browse is cut short after a few seconds, so they follow one another: three more in the wait.
    const auto runs = [this] { return m_root->readFile("/tmp/browse.runs").count('\n'); };
    const int before = runs();
    QTRY_VERIFY_WITH_TIMEOUT(runs() >= before + 3, testsupport::ANSWER_WAIT_MS);
    QVERIFY(!log.linesContaining(QStringLiteral("DNS-SD browse cut short")).isEmpty());
}

QTEST_GUILESS_MAIN(tst_AvahiInterface)
#include "tst_AvahiInterface.moc"
