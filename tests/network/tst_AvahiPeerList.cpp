// The DNS-SD peer list from browse after browse: each peer by its IPv4 address whatever the browser
// resolved it to, kept while its advert is listed, and bounded without losing the display's own entry or
// the entries of earlier browses.
#include "AvahiPeerList.h"

#include <QtTest>

namespace {

constexpr qint64 kRememberMs = 30000;

// The display: gyro id 0 at 10.77.0.2, with a link-local address on its link.
AvahiPeerList::Own own() {
    QHostAddress linkLocal(QStringLiteral("fe80::1"));
    linkLocal.setScopeId(QStringLiteral("eth0"));
    AvahiPeerList::Own own;
    own.instance = 1;
    own.address = QStringLiteral("10.77.0.2");
    own.hostAddresses = {QHostAddress(QStringLiteral("10.77.0.2")), linkLocal};
    return own;
}

QString listed(const QString& name, const QString& protocol = QStringLiteral("IPv4")) {
    return QStringLiteral("+;eth0;%1;%2;_quellmark-gyro-mqtt._tcp;local\n").arg(protocol, name);
}

QString resolved(const QString& name, const QString& host, const QString& address, int instance,
                 const QString& protocol = QStringLiteral("IPv4")) {
    return QStringLiteral("=;eth0;%1;%2;_quellmark-gyro-mqtt._tcp;local;%3;%4;9001;\"instance=%5\"\n")
        .arg(protocol, name, host, address)
        .arg(instance);
}

// An advert as the browser shows it: listed, then resolved.
QString advert(const QString& name, const QString& host, const QString& address, int instance,
               const QString& protocol = QStringLiteral("IPv4")) {
    return listed(name, protocol) + resolved(name, host, address, instance, protocol);
}

QString display() {
    return advert(QStringLiteral("quellmark-gyro-mqtt"), QStringLiteral("d1.local"),
                  QStringLiteral("10.77.0.2"), 1);
}

QString peer() {
    return advert(QStringLiteral("quellmark-gyro-mqtt #2"), QStringLiteral("d2.local"),
                  QStringLiteral("10.77.0.3"), 2);
}

// `count` adverts of one rogue host, of the instances given in turn, each at an address of its own.
QString rogueAdverts(int count, const QList<int>& instances) {
    QString output;
    for (int i = 0; i < count; ++i)
        output += advert(QStringLiteral("ghost %1").arg(i), QStringLiteral("ghost%1.local").arg(i),
                         QStringLiteral("10.77.1.%1").arg(i + 1), instances[i % instances.size()]);
    return output;
}

QStringList records(const QList<AppDatabase::QUELLMARK_ADVERTS_T>& adverts) {
    QStringList list;
    for (const auto& advert : adverts)
        list << QStringLiteral("%1 %2 %3").arg(advert.address).arg(advert.instance).arg(advert.hostName);
    return list;
}

QStringList rogueRecords(int count, const QList<int>& instances) {
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("10.77.1.%1 %2 ghost%3.local")
                    .arg(i + 1)
                    .arg(instances[i % instances.size()])
                    .arg(i);
    return list;
}

} // namespace

class tst_AvahiPeerList : public QObject {
    Q_OBJECT
private slots:
    void peers_data();
    void peers();
    void hostsToResolve_data();
    void hostsToResolve();
    void keptWhileListed();
    void earlierEntriesKeepTheirPlaces();
    void theDisplaysOwnEntryWhileItsAdvertStands();
};

void tst_AvahiPeerList::peers_data() {
    QTest::addColumn<QString>("browse");
    QTest::addColumn<QString>("resolver");     ///< what "avahi-resolve -4 -n" wrote
    QTest::addColumn<QStringList>("expected"); ///< "address instance host" each
    QTest::addColumn<int>("withoutAddress");
    QTest::addColumn<int>("leftOut");

    const QString d2v4 = QStringLiteral("d2.local\t10.77.0.3\n");
    QTest::newRow("IPv4 resolutions")
        << display() + peer() << QString() << QStringList{"10.77.0.2 1 d1.local", "10.77.0.3 2 d2.local"} << 0
        << 0;
    // avahi publishes AAAA records on IPv4 (publish-aaaa-on-ipv4): an advert found on IPv4 resolves to
    // the host's link-local IPv6 address whenever that record answers first.
    QTest::newRow("found on IPv4, resolved to IPv6: the host's IPv4 address")
        << display() + advert("quellmark-gyro-mqtt #2", "d2.local", "fe80::8f5:7dff:fe57:de3d", 2) << d2v4
        << QStringList{"10.77.0.2 1 d1.local", "10.77.0.3 2 d2.local"} << 0 << 0;
    QTest::newRow("the display's own advert at its link-local address: its address")
        << advert("quellmark-gyro-mqtt", "d1.local", "fe80::1", 1) + peer() << QString()
        << QStringList{"10.77.0.2 1 d1.local", "10.77.0.3 2 d2.local"} << 0 << 0;
    QTest::newRow("another display's instance at the display's link-local address: not its own")
        << advert("quellmark-gyro-mqtt", "d1.local", "fe80::1", 3) << QString() << QStringList{} << 1 << 0;
    QTest::newRow("host names in any letter case")
        << advert("quellmark-gyro-mqtt #2", "D2.Local", "fe80::2", 2) << d2v4
        << QStringList{"10.77.0.3 2 D2.Local"} << 0 << 0;
    QTest::newRow("no IPv4 address for the host: left out")
        << display() + advert("quellmark-gyro-mqtt #2", "d2.local", "fe80::2", 2)
        << QString("d2.local\tfe80::2\n") << QStringList{"10.77.0.2 1 d1.local"} << 1 << 0;
    // With use-ipv6 each advert is found on IPv6 as well, resolved there to the link-local address.
    QTest::newRow("found on IPv4 and IPv6: once")
        << display() + advert("quellmark-gyro-mqtt", "d1.local", "fe80::1", 1, "IPv6") + peer() +
               advert("quellmark-gyro-mqtt #2", "d2.local", "fe80::2", 2, "IPv6")
        << d2v4 << QStringList{"10.77.0.2 1 d1.local", "10.77.0.3 2 d2.local"} << 0 << 0;
    QTest::newRow("found on IPv4 and IPv6, the host's address from the other")
        << advert("quellmark-gyro-mqtt #2", "d2.local", "fe80::2", 2, "IPv6") + peer() << QString()
        << QStringList{"10.77.0.3 2 d2.local"} << 0 << 0;
    QTest::newRow("one display at two addresses: both")
        << peer() + advert("quellmark-gyro-mqtt #2", "d2.local", "10.77.5.3", 2, "IPv6") << QString()
        << QStringList{"10.77.0.3 2 d2.local", "10.77.5.3 2 d2.local"} << 0 << 0;
    QTest::newRow("listed, not resolved yet: not yet")
        << display() + listed("quellmark-gyro-mqtt #2") << QString() << QStringList{"10.77.0.2 1 d1.local"}
        << 0 << 0;

    // Anyone on the boat may advertise, and an advert listed first takes a place first.
    const QList<int> noGyros{0,  18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                             29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
    QTest::newRow("45 adverts of no gyro's instance ahead of the display and a peer")
        << rogueAdverts(45, noGyros) + display() + peer() << QString()
        << QStringList{"10.77.0.2 1 d1.local", "10.77.0.3 2 d2.local"} << 0 << 0;
    const QList<int> gyros{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("45 adverts of gyro instances ahead of the display")
        << rogueAdverts(45, gyros) + display() + peer() << QString()
        << rogueRecords(AvahiCommands::MAX_ADVERTS - 1, gyros) + QStringList{"10.77.0.2 1 d1.local"} << 0
        << 45 + 2 - AvahiCommands::MAX_ADVERTS;
    QTest::newRow("100 adverts: the first ones")
        << rogueAdverts(100, gyros) << QString() << rogueRecords(AvahiCommands::MAX_ADVERTS, gyros) << 0
        << 100 - AvahiCommands::MAX_ADVERTS;
    QTest::newRow("the display's own entry among the first ones: in its place")
        << display() + rogueAdverts(45, gyros) << QString()
        << QStringList{"10.77.0.2 1 d1.local"} + rogueRecords(AvahiCommands::MAX_ADVERTS - 1, gyros) << 0
        << 45 + 1 - AvahiCommands::MAX_ADVERTS;
}

void tst_AvahiPeerList::peers() {
    QFETCH(QString, browse);
    QFETCH(QString, resolver);
    QFETCH(QStringList, expected);
    QFETCH(int, withoutAddress);
    QFETCH(int, leftOut);
    AvahiPeerList list(kRememberMs);
    const auto found = AvahiCommands::parseBrowseOutput(browse);
    const auto result = list.update(found, AvahiCommands::parseResolveOutput(resolver), own(), 0);
    QCOMPARE(records(result.adverts), expected);
    QCOMPARE(result.withoutAddress, withoutAddress);
    QCOMPARE(result.leftOut, leftOut);
}

void tst_AvahiPeerList::hostsToResolve_data() {
    QTest::addColumn<QString>("browse");
    QTest::addColumn<QStringList>("hosts");

    QTest::newRow("IPv4 resolutions: none") << display() + peer() << QStringList{};
    QTest::newRow("the display's own: none")
        << advert("quellmark-gyro-mqtt", "d1.local", "fe80::1", 1, "IPv6") << QStringList{};
    QTest::newRow("each host once, as the browser wrote it")
        << advert("a", "d2.local", "fe80::2", 2) + advert("b", "D2.local", "fe80::2", 2, "IPv6") +
               advert("c", "d3.local", "fe80::3", 3) + advert("d", "d4.local", "10.77.0.4", 4)
        << QStringList{"d2.local", "d3.local"};
    QTest::newRow("names the resolver refuses: none")
        << advert("a", "d2", "fe80::2", 2) + advert("b", "10.77.0.3", "fe80::3", 3) +
               advert("c", "", "fe80::4", 4)
        << QStringList{};
    QTest::newRow("hosts the browse gave an IPv4 address: none")
        << advert("a", "d2.local", "fe80::2", 2, "IPv6") + peer() << QStringList{};
    QString many;
    QStringList first;
    for (int i = 0; i < 30; ++i) {
        many += advert(QStringLiteral("p%1").arg(i), QStringLiteral("h%1.local").arg(i), "fe80::9", 5);
        if (i < AvahiCommands::MAX_ADVERTS)
            first << QStringLiteral("h%1.local").arg(i);
    }
    QTest::newRow("at most as many as the list holds") << many << first;
}

void tst_AvahiPeerList::hostsToResolve() {
    QFETCH(QString, browse);
    QFETCH(QStringList, hosts);
    QCOMPARE(AvahiPeerList::hostsToResolve(AvahiCommands::parseBrowseOutput(browse), own()), hosts);
}

void tst_AvahiPeerList::keptWhileListed() {
    AvahiPeerList list(kRememberMs);
    const QString name = QStringLiteral("quellmark-gyro-mqtt #2");
    const auto update = [&](const QString& browse, qint64 nowMs, const QString& resolver = QString()) {
        return records(list.update(AvahiCommands::parseBrowseOutput(browse),
                                   AvahiCommands::parseResolveOutput(resolver), own(), nowMs)
                           .adverts);
    };
    const QStringList both{"10.77.0.2 1 d1.local", "10.77.0.3 2 d2.local"};
    const QStringList alone{"10.77.0.2 1 d1.local"};
    QCOMPARE(update(display() + peer(), 0), both);
    // Listed but not resolved in time, resolved to an address of no use, no IPv4 address found: as it was.
    QCOMPARE(update(display() + listed(name), 2000), both);
    QCOMPARE(update(display() + advert(name, "d2.local", "fe80::2", 2), 4000), both);
    QCOMPARE(update(display() + advert(name, "d2.local", "fe80::2", 2), 6000, "d2.local\tfe80::2\n"), both);
    // Not listed: gone at once, and not remembered when listed again.
    QCOMPARE(update(display(), 8000), alone);
    QCOMPARE(update(display() + listed(name), 10000), alone);
    // Resolved now and then: kept in between, up to the memory's limit after its last resolution.
    QCOMPARE(update(display() + advert(name, "d2.local", "fe80::2", 2), 12000, "d2.local\t10.77.0.3\n"),
             both);
    QCOMPARE(update(display() + listed(name), 12000 + kRememberMs), both);
    QCOMPARE(update(display() + listed(name), 12001 + kRememberMs), alone);
    // A failed browse forgets every peer.
    QCOMPARE(update(display() + peer(), 50000), both);
    QCOMPARE(update(QString(), 52000), QStringList{});
    QCOMPARE(update(display() + listed(name), 54000), alone);
}

// Adverts that anyone on the boat may send, of gyro instances and each from a host of its own, do not push
// out the displays listed before them: when the list is full, the display's own entry and the entries of
// earlier browses keep their places, and a newcomer takes a place that one of them leaves.
void tst_AvahiPeerList::earlierEntriesKeepTheirPlaces() {
    AvahiPeerList list(kRememberMs);
    int leftOut = 0;
    const auto update = [&](const QString& browse, qint64 nowMs) {
        const auto result = list.update(AvahiCommands::parseBrowseOutput(browse), {}, own(), nowMs);
        leftOut = result.leftOut;
        return records(result.adverts);
    };
    const QList<int> gyros{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const QString rogues = rogueAdverts(45, gyros);
    const QStringList both{"10.77.0.2 1 d1.local", "10.77.0.3 2 d2.local"};
    const int places = AvahiCommands::MAX_ADVERTS;
    QCOMPARE(update(display() + peer(), 0), both);
    QCOMPARE(update(rogues + display() + peer(), 2000), rogueRecords(places - 2, gyros) + both);
    QCOMPARE(leftOut, 45 + 2 - places);
    // Still listed, the rogues that took the free places keep them ahead of later ones listed first.
    QString later;
    for (int i = 0; i < 5; ++i)
        later += advert(QStringLiteral("late %1").arg(i), QStringLiteral("late%1.local").arg(i),
                        QStringLiteral("10.77.2.%1").arg(i + 1), 3);
    QCOMPARE(update(later + rogues + display() + peer(), 4000), rogueRecords(places - 2, gyros) + both);
    QCOMPARE(leftOut, 5 + 45 + 2 - places);
    // A peer that leaves frees its place; back again, it is a newcomer.
    const QStringList withoutPeer = rogueRecords(places - 1, gyros) + QStringList{both.first()};
    QCOMPARE(update(rogues + display(), 6000), withoutPeer);
    QCOMPARE(update(rogues + display() + peer(), 8000), withoutPeer);
    QCOMPARE(leftOut, 45 + 2 - places);
}

// While the display's advert stands its entry is listed whatever the browse found: not resolved yet,
// behind the resolutions of many other adverts, or in a browse that stalled. A browse that stalled before it
// listed anything keeps the peers too, on the terms of a browse that listed them.
void tst_AvahiPeerList::theDisplaysOwnEntryWhileItsAdvertStands() {
    AvahiPeerList list(kRememberMs);
    AvahiPeerList::Own me = own();
    me.advertised = true;
    me.hostName = QStringLiteral("display.local"); // as its daemon names it
    const auto update = [&](const QString& browse, qint64 nowMs, bool cutShort = false) {
        auto found = AvahiCommands::parseBrowseOutput(browse);
        found.cutShort = cutShort;
        return records(list.update(found, {}, me, nowMs).adverts);
    };
    const QString ownEntry = QStringLiteral("10.77.0.2 1 d1.local");
    const QString peerEntry = QStringLiteral("10.77.0.3 2 d2.local");
    // Before a browse has resolved its advert: by the name its daemon gives, ahead of the others.
    QCOMPARE(update(QString(), 0, true), QStringList{"10.77.0.2 1 display.local"});
    QCOMPARE(update(peer(), 2000), (QStringList{"10.77.0.2 1 display.local", peerEntry}));
    // Resolved: as the browser gives it, in the browse's order.
    QCOMPARE(update(peer() + display(), 4000), (QStringList{peerEntry, ownEntry}));
    // Stalled: as before, each peer up to the memory's limit after its last resolution.
    QCOMPARE(update(QString(), 6000, true), (QStringList{peerEntry, ownEntry}));
    QCOMPARE(update(QString(), 4000 + kRememberMs, true), (QStringList{peerEntry, ownEntry}));
    QCOMPARE(update(QString(), 4001 + kRememberMs, true), QStringList{ownEntry});
    // Its resolution failed in a browse that ended.
    QCOMPARE(update(peer() + listed(QStringLiteral("quellmark-gyro-mqtt")), 40000),
             (QStringList{ownEntry, peerEntry}));
    // 45 adverts of gyro instances resolved ahead of it in a browse cut short: its place and the peer's.
    const QList<int> gyros{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QCOMPARE(update(rogueAdverts(45, gyros) + listed(QStringLiteral("quellmark-gyro-mqtt")) +
                        listed(QStringLiteral("quellmark-gyro-mqtt #2")),
                    42000, true),
             QStringList{ownEntry} + rogueRecords(AvahiCommands::MAX_ADVERTS - 2, gyros) +
                 QStringList{peerEntry});
    // Withdrawn, it is listed as the browse finds it.
    me.advertised = false;
    QCOMPARE(update(peer(), 44000), QStringList{peerEntry});
}

QTEST_GUILESS_MAIN(tst_AvahiPeerList)
#include "tst_AvahiPeerList.moc"
