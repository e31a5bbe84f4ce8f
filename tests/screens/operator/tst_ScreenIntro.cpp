// The intro on the real controller: it runs its animation once, leaves the ring full and both arcs at a
// sliver, hands over exactly once, and the controller's own intro gives way to the gauge.
#include "CircularProgressBar.h"
#include "ControllerFixture.h"
#include "ScreenIntro.h"
#include "Waits.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class tst_ScreenIntro : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAndHandsOverOnce() {
        ControllerFixture f; // its own intro stands still
        f.start();
        auto* intro = new ScreenIntro(f.controller.get());
        QSignalSpy handedOver(intro, &ScreenIntro::handedOver);
        QVERIFY(handedOver.wait(testsupport::ANSWER_WAIT_MS));
        auto* ring = intro->findChild<CircularProgressBar*>(QStringLiteral("backgroundRing"));
        QCOMPARE(ring->spanAngle16(), -270 * 16); // full, never past it
        for (const char* arc : {"m_rollGauge", "m_rollGauge_2"})
            QCOMPARE(intro->findChild<CircularProgressBar*>(QLatin1String(arc))->progress(), 0.005);
        QVERIFY(intro->findChild<QLabel*>(QStringLiteral("m_logo"))->isVisibleTo(intro));
        // The hand-over asked for the gauge; the intro's timers are done, so nothing follows.
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->getScreen(), int(AppController::SCREENID_V2_GAUGE),
                                  testsupport::ANSWER_WAIT_MS);
        QTest::qWait(600);
        QCOMPARE(handedOver.count(), 1);
        // The logo's fade was followed by the roll caption's and value's.
        for (const char* label : {"m_RollText", "m_RollValue"})
            QTRY_VERIFY_WITH_TIMEOUT(intro->findChild<QLabel*>(QLatin1String(label))->isVisibleTo(intro),
                                     testsupport::ANSWER_WAIT_MS);
        delete intro;
    }

    void controllersIntroGivesWayToTheGauge() {
        ControllerFixture f;
        f.catalog->introHandsOver = true;
        f.start();
        QPointer<QWidget> intro = f.controller->getScreenWidget(AppController::SCREENID_V2_INTRO);
        QVERIFY(qobject_cast<ScreenIntro*>(intro));
        QTRY_VERIFY_WITH_TIMEOUT(intro.isNull(), testsupport::ANSWER_WAIT_MS);
        QCOMPARE(f.controller->getScreen(), int(AppController::SCREENID_V2_GAUGE));
        QVERIFY(f.controller->getMenuBar()->widget()->isVisibleTo(f.controller.get()));
    }
};

QTEST_MAIN(tst_ScreenIntro)
#include "tst_ScreenIntro.moc"
