// The two rules for the display's own address, over given links and addresses.
#include "HostAddresses.h"

#include <QtTest>

using Links = QList<HostAddresses::Link>;
Q_DECLARE_METATYPE(Links)

class tst_HostAddresses : public QObject {
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void autoLocal_data();
    void autoLocal();
};

void tst_HostAddresses::rules_data() {
    QTest::addColumn<Links>("links");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("networked"); ///< FirstNetworkedIpAddress
    QTest::addColumn<QString>("last");      ///< LastIpv4Address

    const Links up{{true, true}, {true, false}};
    QTest::newRow("one address") << up << QStringList{"127.0.0.1", "10.77.0.2"} << "10.77.0.2"
                                 << "10.77.0.2";
    QTest::newRow("the later of two")
        << up << QStringList{"10.77.0.2", "::1", "192.168.1.5", "fe80::1"} << "192.168.1.5"
        << "192.168.1.5";
    QTest::newRow("cable out: only loop-back runs")
        << Links{{true, true}, {false, false}} << QStringList{"127.0.0.1", "10.77.0.2"} << ""
        << "10.77.0.2";
    QTest::newRow("self-assigned only") << up << QStringList{"127.0.0.1", "169.254.3.4"} << ""
                                        << "169.254.3.4";
    QTest::newRow("self-assigned then real") << up << QStringList{"10.77.0.2", "169.254.3.4"} << "10.77.0.2"
                                             << "169.254.3.4";
    QTest::newRow("other loop-back address counts")
        << up << QStringList{"127.0.0.1", "127.0.0.2"} << "127.0.0.2"
        << "127.0.0.2";
    QTest::newRow("IPv6 only") << up << QStringList{"::1", "fd00::2"} << ""
                               << "";
    QTest::newRow("nothing") << Links{} << QStringList{} << ""
                             << "";
}

void tst_HostAddresses::rules() {
    QFETCH(Links, links);
    QFETCH(QStringList, addresses);
    QFETCH(QString, networked);
    QFETCH(QString, last);
    QList<QHostAddress> list;
    for (const QString& a : addresses)
        list << QHostAddress(a);
    QCOMPARE(HostAddresses::firstNetworkedIpAddress(links, list), networked);
    QCOMPARE(HostAddresses::lastIpv4Address(list), last);
}

void tst_HostAddresses::autoLocal_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("autoLocal");
    QTest::newRow("link-local") << "169.254.0.1" << true;
    QTest::newRow("private") << "10.77.0.2" << false;
    QTest::newRow("not at the start") << "10.169.254.1" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_HostAddresses::autoLocal() {
    QFETCH(QString, address);
    QFETCH(bool, autoLocal);
    QCOMPARE(IsIpAddressAutoLocal(address), autoLocal);
}

QTEST_GUILESS_MAIN(tst_HostAddresses)
#include "tst_HostAddresses.moc"
