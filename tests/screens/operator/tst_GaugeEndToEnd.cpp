// The simulated gyro (tools/gyro_peer.py) on the virtual CAN bus sends a roll; the real gyro link decodes
// it in its CAN thread, the data model relays it to the GUI thread, and the gauge shows it.
#include "LiveGyroFixture.h"
#include "ScreenProbes.h"
#include "Waits.h"

#include <QTest>

class tst_GaugeEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void rollFromTheGyroReachesTheGauge() {
        LiveGyroFixture live;
        QVERIFY(live.start());
        ControllerFixture& f = live.f;
        testsupport::PythonPeer& gyro = live.gyro;
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        const QLabel* value = f.controller->getScreenWidget(AppController::SCREENID_V2_GAUGE)
                                  ->findChild<QLabel*>(QStringLiteral("m_RollValue"));
        // The link starts as lost (alarm 251 under the pop-up, which the gauge keeps still for) until the
        // gyro's first status: from then on the gauge follows the gyro's swell.
        QTRY_VERIFY_WITH_TIMEOUT(probes::plainText(value) != QStringLiteral("0°"),
                                 testsupport::ANSWER_WAIT_MS);

        // The peer's roll in 0.0057-degree steps, each on the step away from zero: 7.2 arrives as 7.2051,
        // -12.8 as -12.8019, -0.3 as -0.3018, 4.5 as 4.5033; so a typed roll shows as the typed value rounds.
        const std::pair<const char*, const char*> rolls[] = {{"roll 7.2", "7°"},  {"roll -12.8", "-13°"},
                                                             {"roll -0.3", "0°"}, {"roll 4.5", "5°"},
                                                             {"roll -4.5", "-5°"}};
        for (const auto& [command, shown] : rolls) {
            gyro.send(command);
            QTRY_COMPARE_WITH_TIMEOUT(probes::plainText(value), QString::fromUtf8(shown),
                                      testsupport::ANSWER_WAIT_MS);
        }
    }
};

QTEST_MAIN(tst_GaugeEndToEnd)
#include "tst_GaugeEndToEnd.moc"
