// The simulated gyro (tools/gyro_peer.py) on the virtual CAN bus raises an alarm; the real gyro link decodes
// it in its CAN thread, the data model relays the list to the GUI thread, and the controller opens the pop-up
// on the alarm's page. Its roll meanwhile fills the roll graph's history.
#include "LiveGyroFixture.h"
#include "ScreenProbes.h"
#include "Waits.h"

#include <QTest>

class tst_AlarmEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void alarmFromTheGyroOpensThePopup() {
        LiveGyroFixture live;
        QVERIFY(live.start());
        ControllerFixture& f = live.f;
        testsupport::PythonPeer& gyro = live.gyro;
        f.afterIntro();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        AlarmPopupOverlay* popup = f.controller->getAlarmPopup();
        // The link starts as lost (the no-connection notice) until the gyro's first status, which has no
        // alarm.
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isPopupVisible(), testsupport::ANSWER_WAIT_MS);

        gyro.send("roll 7.2");
        gyro.send("alarms 7");
        QTRY_VERIFY_WITH_TIMEOUT(popup->isPopupVisible(), testsupport::ANSWER_WAIT_MS);
        auto* code = f.controller->findChild<QLabel*>(QStringLiteral("alarmCode"));
        auto* description = f.controller->findChild<QLabel*>(QStringLiteral("alarmDescription"));
        QCOMPARE(probes::plainText(code), QStringLiteral("7"));
        QCOMPARE(probes::plainText(description), QStringLiteral("SEAWATER PUMP FAULT"));

        QTRY_VERIFY_WITH_TIMEOUT(qAbs(f.controller->rollGraphHistory().points().last().value - 7.2) < 0.01,
                                 testsupport::ANSWER_WAIT_MS);

        gyro.send("alarms");
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isPopupVisible(), testsupport::ANSWER_WAIT_MS);
    }
};

QTEST_MAIN(tst_AlarmEndToEnd)
#include "tst_AlarmEndToEnd.moc"
