// The DNS-SD thread with stand-in Avahi tools in the sandbox root, in a network namespace of the test's
// own: nothing before an address, the host's address seen when a link brings it, the marker
// file (never through a link), both publishers kept running and withdrawn, the browse (and the resolve of
// peers over IPv4) into the data model's peer list, a failed browse, a restart of a publisher that ended,
// and a prompt end mid-browse.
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

// Each publisher records "<pid> <args>" and keeps running, as avahi-publish-service does, unless its
// name ($2) is a line of tmp/taken: then it ends as avahi-publish-service does when another process of its
// host has that name.
constexpr char kPublish[] = "#!/bin/sh\n"
                            "echo \"$$ $*\" >> \"$HELMPANEL_ROOT/tmp/publish.log\"\n"
                            "if grep -qxF -- \"$2\" \"$HELMPANEL_ROOT/tmp/taken\" 2>/dev/null; then\n"
                            "    echo 'Failed to add service: Local name collision' >&2\n"
                            "    exit 0\n"
                            "fi\n"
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

// The resolver records its arguments in tmp/resolve.args and prints tmp/resolve.out.
constexpr char kResolve[] = "#!/bin/sh\n"
                            "echo \"$*\" >> \"$HELMPANEL_ROOT/tmp/resolve.args\"\n"
                            "cat \"$HELMPANEL_ROOT/tmp/resolve.out\" 2>/dev/null\n";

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
    void peerList_data();
    void peerList();
    void markerFileNeverFollowsALink();
    void advertStoppedAndStartedAgain();
    void publisherThatEndsIsStartedAgain();
    void endsPromptlyDuringABrowse();
    void aBrowseIsBounded();
    void theDisplaysOwnEntryWhateverTheBrowse_data();
    void theDisplaysOwnEntryWhateverTheBrowse();
    void aNameTakenOnThisHostIsLeftToItsHolder();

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
    QList<AppDatabase::QUELLMARK_ADVERTS_T> adverts() const {
        QList<AppDatabase::QUELLMARK_ADVERTS_T> list;
        m_database->getQuellmarkAdverts(list);
        return list;
    }
    /// The peer list, one "address port instance host" line per entry.
    QStringList records() const {
        QStringList list;
        for (const auto& advert : adverts())
            list << QStringLiteral("%1 %2 %3 %4")
                        .arg(advert.address)
                        .arg(advert.port)
                        .arg(advert.instance)
                        .arg(advert.hostName);
        return list;
    }
    /// The thread's timing in these tests: quick looks and browses, a publisher started again soon.
    static AvahiTiming quickTiming() {
        AvahiTiming timing;
        timing.addressPollMs = 20;
        timing.browseIntervalMs = 50;
        timing.browseTimeoutMs = 5000;
        timing.republishMs = 300;
        return timing;
    }
    /// With `hostAddress`, the thread looks for the host's own address, not for m_address.
    void start(bool hostAddress = false, AvahiTiming timing = quickTiming()) {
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
    writeTool("/usr/bin/avahi-resolve", kResolve);
    m_store = std::make_unique<VUZO::DatabaseService>();
    m_database = std::make_unique<AppDatabase>(nullptr, m_store.get());
    m_database->setGyroscopeId(2);
    m_database->setSpecVersion(2);
    m_host = std::make_unique<testsupport::TestNetworkHost>(m_database.get());
    m_address = QStringLiteral("10.77.0.2");
    // What the display's daemon answers when asked for the display's host name (avahi-resolve -a).
    QVERIFY(m_root->writeFile("/tmp/resolve.out", "10.77.0.2\td1.local\n"));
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
    QTRY_COMPARE_WITH_TIMEOUT(adverts().size(), 2, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(m_root->readFile(AvahiInterface::ADVERTS_FILE), QByteArray("NONE\n"));
    // Each publisher writes its line once it runs: the web one may come a moment after the other.
    QTRY_VERIFY_WITH_TIMEOUT(alive(pidOf(kMqttArgs)) && alive(pidOf(kWebArgs)), testsupport::ANSWER_WAIT_MS);
    // The display's own entry, which this browse did not find, by the name its daemon gives it.
    const auto own = adverts().first();
    QCOMPARE(own.address, QStringLiteral("10.77.0.2"));
    QCOMPARE(own.port, quint16(9001));
    QCOMPARE(own.instance, quint16(3));
    QCOMPARE(own.hostName, QStringLiteral("d1.local"));
    QCOMPARE(m_root->readFile("/tmp/resolve.args"), QByteArray("-a -- 10.77.0.2\n"));
    const auto peer = adverts().last();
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

void tst_AvahiInterface::peerList_data() {
    QTest::addColumn<QString>("browse");
    QTest::addColumn<QString>("resolve");      ///< what the resolver prints
    QTest::addColumn<QStringList>("expected"); ///< "address port instance host" each
    QTest::addColumn<QString>("resolved");     ///< the resolver's arguments, empty when it is not run

    // The display is instance 3 at 10.77.0.2.
    const auto line = [](const QString& name, const QString& host, const QString& address, int instance) {
        return QStringLiteral("+;eth0;IPv4;%1;_quellmark-gyro-mqtt._tcp;local\n"
                              "=;eth0;IPv4;%1;_quellmark-gyro-mqtt._tcp;local;%2;%3;9001;\"instance=%4\"\n")
            .arg(name, host, address)
            .arg(instance);
    };
    const QString own = line("quellmark-gyro-mqtt", "d1.local", "10.77.0.2", 3);
    const QString peer = line("quellmark-gyro-mqtt #2", "d2.local", "10.77.0.3", 2);
    const QStringList both{"10.77.0.2 9001 3 d1.local", "10.77.0.3 9001 2 d2.local"};
    QTest::newRow("IPv4 resolutions") << own + peer << QString() << both << QString();
    // avahi publishes a host's AAAA records on IPv4 too: an advert found on IPv4 often resolves to the
    // host's IPv6 link-local address.
    QTest::newRow("found on IPv4, resolved to IPv6")
        << own + line("quellmark-gyro-mqtt #2", "d2.local", "fe80::8f5:7dff:fe57:de3d", 2)
        << QStringLiteral("d2.local\t10.77.0.3\n") << both << QStringLiteral("-4 -n -- d2.local");
    // Out-of-range instances listed first must not crowd out the display and its peer.
    QString hostile;
    const QList<int> instances{0,  18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                               29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    for (int i = 0; i < 45; ++i)
        hostile += line(QStringLiteral("ghost %1").arg(i), QStringLiteral("ghost%1.local").arg(i),
                        QStringLiteral("10.77.1.%1").arg(i + 1), instances[i % instances.size()]);
    QTest::newRow("45 adverts of no gyro ahead of the display and a peer")
        << hostile + own + peer << QString() << both << QString();
}

void tst_AvahiInterface::peerList() {
    QFETCH(QString, browse);
    QFETCH(QString, resolve);
    QFETCH(QStringList, expected);
    QFETCH(QString, resolved);
    QVERIFY(m_root->writeFile("/tmp/browse.out", browse.toUtf8()));
    QVERIFY(m_root->writeFile("/tmp/resolve.out", resolve.toUtf8()));
    start();
    QTRY_COMPARE_WITH_TIMEOUT(records(), expected, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(m_root->readFile("/tmp/resolve.args").split('\n').value(0), resolved.toUtf8());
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
    QTRY_VERIFY_WITH_TIMEOUT(alive(pidOf(kMqttArgs)) && alive(pidOf(kWebArgs)), testsupport::ANSWER_WAIT_MS);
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
    QTRY_COMPARE_WITH_TIMEOUT(adverts().size(), 2, testsupport::ANSWER_WAIT_MS);
    QVERIFY(m_root->writeFile("/tmp/browse.hang", ""));
    QTest::qWait(200); // a browse now hangs
    QElapsedTimer timer;
    timer.start();
    m_avahi.reset();
    QVERIFY2(timer.elapsed() < testsupport::ANSWER_WAIT_MS, "the DNS-SD thread waited for a hanging browse");
    QCOMPARE(adverts().size(), 2); // a cancelled browse does not touch the list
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
    AvahiTiming timing = quickTiming();
    timing.browseTimeoutMs = AvahiTiming{}.browseTimeoutMs; // the display's own bound
    start(false, timing);
    QTRY_COMPARE_WITH_TIMEOUT(adverts().size(), AvahiCommands::MAX_ADVERTS, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(adverts().value(0).hostName, QStringLiteral("d1.local")); // the display's own entry first
    QCOMPARE(adverts().value(1).hostName, QStringLiteral("h1.local"));
    // A refresh with what the browser says then.
    write(101);
    QTRY_COMPARE_WITH_TIMEOUT(adverts().value(1).hostName, QStringLiteral("h101.local"),
                              testsupport::ANSWER_WAIT_MS);
    QCOMPARE(adverts().size(), AvahiCommands::MAX_ADVERTS);
    // Each browse is cut short after a few seconds, so they follow one another: three more in the wait.
    const auto runs = [this] { return m_root->readFile("/tmp/browse.runs").count('\n'); };
    const int before = runs();
    QTRY_VERIFY_WITH_TIMEOUT(runs() >= before + 3, testsupport::ANSWER_WAIT_MS);
    QVERIFY(!log.linesContaining(QStringLiteral("DNS-SD browse cut short")).isEmpty());
}

void tst_AvahiInterface::theDisplaysOwnEntryWhateverTheBrowse_data() {
    QTest::addColumn<QString>("before");       ///< what earlier browses found; empty: none came before
    QTest::addColumn<QString>("stalled");      ///< what each browse prints before it stalls
    QTest::addColumn<QStringList>("expected"); ///< "address port instance host" each

    // The display is instance 3 at 10.77.0.2; its daemon calls it d1.local.
    const auto listed = [](const QString& name) {
        return QStringLiteral("+;eth0;IPv4;%1;_quellmark-gyro-mqtt._tcp;local\n").arg(name);
    };
    const auto resolved = [](const QString& name, const QString& host, const QString& address, int instance) {
        return QStringLiteral("=;eth0;IPv4;%1;_quellmark-gyro-mqtt._tcp;local;%2;%3;9001;\"instance=%4\"\n")
            .arg(name, host, address)
            .arg(instance);
    };
    const QString own =
        listed("quellmark-gyro-mqtt") + resolved("quellmark-gyro-mqtt", "d1.local", "10.77.0.2", 3);
    const QString peer =
        listed("quellmark-gyro-mqtt #2") + resolved("quellmark-gyro-mqtt #2", "d2.local", "10.77.0.3", 2);
    const QString ownEntry = QStringLiteral("10.77.0.2 9001 3 d1.local");
    QTest::newRow("stalled from the start") << QString() << QString() << QStringList{ownEntry};
    // The peer's record is remembered for a while only.
    QTest::newRow("stalled after the display and a peer were found")
        << own + peer << QString() << QStringList{ownEntry};
    // The browser resolves one advert after another: behind 45 others the display's own is not reached.
    QString rogues;
    QStringList rogueEntries;
    for (int i = 0; i < 45; ++i) {
        rogues += listed(QStringLiteral("ghost %1").arg(i)) +
                  resolved(QStringLiteral("ghost %1").arg(i), QStringLiteral("ghost%1.local").arg(i),
                           QStringLiteral("10.77.1.%1").arg(i + 1), i % 10 + 1);
        if (i < AvahiCommands::MAX_ADVERTS - 1)
            rogueEntries
                << QStringLiteral("10.77.1.%1 9001 %2 ghost%3.local").arg(i + 1).arg(i % 10 + 1).arg(i);
    }
    QTest::newRow("45 adverts resolved ahead of the display's")
        << own + peer << rogues + listed("quellmark-gyro-mqtt") + listed("quellmark-gyro-mqtt #2")
        << QStringList{ownEntry} + rogueEntries;
}

void tst_AvahiInterface::theDisplaysOwnEntryWhateverTheBrowse() {
    // The gyros message goes out while the peer list is not empty: whatever the adverts on the boat do to
    // the browse (stall it, crowd the display's own advert out of its resolutions), the list keeps the
    // display's own entry while its advert stands.
    QFETCH(QString, before);
    QFETCH(QString, stalled);
    QFETCH(QStringList, expected);
    AvahiTiming timing = quickTiming();
    timing.browseTimeoutMs = 1000;
    timing.rememberMs = 1500;
    if (!before.isEmpty()) {
        QVERIFY(m_root->writeFile("/tmp/browse.out", before.toUtf8()));
        start(false, timing);
        QTRY_COMPARE_WITH_TIMEOUT(adverts().size(), 2, testsupport::ANSWER_WAIT_MS);
    }
    QVERIFY(m_root->writeFile("/tmp/browse.out", stalled.toUtf8()));
    QVERIFY(m_root->writeFile(stalled.isEmpty() ? "/tmp/browse.hang" : "/tmp/browse.linger", ""));
    if (before.isEmpty())
        start(false, timing);
    // Past the memory of earlier records: each stalled browse is cut short after its second.
    const auto runs = [this] { return m_root->readFile("/tmp/browse.runs").count('\n'); };
    const int from = runs();
    QTRY_VERIFY_WITH_TIMEOUT(runs() >= from + 4, testsupport::ANSWER_WAIT_MS);
    QCOMPARE(records(), expected);
}

void tst_AvahiInterface::aNameTakenOnThisHostIsLeftToItsHolder() {
    // Adverts of another process of this host (an earlier run's, say) hold both names, and "#2" of the
    // gyro MQTT advert: avahi's next names, at once, not after the wait for a publisher that ended.
    QVERIFY(
        m_root->writeFile("/tmp/taken", "quellmark-gyro-mqtt\nquellmark-gyro-mqtt #2\nQuellmark Display\n"));
    AvahiTiming timing = quickTiming();
    timing.republishMs = 3600000;
    start(false, timing);
    const QString mqtt =
        QStringLiteral("-s quellmark-gyro-mqtt #3 _quellmark-gyro-mqtt._tcp 9001 instance=3 spec_version=2");
    const QString web = QStringLiteral(
        "-s Quellmark Display #2 _quellmark-html._tcp 80 instance=3 path=/quellmark/config.json");
    QTRY_VERIFY_WITH_TIMEOUT(alive(pidOf(mqtt)) && alive(pidOf(web)), testsupport::ANSWER_WAIT_MS);
    QCOMPARE(published().size(), 5);
    // Replaced, the advert keeps the name it found free.
    m_database->setGyroscopeId(4);
    QVERIFY(m_avahi->startQuellmarkAdvert());
    QTRY_VERIFY_WITH_TIMEOUT(
        alive(pidOf("-s quellmark-gyro-mqtt #3 _quellmark-gyro-mqtt._tcp 9001 instance=5 spec_version=2")),
        testsupport::ANSWER_WAIT_MS);
}

QTEST_GUILESS_MAIN(tst_AvahiInterface)
#include "tst_AvahiInterface.moc"
