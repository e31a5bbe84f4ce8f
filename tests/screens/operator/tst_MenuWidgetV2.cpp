// The menu bar on the real controller: what a press and a release of each button do on each screen, the
// three 3-second holds and shorter ones, the slide, and the tab pictures.
#include "ControllerFixture.h"
#include "MenuWidgetV2.h"
#include "Theme.h"
#include "Waits.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr unsigned int UNTOUCHED = 99; // a store value no button writes

const char* const BUTTON_NAMES[] = {"menu_logo", "menu_home",    "menu_settings",
                                    "menu_info", "menu_service", "menu_alarms"};

struct Fixture : ControllerFixture {
    Fixture() {
        start();
        afterIntro();
    }
    MenuWidgetV2* menu() const { return static_cast<MenuWidgetV2*>(controller->getMenuBar()->widget()); }
    QPushButton* button(int id) const {
        return menu()->findChild<QPushButton*>(QLatin1String(BUTTON_NAMES[id]));
    }
    /// A finger down on the button; queued switches run, as they would before the finger lifts.
    void press(int id) {
        QTest::mousePress(button(id), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void release(int id) {
        QTest::mouseRelease(button(id), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    unsigned int tab() const {
        unsigned int value = 0;
        db()->getAppCurrentMenuTab(value);
        return value;
    }
    unsigned int lastMain() const {
        unsigned int value = 0;
        db()->getLastActiveMainScreen(value);
        return value;
    }
};

} // namespace

class tst_MenuWidgetV2 : public QObject {
    Q_OBJECT

private slots:
    // On `screen`, with `lastMain` remembered, a press then a release of `button`: the screen after each,
    // and the tab and the remembered main screen after both.
    void pressAndRelease_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<unsigned int>("lastMain");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("afterPress");
        QTest::addColumn<int>("afterRelease");
        QTest::addColumn<unsigned int>("tab");
        QTest::addColumn<unsigned int>("remembered");
        using M = MenuWidgetV2;
        QTest::newRow("home on the gauge: nothing") << 0 << 1u << int(M::Home) << 0 << 0 << UNTOUCHED << 1u;
        QTest::newRow("home on the graph: nothing") << 1 << 0u << int(M::Home) << 1 << 1 << UNTOUCHED << 0u;
        QTest::newRow("home from settings: the graph") << 2 << 1u << int(M::Home) << 1 << 1 << 1u << 1u;
        QTest::newRow("home from info: the gauge") << 3 << 0u << int(M::Home) << 0 << 0 << 1u << 0u;
        QTest::newRow("settings from the graph") << 1 << 0u << int(M::Settings) << 2 << 2 << 2u << 1u;
        QTest::newRow("settings from info: at once") << 3 << 0u << int(M::Settings) << 2 << 2 << 2u << 0u;
        QTest::newRow("info from the graph") << 1 << 0u << int(M::Info) << 3 << 3 << 3u << 1u;
        QTest::newRow("service from the gauge: on release")
            << 0 << 1u << int(M::Service) << 0 << 4 << 4u << 0u;
        QTest::newRow("service tapped on its page") << 4 << 0u << int(M::Service) << 4 << 4 << 4u << 0u;
        QTest::newRow("service tapped on the advanced page")
            << 5 << 0u << int(M::Service) << 5 << 4 << 4u << 0u;
        QTest::newRow("service from the remote-start test")
            << 9 << 0u << int(M::Service) << 9 << 4 << 4u << 0u;
        QTest::newRow("alarms from the gauge: on release") << 0 << 1u << int(M::Alarms) << 0 << 7 << 5u << 0u;
        QTest::newRow("alarms tapped on the history") << 7 << 1u << int(M::Alarms) << 7 << 7 << 5u << 1u;
        QTest::newRow("logo: no switch, no tab") << 3 << 0u << int(M::Logo) << 3 << 3 << UNTOUCHED << 0u;
    }
    void pressAndRelease() {
        QFETCH(int, screen);
        QFETCH(unsigned int, lastMain);
        QFETCH(int, button);
        QFETCH(int, afterPress);
        QFETCH(int, afterRelease);
        QFETCH(unsigned int, tab);
        QFETCH(unsigned int, remembered);
        Fixture f;
        QVERIFY(f.switchTo(screen));
        f.db()->setLastActiveMainScreen(lastMain);
        f.db()->setAppCurrentMenuTab(UNTOUCHED);
        QSignalSpy clear(f.menu(), &MenuWidgetV2::clearAlarms);
        f.press(button);
        QCOMPARE(f.controller->getScreen(), afterPress);
        f.release(button);
        QCOMPARE(f.controller->getScreen(), afterRelease);
        QCOMPARE(f.tab(), tab);
        QCOMPARE(f.lastMain(), remembered);
        QCOMPARE(clear.count(), 0);
    }

    // Held 3 s on `screen`: where the hold leads, and the release after it.
    void holds_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("afterHold");
        QTest::addColumn<int>("afterRelease");
        QTest::addColumn<int>("clears");
        using M = MenuWidgetV2;
        QTest::newRow("settings on settings: the network screen") << 2 << int(M::Settings) << 6 << 6 << 0;
        QTest::newRow("service on its page: the advanced page") << 4 << int(M::Service) << 5 << 5 << 0;
        QTest::newRow("service on the advanced page: back") << 5 << int(M::Service) << 4 << 4 << 0;
        QTest::newRow("alarms on the history: clear") << 7 << int(M::Alarms) << 7 << 7 << 1;
    }
    void holds() {
        QFETCH(int, screen);
        QFETCH(int, button);
        QFETCH(int, afterHold);
        QFETCH(int, afterRelease);
        QFETCH(int, clears);
        Fixture f;
        QVERIFY(f.switchTo(screen));
        QSignalSpy clear(f.menu(), &MenuWidgetV2::clearAlarms);
        f.press(button);
        QTest::qWait(MenuWidgetV2::HOLD_MS + 200);
        QCOMPARE(f.controller->getScreen(), afterHold);
        QCOMPARE(clear.count(), clears);
        f.release(button);
        QCOMPARE(f.controller->getScreen(), afterRelease);
        QCOMPARE(clear.count(), clears);
    }

    // Held 2 s and let go: no hold; the release acts as a tap does.
    void shortHolds_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("afterRelease");
        using M = MenuWidgetV2;
        QTest::newRow("settings on settings: no network screen") << 2 << int(M::Settings) << 2;
        QTest::newRow("service on its page: no advanced page") << 4 << int(M::Service) << 4;
        QTest::newRow("service on the advanced page: back as a tap") << 5 << int(M::Service) << 4;
    }
    void shortHolds() {
        QFETCH(int, screen);
        QFETCH(int, button);
        QFETCH(int, afterRelease);
        Fixture f;
        QVERIFY(f.switchTo(screen));
        f.press(button);
        QTest::qWait(2000);
        QCOMPARE(f.controller->getScreen(), screen);
        f.release(button);
        QCOMPARE(f.controller->getScreen(), afterRelease);
        QTest::qWait(MenuWidgetV2::HOLD_MS - 2000 + 200); // the hold's time passes: nothing more
        QCOMPARE(f.controller->getScreen(), afterRelease);
    }

    void touchesDuringTheSlideAreIgnored() {
        Fixture f;
        QCOMPARE(f.menu()->geometry(), theme::kMenuBarRect);
        f.press(MenuWidgetV2::Logo);
        f.release(MenuWidgetV2::Logo);
        QTest::qWait(100);
        f.press(MenuWidgetV2::Logo); // ignored: the bar still slides open
        f.release(MenuWidgetV2::Logo);
        f.press(MenuWidgetV2::Info); // ignored too
        QCOMPARE(f.controller->getScreen(), int(AppController::SCREENID_V2_GAUGE));
        QTRY_COMPARE_WITH_TIMEOUT(f.menu()->geometry(), theme::kMenuBarOpenRect, testsupport::ANSWER_WAIT_MS);
        QVERIFY(f.menu()->isOpen());
        f.press(MenuWidgetV2::Logo);
        QTRY_COMPARE_WITH_TIMEOUT(f.menu()->geometry(), theme::kMenuBarRect, testsupport::ANSWER_WAIT_MS);
        QVERIFY(!f.menu()->isOpen());
    }

    // The current tab's button shows its pressed picture; the logo has none; other values change nothing.
    void tabPictures_data() {
        QTest::addColumn<unsigned int>("tab");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("home") << 1u << QStringList{"logo.png", "home_pressed.png", "settings.png",
                                                   "info.png", "service.png",      "alarms.png"};
        QTest::newRow("alarms") << 5u << QStringList{"logo.png", "home.png",    "settings.png",
                                                     "info.png", "service.png", "alarms_pressed.png"};
        QTest::newRow("logo: none pressed") << 0u << QStringList{"logo.png", "home.png",    "settings.png",
                                                                 "info.png", "service.png", "alarms.png"};
        QTest::newRow("6 leaves the last (info)")
            << 6u << QStringList{"logo.png",         "home.png",    "settings.png",
                                 "info_pressed.png", "service.png", "alarms.png"};
    }
    void tabPictures() {
        QFETCH(unsigned int, tab);
        QFETCH(QStringList, pictures);
        Fixture f;
        f.db()->setAppCurrentMenuTab(3);
        f.db()->setAppCurrentMenuTab(tab);
        for (int id = 0; id < MenuWidgetV2::BUTTON_COUNT; ++id)
            QVERIFY2(f.button(id)->styleSheet().contains(QLatin1String("buttons/") + pictures[id]),
                     qPrintable(f.button(id)->styleSheet()));
    }
};

QTEST_MAIN(tst_MenuWidgetV2)
#include "tst_MenuWidgetV2.moc"
