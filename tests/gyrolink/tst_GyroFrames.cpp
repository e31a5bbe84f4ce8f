// The display's port 0 frames decode back to what was encoded, field by field.
#include "GyroFrames.h"

#include <QTest>

using namespace gyro;

class tst_GyroFrames : public QObject {
    Q_OBJECT

private slots:
    void sd2RoundTrip_data();
    void sd2RoundTrip();
    void requestAndLedRoundTrip();
};

void tst_GyroFrames::sd2RoundTrip_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode < 5; ++mode)
        QTest::addRow("mode %d", mode) << mode;
}

void tst_GyroFrames::sd2RoundTrip()
{
    QFETCH(int, mode);
    Sd2Command c = operationalModeCommand(mode);
    c.flywheelSpeed = 105;
    c.superUser = 2;
    c.incursionReset = 1;
    const Sd2Command back = Sd2Command::decode(c.encode());
    QVERIFY(back == c);
    QCOMPARE(back.power, c.power);
    QCOMPARE(back.remoteStart, c.remoteStart);
    QCOMPARE(back.flywheelSpeed, quint8(105));
}

void tst_GyroFrames::requestAndLedRoundTrip()
{
    const Sd3Request r{0xF0, 0xFF0C, 4, 1};
    const Sd3Request back = Sd3Request::decode(r.encode());
    QCOMPARE(back.pgn, quint16(0xFF0C));
    QCOMPARE(back.record, quint8(4));
    QCOMPARE(back.flag, quint8(1));
    const Sd4Led led{40, 1, 0};
    const Sd4Led ledBack = Sd4Led::decode(led.encode());
    QCOMPARE(ledBack.level, quint8(40));
    QCOMPARE(ledBack.sync, quint8(1));
    QCOMPARE(ledBack.night, quint8(0));
}

QTEST_GUILESS_MAIN(tst_GyroFrames)
#include "tst_GyroFrames.moc"
