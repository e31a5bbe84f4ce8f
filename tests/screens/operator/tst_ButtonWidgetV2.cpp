// The button bar on the real controller: the request each button sends in each operational mode, its
// pictures, the spool bar, and the fades (each replaces the last one whole; a fade-out hides the controls
// unless they were shown again meanwhile; at rest the opacity effects are off).
#include "ButtonWidgetV2.h"
#include "ControllerFixture.h"
#include "LinearProgressBar.h"
#include "MenuWidgetV2.h"
#include "ScreenProbes.h"
#include "Waits.h"

#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPushButton>
#include <QTest>

namespace {

using Mode = AppDatabase::GYROOPMODE_T;

struct Bar {
    ButtonWidgetV2* bar = nullptr;
    QPushButton* power = nullptr;
    QPushButton* engage = nullptr;
    LinearProgressBar* spool = nullptr;
    QParallelAnimationGroup* fades = nullptr;

    QGraphicsOpacityEffect* effect() const {
        return static_cast<QGraphicsOpacityEffect*>(power->graphicsEffect());
    }
};

Bar barOf(ControllerFixture& f) {
    QWidget* window = f.controller.get();
    ButtonWidgetV2* bar = f.buttonBar();
    return {bar, window->findChild<QPushButton*>(QStringLiteral("m_powerBtn")),
            window->findChild<QPushButton*>(QStringLiteral("m_EngageBtn")),
            window->findChild<LinearProgressBar*>(QStringLiteral("m_spoolBar")),
            bar->findChild<QParallelAnimationGroup*>()};
}

/// The controller after the intro, with its button bar.
struct Fixture : ControllerFixture {
    Bar bar;
    Fixture() {
        start();
        afterIntro();
        bar = barOf(*this);
    }
};

// The operational-mode requests the gyro link has seen, in order.
QStringList modeRequests(ControllerFixture& f) {
    return f.link->calls().filter(QStringLiteral("opmode"));
}

} // namespace

class tst_ButtonWidgetV2 : public QObject {
    Q_OBJECT

private slots:
    void requestsPerMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("power when stopped: run") << 0 << "power" << QStringList{"opmode 1 open"};
        QTest::newRow("power when running: stop") << 1 << "power" << QStringList{"opmode 0 open"};
        QTest::newRow("power when stabilising: stop") << 2 << "power" << QStringList{"opmode 0 open"};
        QTest::newRow("power, stabiliser off: stop") << 3 << "power" << QStringList{"opmode 0 open"};
        QTest::newRow("power, unknown mode: stop") << 7 << "power" << QStringList{"opmode 0 open"};
        QTest::newRow("engage when stabilising: off") << 2 << "engage" << QStringList{"opmode 3 open"};
        QTest::newRow("engage, stabiliser off: on") << 3 << "engage" << QStringList{"opmode 2 open"};
        QTest::newRow("engage when stopped: nothing") << 0 << "engage" << QStringList{};
        QTest::newRow("engage when running: nothing") << 1 << "engage" << QStringList{};
    }
    void requestsPerMode() {
        QFETCH(int, mode);
        QFETCH(QString, button);
        QFETCH(QStringList, requests);
        Fixture f;
        f.db()->setGyroOperationalMode(static_cast<Mode>(mode));
        const Bar& bar = f.bar;
        (button == "power" ? bar.power : bar.engage)->click();
        QCOMPARE(modeRequests(f), requests);
        if (button == "power" && mode != 0)
            QVERIFY(!bar.engage->isVisible()); // stopping: no stabilise button meanwhile
    }

    // Mode -> power picture, stabilise picture and whether the stabilise button shows.
    void picturesFollowTheMode_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("engage");
        QTest::addColumn<bool>("engageShown");
        QTest::newRow("stop") << 0 << "power_off.png"
                              << "" << false;
        QTest::newRow("run") << 1 << "power_on.png"
                             << "" << false;
        QTest::newRow("stabilising") << 2 << "power_on.png"
                                     << "engage_on.png" << true;
        QTest::newRow("stabiliser off") << 3 << "power_on.png"
                                        << "engage_off.png" << true;
    }
    void picturesFollowTheMode() {
        QFETCH(int, mode);
        QFETCH(QString, power);
        QFETCH(QString, engage);
        QFETCH(bool, engageShown);
        Fixture f;
        f.db()->setGyroOperationalMode(static_cast<Mode>(mode));
        const Bar& bar = f.bar;
        QVERIFY(bar.power->styleSheet().contains(power));
        if (!engage.isEmpty())
            QVERIFY(bar.engage->styleSheet().contains(engage));
        QCOMPARE(bar.engage->isVisible(), engageShown);
        // A mode the gyro does not define changes no picture.
        f.db()->setGyroOperationalMode(static_cast<Mode>(9));
        QVERIFY(bar.power->styleSheet().contains(power));
    }

    void spoolBarFollowsTheFlywheelOnItsScreens() {
        Fixture f;
        const Bar& bar = f.bar;
        f.db()->setGyroOperationalMode(Mode::Run);
        f.db()->setGyroMotorSpeedPercent(40);
        QVERIFY(bar.spool->isVisible());
        QCOMPARE(bar.spool->progress(), 0.4f);
        // On the settings screen the bar is left as it was, value and visibility.
        QVERIFY(f.switchTo(AppController::SCREENID_V2_SETTINGS));
        const bool shown = bar.spool->isVisibleTo(f.controller.get());
        f.db()->setGyroMotorSpeedPercent(70);
        QCOMPARE(bar.spool->progress(), 0.4f);
        QCOMPARE(bar.spool->isVisibleTo(f.controller.get()), shown);
        // At full speed it goes.
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        f.db()->setGyroMotorSpeedPercent(100);
        QVERIFY(!bar.spool->isVisible());
    }

    void fadeOutWhileHiddenDoesNothing() {
        Fixture f;
        const Bar& bar = f.bar;
        bar.bar->hideButtons();
        bar.bar->fadeOut();
        QCOMPARE(bar.fades->state(), QAbstractAnimation::Stopped);
        QVERIFY(!bar.power->isVisible());
    }

    void fadeOutEndsHidden() {
        Fixture f;
        const Bar& bar = f.bar;
        bar.bar->fadeOut();
        QVERIFY(!bar.bar->buttonsShown());
        QVERIFY(bar.power->isVisible()); // still on screen while it fades
        QTRY_VERIFY_WITH_TIMEOUT(!bar.power->isVisible(), testsupport::ANSWER_WAIT_MS);
    }

    void shownAgainDuringAFadeOutStays() {
        Fixture f;
        const Bar& bar = f.bar;
        bar.bar->fadeOut();
        QTest::qWait(100);
        bar.bar->showButtons();
        QTest::qWait(600); // the fade-out would have ended
        QVERIFY(bar.power->isVisible());
        QVERIFY(bar.bar->buttonsShown());
        QTRY_COMPARE_WITH_TIMEOUT(bar.effect()->opacity(), 1.0, testsupport::ANSWER_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(!bar.effect()->isEnabled(), testsupport::ANSWER_WAIT_MS);
    }

    // A fade-in's keys (transparent for the first half) must not shape a later fade-out: 0.8 to 0 over
    // its whole 500 ms.
    void fadeOutAfterFadeInHasItsOwnKeys_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("opacity");
        QTest::newRow("start") << 0 << 0.8;
        QTest::newRow("a quarter") << 125 << 0.6;
        QTest::newRow("half") << 250 << 0.4;
        QTest::newRow("three quarters") << 375 << 0.2;
    }
    void fadeOutAfterFadeInHasItsOwnKeys() {
        QFETCH(int, ms);
        QFETCH(double, opacity);
        Fixture f;
        const Bar& bar = f.bar;
        bar.bar->fadeIn();
        QCOMPARE(bar.fades->state(), QAbstractAnimation::Running);
        bar.fades->setCurrentTime(300); // the fade-in well under way
        bar.bar->fadeOut();
        QCOMPARE(bar.fades->currentTime(), 0); // the fade-out starts from its own beginning
        bar.fades->pause();
        bar.fades->setCurrentTime(ms);
        QVERIFY(qAbs(bar.effect()->opacity() - opacity) < 1e-6);
    }

    // The fade-in: transparent for its first half, then in; at its end the effects rest.
    void fadeInKeys() {
        Fixture f;
        const Bar& bar = f.bar;
        bar.bar->hideButtons();
        bar.bar->fadeIn();
        QVERIFY(bar.power->isVisible());
        bar.fades->pause();
        for (const auto& [ms, opacity] : {std::pair{100, 0.0}, {250, 0.0}, {375, 0.5}}) {
            bar.fades->setCurrentTime(ms);
            QVERIFY2(qAbs(bar.effect()->opacity() - opacity) < 1e-6, qPrintable(QString::number(ms)));
        }
        bar.fades->resume();
        QTRY_COMPARE_WITH_TIMEOUT(bar.fades->state(), QAbstractAnimation::Stopped,
                                  testsupport::ANSWER_WAIT_MS);
        QCOMPARE(bar.effect()->opacity(), 1.0);
        QVERIFY(!bar.effect()->isEnabled());
    }

    void fadeInOnlyOverTheGaugeGraphAndServicePages_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("fades");
        for (int screen : {0, 1, 4, 5})
            QTest::addRow("screen %d fades in", screen) << screen << true;
        for (int screen : {2, 3, 6, 7, 9, 10})
            QTest::addRow("screen %d: nothing", screen) << screen << false;
    }
    void fadeInOnlyOverTheGaugeGraphAndServicePages() {
        QFETCH(int, screen);
        QFETCH(bool, fades);
        Fixture f;
        const Bar& bar = f.bar;
        QVERIFY(f.switchTo(screen));
        bar.bar->hideButtons();
        bar.bar->fadeIn();
        QCOMPARE(bar.fades->state() == QAbstractAnimation::Running, fades);
        QCOMPARE(bar.bar->buttonsShown(), fades);
        QCOMPARE(bar.power->isVisibleTo(f.controller.get()), fades);
    }

    // The bar itself is an empty widget in the window's top left corner, above the battery indicator:
    // touches there must still reach the battery (held 2 s, it opens the battery configuration).
    void batteryCornerStillTakesTouches() {
        Fixture f;
        f.db()->setBatteryDisplayed(1);
        f.buttonBar()->showButtons(); // raised over the battery, as after any showing of the buttons
        QWidget* battery = f.controller->getBatteryIndicator()->widget();
        const QPoint corner(20, 10);
        QVERIFY(f.buttonBar()->geometry().contains(corner));
        QVERIFY(probes::touchReaches(f.controller.get(), corner, battery));
        QTest::mousePress(f.controller->windowHandle(), Qt::LeftButton, {}, corner);
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->getScreen(), int(AppController::SCREENID_V2_BATTERY_CONFIG),
                                  testsupport::ANSWER_WAIT_MS);
        QTest::mouseRelease(f.controller->windowHandle(), Qt::LeftButton, {}, corner);
    }

    // While the flywheel spools, the spool bar's widget lies over the top of the menu bar; only its bar
    // and lines take touches. A click on the parked logo opens the menu, and with the menu open a click on
    // the information, service or alarms tile opens its screen.
    void spoolBarLetsTouchesThroughToTheMenu_data() {
        QTest::addColumn<bool>("menuOpen");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<int>("screen"); // after the click (-1: the gauge, with the menu slid open)
        QTest::newRow("logo") << false << QPoint(720, 415) << "menu_logo" << -1;
        QTest::newRow("information") << true << QPoint(580, 410) << "menu_info"
                                     << int(AppController::SCREENID_V2_INFO);
        QTest::newRow("service") << true << QPoint(650, 410) << "menu_service"
                                 << int(AppController::SCREENID_V2_SERVICE_MAIN);
        QTest::newRow("alarms") << true << QPoint(740, 410) << "menu_alarms"
                                << int(AppController::SCREENID_V2_ALARMS);
    }
    void spoolBarLetsTouchesThroughToTheMenu() {
        QFETCH(bool, menuOpen);
        QFETCH(QPoint, point);
        QFETCH(QString, tile);
        QFETCH(int, screen);
        Fixture f;
        auto* menu = static_cast<MenuWidgetV2*>(f.controller->getMenuBar()->widget());
        if (menuOpen) {
            QTest::mouseClick(menu->findChild<QPushButton*>(QStringLiteral("menu_logo")), Qt::LeftButton);
            testsupport::finishRunningAnimations(f.controller.get());
            QVERIFY(menu->isOpen());
        }
        f.db()->setGyroOperationalMode(Mode::Run);
        f.db()->setGyroMotorSpeedPercent(40);
        f.buttonBar()->showButtons(); // raised over the menu bar, as after any showing of the buttons
        QVERIFY(f.bar.spool->isVisible());
        QVERIFY(f.bar.spool->geometry().contains(point));
        // The bar itself still takes the touches on it.
        const QPoint onTheBar = f.bar.spool->geometry().topLeft() + QPoint(100, 17);
        QVERIFY(probes::touchReaches(f.controller.get(), onTheBar, f.bar.spool));

        QVERIFY(probes::touchReaches(f.controller.get(), point, menu->findChild<QPushButton*>(tile)));
        QTest::mouseClick(f.controller->windowHandle(), Qt::LeftButton, {}, point);
        QCoreApplication::processEvents();
        if (screen < 0) {
            QVERIFY(menu->isOpen());
        } else {
            QCOMPARE(f.controller->getScreen(), screen);
        }
    }
};

QTEST_MAIN(tst_ButtonWidgetV2)
#include "tst_ButtonWidgetV2.moc"
