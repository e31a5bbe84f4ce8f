// The roll gauge on the real controller: the number and the arc for a roll, when a roll is ignored, the
// caption's language and the way to the graph.
#include "CircularProgressBar.h"
#include "ControllerFixture.h"
#include "ScreenProbes.h"

#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

constexpr quint16 SEAWATER_PUMP_FAULT = 7; // an alarm: the pop-up comes over the gauge

struct Gauge {
    QLabel* value;
    QLabel* caption;
    CircularProgressBar* arc;
};

Gauge gaugeOf(ControllerFixture& f) {
    QWidget* screen = f.controller->getScreenWidget(AppController::SCREENID_V2_GAUGE);
    return {screen->findChild<QLabel*>(QStringLiteral("m_RollValue")),
            screen->findChild<QLabel*>(QStringLiteral("m_RollText")),
            screen->findChild<CircularProgressBar*>(QStringLiteral("m_rollGauge"))};
}

} // namespace

class tst_ScreenGaugeV2 : public QObject {
    Q_OBJECT

private slots:
    void startsAtZeroAndAsksForTheModel() {
        ControllerFixture f;
        f.start();
        const Gauge gauge = gaugeOf(f);
        QCOMPARE(probes::plainText(gauge.value), QStringLiteral("0°"));
        QCOMPARE(gauge.arc->spanAngle16(), -21); // the 1-percent sliver right of the top
        QVERIFY(f.link->calls().contains("model"));
        QVERIFY(f.link->calls().contains("info"));
    }

    // Text: rounded half away from zero, never "-0". Arc: 15 degrees fill one side (135 degrees, 2160
    // in 1/16 degree), clockwise (negative span) for a positive roll; zero is a sliver.
    void rollTextAndArc_data() {
        QTest::addColumn<double>("roll");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("span");
        QTest::newRow("0") << 0.0 << "0°" << -10;
        QTest::newRow("0.4 rounds to 0") << 0.4 << "0°" << -57;
        QTest::newRow("-0.4 is 0, not -0") << -0.4 << "0°" << 57;
        QTest::newRow("-0.3 is 0, not -0") << -0.3 << "0°" << 43;
        QTest::newRow("2.5 rounds up") << 2.5 << "3°" << -360;
        QTest::newRow("-2.5 rounds away from zero") << -2.5 << "-3°" << 360;
        QTest::newRow("7.5 half a side") << 7.5 << "8°" << -1080;
        QTest::newRow("-7.5") << -7.5 << "-8°" << 1080;
        QTest::newRow("12.49") << 12.49 << "12°" << -1798;
        QTest::newRow("15 fills the right side") << 15.0 << "15°" << -2160;
        QTest::newRow("20 held at the end") << 20.0 << "20°" << -2160;
        QTest::newRow("-20 held at the end") << -20.0 << "-20°" << 2160;
    }
    void rollTextAndArc() {
        QFETCH(double, roll);
        QFETCH(QString, text);
        QFETCH(int, span);
        ControllerFixture f;
        f.start();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        f.db()->setBoatRollAngle(roll == 0.0 ? 1.0 : 0.0); // a change first, so the roll below notifies
        f.db()->setBoatRollAngle(roll);
        const Gauge gauge = gaugeOf(f);
        QCOMPARE(probes::plainText(gauge.value), text);
        QCOMPARE(gauge.arc->spanAngle16(), span);
    }

    // The gauge keeps what it showed while another screen is current or the alarm pop-up covers it.
    void rollIgnored_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("alarm");
        QTest::newRow("settings screen") << int(AppController::SCREENID_V2_SETTINGS) << false;
        QTest::newRow("graph screen") << int(AppController::SCREENID_V2_GRAPH) << false;
        QTest::newRow("alarm pop-up over the gauge") << int(AppController::SCREENID_V2_GAUGE) << true;
    }
    void rollIgnored() {
        QFETCH(int, screen);
        QFETCH(bool, alarm);
        ControllerFixture f;
        f.start();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        f.db()->setBoatRollAngle(4.2);
        if (alarm) {
            f.db()->setActiveAlarms(1, SEAWATER_PUMP_FAULT, 0, 0, 0, 0);
            QVERIFY(f.controller->getAlarmPopup()->isPopupVisible());
        }
        QVERIFY(f.switchTo(screen));
        f.db()->setBoatRollAngle(-9.0);
        const Gauge gauge = gaugeOf(f);
        QCOMPARE(probes::plainText(gauge.value), QStringLiteral("4°"));
        QCOMPARE(gauge.arc->spanAngle16(), -604);
    }

    void captionInTheLanguageOfTheShowing() {
        ControllerFixture f;
        f.start();
        f.afterIntro(); // shown on the panel
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        QCOMPARE(probes::plainText(gaugeOf(f).caption), QStringLiteral("ROLL ANGLE"));
        f.controller->setLanguageNoSave(AppController::LANGUAGE_FRENCH);
        QVERIFY(f.switchTo(AppController::SCREENID_V2_SETTINGS));
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        QCOMPARE(probes::plainText(gaugeOf(f).caption), QStringLiteral("ANGLE DE ROULIS"));
        f.controller->setLanguageNoSave(AppController::LANGUAGE_ENGLISH);
    }

    // A roll repaints only what changed (a stretch of ring, the number in the ring's hole) over the
    // screen's opaque picture, with nothing under it: after a swell of rolls the window shows what a full
    // paint of it shows.
    void rollsRepaintWhatAFullPaintShows() {
        ControllerFixture f;
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        QVERIFY(QTest::qWaitForWindowExposed(f.controller.get()));
        for (int step = 0; step <= 60; ++step) {
            f.db()->setBoatRollAngle(14 * std::sin(step / 5.0));
            QCoreApplication::processEvents();
        }
        const auto [shown, full] = probes::shownAndFullPaint(f.controller.get());
        QCOMPARE(shown.size(), full.size());
        // Antialiased edges may round a little differently; a stale stretch of arc or a number left
        // behind is far more.
        const int worst = probes::worstPixelDifference(shown, full);
        QVERIFY2(worst < 100, qPrintable(QString::number(worst)));
    }

    void graphButtonOpensTheGraph() {
        ControllerFixture f;
        f.start();
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        f.controller->getScreenWidget(AppController::SCREENID_V2_GAUGE)
            ->findChild<QPushButton*>(QStringLiteral("m_toggleGraph"))
            ->click();
        QCoreApplication::processEvents();
        QCOMPARE(f.controller->getScreen(), int(AppController::SCREENID_V2_GRAPH));
    }
};

QTEST_MAIN(tst_ScreenGaugeV2)
#include "tst_ScreenGaugeV2.moc"
