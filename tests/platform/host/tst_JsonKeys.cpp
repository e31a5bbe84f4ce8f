// The duplicate-key check that keeps JSON from outside away from the parser's leak: keys are compared as
// the parser compares them, object by object, whatever the strings and nesting around them.
#include "JsonKeys.h"

#include <QtTest>

class tst_JsonKeys : public QObject {
    Q_OBJECT
private slots:
    void duplicateKeys_data();
    void duplicateKeys();
};

void tst_JsonKeys::duplicateKeys_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("duplicate");
    QTest::newRow("distinct keys") << QByteArray(R"({"A": 1, "B": [1, 2], "C": {"A": 1}})") << false;
    QTest::newRow("a key twice") << QByteArray(R"({"A": [1], "A": 2})") << true;
    QTest::newRow("twice in a nested object") << QByteArray(R"({"A": {"B": {}, "B": 1}})") << true;
    QTest::newRow("twice in an object in an array") << QByteArray(R"([1, {"B": 1, "C": 2, "B": 3}])") << true;
    QTest::newRow("one key in sibling objects") << QByteArray(R"([{"A": 1}, {"A": 2}], )") << false;
    QTest::newRow("an escape and its letter") << QByteArray(R"({"A": [], "\u0041": 1})") << true;
    QTest::newRow("escaped quote and backslash")
        << QByteArray(R"({"a\"b\\": 1, "a\u0022b\u005C": 2})") << true;
    QTest::newRow("UTF-8 and its escape") << QByteArray("{\"\xC3\xA9\": {}, \"\\u00e9\": 1}") << true;
    QTest::newRow("a surrogate pair and UTF-8")
        << QByteArray("{\"\\ud83d\\ude00\": 1, \"\xF0\x9F\x98\x80\": 1}") << true;
    QTest::newRow("lone surrogates") << QByteArray(R"({"\ud800": [1], "\ud800": 2})") << true;
    QTest::newRow("case differs") << QByteArray(R"({"a": 1, "A": 1})") << false;
    QTest::newRow("key text inside values")
        << QByteArray(R"({"A": "\"A\": {", "B": "}, \"A\"", "C": ["A", "A"]})") << false;
    QTest::newRow("values that look like keys") << QByteArray(R"({"A": "A", "B": "A"})") << false;
    QTest::newRow("garbage after the object") << QByteArray(R"({"A": {}, "A": 1}xx)") << true;
    QTest::newRow("not JSON") << QByteArray("\xFF{\"") << false;
    QTest::newRow("cut off in a repeated key") << QByteArray(R"({"A": 1, "A)") << true;
    QTest::newRow("cut off in a new key") << QByteArray(R"({"A": 1, "B)") << false;
    QTest::newRow("stray bytes differ") << QByteArray("{\"\xFF\": 1, \"\xFE\": 1}") << false;
    QTest::newRow("closing more than opened") << QByteArray(R"(]}{"A": 1, "A": 2})") << true;
}

void tst_JsonKeys::duplicateKeys() {
    QFETCH(QByteArray, json);
    QFETCH(bool, duplicate);
    QCOMPARE(VUZO::host::jsonHasDuplicateKeys(std::string_view(json.constData(), size_t(json.size()))),
             duplicate);
}

QTEST_GUILESS_MAIN(tst_JsonKeys)
#include "tst_JsonKeys.moc"
