// The displays' alarm datagram: the bytes this display sends, and what a received one yields once its
// sender is checked (source address, claimed "IP", Tavo web-app URL).
#include "AlarmDatagram.h"

#include <QtTest>

// Two table-driven tests, each a slot paired with a "_data" slot of the same name, which Qt Test
// finds by that suffix and runs first; the test slot then runs once per row. The encoding test
// compares whole datagrams byte for byte. The decoding test hands over bytes and a source address
// and checks two results: an optional message and a problem text. The class holds no state, so
// rows don't depend on each other or on their order.
class tst_AlarmDatagram : public QObject {
    Q_OBJECT
private slots:
    void encodesTheIndentedDocument_data();
    void encodesTheIndentedDocument();
    void decodes_data();
    void decodes();
};

void tst_AlarmDatagram::encodesTheIndentedDocument_data() {
    // QFETCH must name a column by the same name and type as here, or the test aborts. The id
    // therefore travels as int and is narrowed only in the test.
    QTest::addColumn<int>("gyroId");
    QTest::addColumn<QList<quint16>>("alarms");
    QTest::addColumn<QByteArray>("expected");
    // The id goes out one higher than it was set: gyroId 0 is sent as "QuellmarkID" 1. "Count" is
    // text while the id is a number. Key order, the indentation of four spaces and the final
    // newline all belong to the comparison.
    QTest::newRow("two alarms") << 0 << QList<quint16>{12, 40}
                                << QByteArray("{\n"
                                              "    \"Alarms\": [\n"
                                              "        {\n"
                                              "            \"AlarmList\": \"12,40\",\n"
                                              "            \"Count\": \"2\",\n"
                                              "            \"Type\": \"Standard\"\n"
                                              "        }\n"
                                              "    ],\n"
                                              "    \"Device\": \"display\",\n"
                                              "    \"IP\": \"10.77.0.2\",\n"
                                              "    \"QuellmarkID\": 1,\n"
                                              "    \"QuellmarkType\": \"gyro\",\n"
                                              "    \"Source\": \"Quellmark\",\n"
                                              "    \"SpecVersion\": 3,\n"
                                              "    \"URL\": \"http://10.77.0.2/index.html\"\n"
                                              "}\n");
    // 255 + 1 = 256, which is 0 in 8 bits. Without alarms the "AlarmList" member is left out
    // altogether, but the "Alarms" element stays, with "Count" "0".
    QTest::newRow("no alarms, id 255 wraps") << 255 << QList<quint16>{}
                                             << QByteArray("{\n"
                                                           "    \"Alarms\": [\n"
                                                           "        {\n"
                                                           "            \"Count\": \"0\",\n"
                                                           "            \"Type\": \"Standard\"\n"
                                                           "        }\n"
                                                           "    ],\n"
                                                           "    \"Device\": \"display\",\n"
                                                           "    \"IP\": \"10.77.0.2\",\n"
                                                           "    \"QuellmarkID\": 0,\n"
                                                           "    \"QuellmarkType\": \"gyro\",\n"
                                                           "    \"Source\": \"Quellmark\",\n"
                                                           "    \"SpecVersion\": 3,\n"
                                                           "    \"URL\": \"http://10.77.0.2/index.html\"\n"
                                                           "}\n");
}

void tst_AlarmDatagram::encodesTheIndentedDocument() {
    QFETCH(int, gyroId);
    QFETCH(QList<quint16>, alarms);
    QFETCH(QByteArray, expected);
    AlarmDatagram::Outgoing message;
    message.specVersion = 3;
    // Both rows fit 8 bits, so 255 reaches encode() unchanged and the wrap to 0 happens there, not
    // in this cast.
    message.gyroId = static_cast<quint8>(gyroId);
    message.alarms = alarms;
    message.ownAddress = QStringLiteral("10.77.0.2");
    QCOMPARE(AlarmDatagram::encode(message), expected);
}

namespace {

// The members follow a comma, so an empty text would give invalid JSON. The inserted text is not
// searched for place markers, so a "%0a" in a URL comes through as it is.
QByteArray peer(const QString& members) {
    return QStringLiteral("{\"IP\": \"10.77.0.3\", %1}").arg(members).toUtf8();
}

} // namespace

void tst_AlarmDatagram::decodes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("source");
    // Where this is false, the columns after it only fill the row, except "problem": the test
    // returns before it compares them.
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("hasAlarms");
    QTest::addColumn<QString>("alarmList");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("tavoUrl"); ///< "-": none taken
    QTest::addColumn<QString>("problem"); ///< a part of the problem text; empty: none

    const QString from = QStringLiteral("10.77.0.3");
    const QString alarms = QStringLiteral("\"Alarms\": [{\"AlarmList\": \"12,40\", \"Count\": \"2\"}]");
    QTest::newRow("a display with alarms")
        << peer("\"QuellmarkID\": 2, " + alarms) << from << true << 2 << true << "12,40" << 2 << "-"
        << "";
    // An IPv4 source may be reported in its mapped IPv6 form. It must still match the plain "IP"
    // claimed, and the message carries the plain form.
    QTest::newRow("source as mapped IPv6") << peer("\"QuellmarkID\": 2, " + alarms) << "::ffff:10.77.0.3"
                                           << true << 2 << true << "12,40" << 2 << "-"
                                           << "";
    // An element without "AlarmList" still sets hasAlarms, which tells that an element is there,
    // not that an alarm is active.
    QTest::newRow("no alarms") << peer("\"QuellmarkID\": 2, \"Alarms\": [{\"Count\": \"0\"}]") << from << true
                               << 2 << true << "" << 0 << "-"
                               << "";
    // With no element in the array hasAlarms is false, unlike the row above.
    QTest::newRow("empty Alarms array")
        << peer("\"QuellmarkID\": 2, \"Alarms\": []") << from << true << 2 << false << "" << 0 << "-"
        << "";
    // "Count" is read as text only, so the number 1 gives 0. The list is read independently and
    // keeps its 7.
    QTest::newRow("Count as a number reads 0")
        << peer("\"QuellmarkID\": 2, \"Alarms\": [{\"AlarmList\": \"7\", \"Count\": 1}]") << from << true << 2
        << true << "7" << 0 << "-"
        << "";
    // 257 - 256 = 1.
    QTest::newRow("Count past 255 keeps 8 bits")
        << peer("\"QuellmarkID\": 2, \"Alarms\": [{\"Count\": \"257\"}]") << from << true << 2 << true << ""
        << 1 << "-"
        << "";
    QTest::newRow("id 257 keeps 8 bits")
        << peer("\"QuellmarkID\": 257, \"Alarms\": []") << from << true << 1 << false << "" << 0 << "-"
        << "";
    // A fraction is not cut to 3: an id that is no whole number reads 0, and the datagram is kept
    // all the same.
    QTest::newRow("fractional id reads 0")
        << peer("\"QuellmarkID\": 3.5") << from << true << 0 << false << "" << 0 << "-"
        << "";
    QTest::newRow("huge id reads 0") << peer("\"QuellmarkID\": 1e300") << from << true << 0 << false << ""
                                     << 0 << "-"
                                     << "";
    // The reverse of "Count": the id must be a number.
    QTest::newRow("id as text reads 0")
        << peer("\"QuellmarkID\": \"2\"") << from << true << 0 << false << "" << 0 << "-"
        << "";

    // Of a peer's list only what the display can use: codes 0..255, at most 255 of them.
    const auto withList = [](const QString& list) {
        // "Count" is fixed at 2, so the rows also show that the count is taken as sent and not
        // worked out from the codes left over.
        return peer("\"QuellmarkID\": 2, \"Alarms\": [{\"AlarmList\": \"" + list + "\", \"Count\": \"2\"}]");
    };
    // Codes are written anew from their values: spaces go, and "040" is decimal 40, not octal 32.
    QTest::newRow("codes with spaces and leading zeros")
        << withList(" 12, 040 ") << from << true << 2 << true << "12,40" << 2 << "-"
        << "";
    QTest::newRow("codes 0 and 255") << withList("0,255") << from << true << 2 << true << "0,255" << 2 << "-"
                                     << "";
    // Dropped are 256, -1, x, the empty part, 1e2 and +7: six parts. Only plain digits count, even
    // where a laxer number parser would take 1e2 or +7.
    QTest::newRow("parts that are no 8-bit code")
        << withList("12,256,-1,x,,1e2,+7,40") << from << true << 2 << true << "12,40" << 2 << "-"
        << "6 parts of its alarm list dropped";
    QStringList many;
    // The values run 0 to 255 and then 0 to 43 again, so each part is a valid code and only the
    // cap can drop one.
    for (int i = 0; i < 300; ++i)
        many << QString::number(i % 256);
    // These are 0 to 254; 300 - 255 = 45 parts are left over.
    QStringList first255 = many.mid(0, AlarmDatagram::MAX_PEER_CODES);
    QTest::newRow("300 codes: the first 255 taken")
        << withList(many.join(',')) << from << true << 2 << true << first255.join(',') << 2 << "-"
        << "45 parts of its alarm list dropped";
    // 65,000 empty codes: nothing usable, and nothing of it kept.
    QTest::newRow("a list of empty codes")
        << withList(QString(65000, ',')) << from << true << 2 << true << "" << 2 << "-"
        << "65001 parts of its alarm list dropped";
    // A list of the wrong type reads as empty without a problem text, and "Count" is still taken.
    QTest::newRow("a list that is no text")
        << peer("\"QuellmarkID\": 2, \"Alarms\": [{\"AlarmList\": [12], \"Count\": \"1\"}]") << from << true
        << 2 << true << "" << 1 << "-"
        << "";

    // A false claim of address refuses the whole datagram, however well formed the rest is.
    QTest::newRow("IP not its source")
        << peer("\"QuellmarkID\": 2, " + alarms) << "10.77.0.9" << false << 0 << false << "" << 0 << "-"
        << "not its source address";
    QTest::newRow("no IP") << QByteArray("{\"QuellmarkID\": 2}") << from << false << 0 << false << "" << 0
                           << "-"
                           << "not its source address";
    QTest::newRow("IP not an address")
        << QByteArray("{\"IP\": \"display\"}") << from << false << 0 << false << "" << 0 << "-"
        << "not its source address";
    QTest::newRow("not JSON") << QByteArray("{\"IP\": ") << from << false << 0 << false << "" << 0 << "-"
                              << "not JSON";
    // This parses, so it gets a problem text other than that of broken JSON.
    QTest::newRow("an array") << QByteArray("[1, 2]") << from << false << 0 << false << "" << 0 << "-"
                              << "not a JSON object";
    QTest::newRow("empty") << QByteArray() << from << false << 0 << false << "" << 0 << "-"
                           << "not JSON";
    // The parser would lose the memory of the first "Alarms" for good.
    QTest::newRow("a key given twice") << peer("\"QuellmarkID\": 2, " + alarms + ", \"Alarms\": 1") << from
                                       << false << 0 << false << "" << 0 << "-"
                                       << "a key given twice";

    // The port and path are free; the host is what must equal the source. Without "QuellmarkID"
    // the id reads 0.
    QTest::newRow("Tavo URL on its own address")
        << peer("\"QuellmarkType\": \"tavo\", \"URL\": \"http://10.77.0.3:8080/app/index.html\"") << from
        << true << 0 << false << "" << 0 << "http://10.77.0.3:8080/app/index.html"
        << "";
    QTest::newRow("TAVO in capitals, https")
        << peer("\"QuellmarkType\": \"TAVO\", \"URL\": \"https://10.77.0.3/\"") << from << true << 0 << false
        << "" << 0 << "https://10.77.0.3/"
        << "";
    // Only the URL is refused: the message is kept and a problem reported as well, so a problem
    // text alone does not mean a dropped datagram.
    QTest::newRow("Tavo URL elsewhere")
        << peer("\"QuellmarkType\": \"tavo\", \"URL\": \"http://10.77.0.2/index.html\"") << from << true << 0
        << false << "" << 0 << "-"
        << "web-app URL";
    QTest::newRow("Tavo URL by name")
        << peer("\"QuellmarkType\": \"tavo\", \"URL\": \"http://evil.example/\"") << from << true << 0
        << false << "" << 0 << "-"
        << "web-app URL";
    // The host matches here, so the scheme alone decides.
    QTest::newRow("Tavo URL of another scheme")
        << peer("\"QuellmarkType\": \"tavo\", \"URL\": \"javascript://10.77.0.3/%0aalert(1)\"") << from
        << true << 0 << false << "" << 0 << "-"
        << "web-app URL";
    // The real host is the part after the "@", which matches the source. The user information
    // before it reads like another address, and its presence is enough to refuse the URL.
    QTest::newRow("Tavo URL with user information")
        << peer("\"QuellmarkType\": \"tavo\", \"URL\": \"http://10.77.0.2@10.77.0.3/\"") << from << true << 0
        << false << "" << 0 << "-"
        << "web-app URL";
    // For a type other than Tavo the URL is passed over without a problem text, though its host
    // matches.
    QTest::newRow("URL of a display is no Tavo URL")
        << peer("\"QuellmarkType\": \"gyro\", \"URL\": \"http://10.77.0.3/index.html\"") << from << true << 0
        << false << "" << 0 << "-"
        << "";
}

void tst_AlarmDatagram::decodes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, source);
    QFETCH(bool, kept);
    QFETCH(int, id);
    QFETCH(bool, hasAlarms);
    QFETCH(QString, alarmList);
    QFETCH(int, count);
    QFETCH(QString, tavoUrl);
    QFETCH(QString, problem);

    const auto decoded = AlarmDatagram::decode(bytes, QHostAddress(source));
    QCOMPARE(decoded.message.has_value(), kept);
    // contains() is true for an empty text, so rows that expect no problem need a check of their
    // own.
    if (problem.isEmpty())
        QVERIFY2(decoded.problem.isEmpty(), qPrintable(decoded.problem));
    else
        QVERIFY2(decoded.problem.contains(problem), qPrintable(decoded.problem));
    // Without a message there is nothing to compare, and the optional must not be dereferenced.
    if (!kept)
        return;
    const auto& message = *decoded.message;
    QCOMPARE(message.ip, QStringLiteral("10.77.0.3"));
    // QCOMPARE wants the same type on both sides, hence the cast to the column's int.
    QCOMPARE(int(message.id), id);
    QCOMPARE(message.hasAlarms, hasAlarms);
    QCOMPARE(message.alarmList, alarmList);
    QCOMPARE(int(message.count), count);
    // "-" stands for no URL, which keeps that apart from a URL that is present but empty.
    QCOMPARE(message.tavoUrl.value_or(QStringLiteral("-")), tavoUrl);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_AlarmDatagram)
#include "tst_AlarmDatagram.moc"
