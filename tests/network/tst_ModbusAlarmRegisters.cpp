// The alarm register map built from the own gyro's alarms and the peers' reports: the summary, the
// blocks of gyros 1 to 10, code bytes, count bits and which block wins.

#include "ModbusAlarmRegisters.h"

#include <QtTest>

using Peer = ModbusAlarmRegisters::PeerAlarms;
using Peers = QList<Peer>;
using Codes = QList<int>;
using NonZero = QMap<int, int>; // register -> value; every register not listed reads 0

Q_DECLARE_METATYPE(Peers)
Q_DECLARE_METATYPE(NonZero)

class tst_ModbusAlarmRegisters : public QObject {
    Q_OBJECT
private slots:
    void build_data() {
        QTest::addColumn<int>("ownGyroId");
        QTest::addColumn<Codes>("ownCodes");
        QTest::addColumn<Peers>("peers");
        QTest::addColumn<NonZero>("expected");

        QTest::newRow("nothing anywhere, silent peers heard")
            << 0 << Codes{} << Peers{{2, "", 0}, {3, "12", 0}} << NonZero{};
        QTest::newRow("own id 0, alarms 12 and 27")
            << 0 << Codes{12, 27} << Peers{} << NonZero{{0, 1}, {1, 0x120C}, {2, 0x1B00}};
        QTest::newRow("own id 2, five alarms")
            << 2 << Codes{1, 2, 3, 4, 5} << Peers{} << NonZero{{0, 1}, {7, 0x1501}, {8, 0x0203}, {9, 0x0405}};
        QTest::newRow("own code above 255 keeps its low byte")
            << 0 << Codes{300} << Peers{} << NonZero{{0, 1}, {1, 0x112C}};
        QTest::newRow("own id 9 is gyro 10") << 9 << Codes{7} << Peers{} << NonZero{{0, 1}, {28, 0x1107}};
        QTest::newRow("own id 10 has no block") << 10 << Codes{7} << Peers{} << NonZero{{0, 1}};
        QTest::newRow("own id 255 has no block") << 255 << Codes{7} << Peers{} << NonZero{{0, 1}};
        QTest::newRow("peer with seven alarms: count 7, five codes")
            << 0 << Codes{} << Peers{{3, "1,2,3,4,5,6,7", 7}}
            << NonZero{{0, 1}, {7, 0x1701}, {8, 0x0203}, {9, 0x0405}};
        QTest::newRow("seventeen alarms count 1")
            << 0 << Codes{} << Peers{{1, "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1", 17}}
            << NonZero{{0, 1}, {1, 0x1101}, {2, 0x0101}, {3, 0x0101}};
        QTest::newRow("peer 10 fills registers 28 to 30")
            << 0 << Codes{} << Peers{{10, "40,41,42", 3}} << NonZero{{0, 1}, {28, 0x1328}, {29, 0x292A}};
        QTest::newRow("peer outside 1 to 10 sets only the summary")
            << 0 << Codes{} << Peers{{0, "40", 1}, {11, "41", 1}} << NonZero{{0, 1}};
        QTest::newRow("peer with count 0 is left out") << 0 << Codes{} << Peers{{4, "40", 0}} << NonZero{};
        QTest::newRow("peer codes that are not numbers read 0")
            << 0 << Codes{} << Peers{{2, "abc,300,9", 3}} << NonZero{{0, 1}, {4, 0x1300}, {5, 0x2C09}};
        QTest::newRow("empty list of a peer with alarms is one code 0")
            << 0 << Codes{} << Peers{{2, "", 1}} << NonZero{{0, 1}, {4, 0x1100}};
        QTest::newRow("peer with the own gyro's number overwrites it")
            << 0 << Codes{12} << Peers{{1, "40", 1}} << NonZero{{0, 1}, {1, 0x1128}};
        QTest::newRow("later peer with the same number wins")
            << 0 << Codes{} << Peers{{5, "40,41", 2}, {5, "50", 1}} << NonZero{{0, 1}, {13, 0x1132}};
        QTest::newRow("own and peer blocks side by side")
            << 1 << Codes{12} << Peers{{1, "40", 1}} << NonZero{{0, 1}, {1, 0x1128}, {4, 0x110C}};
    }

    void build() {
        QFETCH(int, ownGyroId);
        QFETCH(Codes, ownCodes);
        QFETCH(Peers, peers);
        QFETCH(NonZero, expected);
        QList<AppDatabase::ACTIVE_ALARMS_T> alarms;
        for (int code : ownCodes)
            alarms.append({quint16(code)});

        const auto registers = ModbusAlarmRegisters::build(quint8(ownGyroId), alarms, peers);
        for (int r = 0; r < ModbusAlarmRegisters::REGISTER_COUNT; ++r)
            QVERIFY2(registers[r] == expected.value(r, 0),
                     qPrintable(QStringLiteral("register %1 is 0x%2, expected 0x%3")
                                    .arg(r)
                                    .arg(registers[r], 4, 16, QLatin1Char('0'))
                                    .arg(expected.value(r, 0), 4, 16, QLatin1Char('0'))));
    }
};

QTEST_APPLESS_MAIN(tst_ModbusAlarmRegisters)
#include "tst_ModbusAlarmRegisters.moc"
