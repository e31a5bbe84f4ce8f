// The chart-plotter announcer's two datagrams, byte for byte.
#include "NavicoDatagrams.h"

#include <QtTest>

class tst_NavicoDatagrams : public QObject {
    Q_OBJECT
private slots:
    void featureAnnouncement();
    void alarmReport_data();
    void alarmReport();
};

void tst_NavicoDatagrams::featureAnnouncement() {
    QCOMPARE(NavicoDatagrams::discovery(QStringLiteral("172.16.102.1")),
             QByteArray("{\n"
                        "    \"BrowserPanel\": {\n"
                        "        \"MenuEnabled\": false\n"
                        "    },\n"
                        "    \"FeatureName\": \"Gyroscope Controller\",\n"
                        "    \"IP\": \"172.16.102.1\",\n"
                        "    \"Icon\": \"http://172.16.102.1:80/assets/images/logos/quellmarkicon.png\",\n"
                        "    \"Source\": \"Quellmark\",\n"
                        "    \"Text\": [\n"
                        "        {\n"
                        "            \"Description\": \"Used for controlling Quellmark gyroscope\",\n"
                        "            \"Language\": \"en\",\n"
                        "            \"Name\": \"Quellmark\"\n"
                        "        }\n"
                        "    ],\n"
                        "    \"URL\": \"http://172.16.102.1:80/index.html\",\n"
                        "    \"Version\": \"1\"\n"
                        "}\n"));
}

void tst_NavicoDatagrams::alarmReport_data() {
    QTest::addColumn<unsigned>("total");
    QTest::addColumn<qint64>("tick");
    QTest::addColumn<QByteArray>("alarms");
    QTest::newRow("no alarms: no Alarms key") << 0u << qint64(50) << QByteArray();
    QTest::newRow("own two and a peer's three")
        << 5u << qint64(100)
        << QByteArray(
               "    \"Alarms\": [\n"
               "        {\n"
               "            \"Count\": \"5\",\n"
               "            \"Icon\": \"http://172.16.102.1:80/assets/images/logos/quellmarkicon.png\",\n"
               "            \"Type\": \"Standard\"\n"
               "        }\n"
               "    ],\n");
}

void tst_NavicoDatagrams::alarmReport() {
    QFETCH(unsigned, total);
    QFETCH(qint64, tick);
    QFETCH(QByteArray, alarms);
    QCOMPARE(NavicoDatagrams::alarms(QStringLiteral("172.16.102.1"), total, tick),
             "{\n" + alarms +
                 "    \"FeatureName\": \"Gyroscope Controller\",\n"
                 "    \"IP\": \"172.16.102.1\",\n"
                 "    \"Source\": \"Quellmark\",\n"
                 "    \"TickCount\": \"" +
                 QByteArray::number(tick) +
                 "\",\n"
                 "    \"Version\": \"1\",\n"
                 "    \"WatchdogInterval\": 20\n"
                 "}\n");
}

QTEST_GUILESS_MAIN(tst_NavicoDatagrams)
#include "tst_NavicoDatagrams.moc"
