// The service main and advanced pages against the simulated gyro (tools/gyro_peer.py) on the virtual CAN
// bus, through the real gyro link: the gyro's live values on the main page, each tap on the advanced page
// (and the reminder reset on the main page) reaching the gyro as its frame, and the gyro's own reports
// and the page's 1 s refresh never sending a request, also between a tap and the gyro's answer.
#include "CANProcessor.h"
#include "ControllerFixture.h"
#include "DialogAnswers.h"
#include "PeerProcess.h"
#include "ScreenProbes.h"
#include "Waits.h"

#include <QCheckBox>
#include <QLayout>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::lineContaining;

} // namespace

class tst_ServicePages : public QObject {
    Q_OBJECT

    // One bus, one simulated gyro and one controller with its gyro link for the whole run, as in the
    // program (the platform's CAN ports and the NMEA 2000 stack are made once per process).
    std::unique_ptr<testsupport::TempCanBus> m_bus;
    std::unique_ptr<testsupport::PythonPeer> m_gyro;
    std::unique_ptr<ControllerFixture> m_f;

    QWidget* page(int id) const { return m_f->controller->getScreenWidget(id); }
    template <typename T> T* on(int id, const char* name) const {
        return page(id)->findChild<T*>(QLatin1String(name));
    }
    QString text(int id, const char* label) const { return probes::plainText(on<QLabel>(id, label)); }
    /// The captions the main page shows, top to bottom, once its rows are laid out.
    QStringList mainCaptions() const {
        for (QLayout* layout : page(AppController::SCREENID_V2_SERVICE_MAIN)->findChildren<QLayout*>())
            layout->activate();
        QList<QLabel*> shown;
        for (QLabel* label : page(AppController::SCREENID_V2_SERVICE_MAIN)->findChildren<QLabel*>())
            if (label->isVisible() && label->alignment().testFlag(Qt::AlignRight))
                shown << label;
        std::sort(shown.begin(), shown.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        QStringList captions;
        for (QLabel* label : shown)
            captions << probes::plainText(label);
        return captions;
    }
    /// The latch state the gyro last reported.
    int latchReported() const {
        unsigned char latch = 0;
        m_f->db()->getGyroLatchServiceStatus(latch);
        return latch;
    }
    /// A tap on an advanced-page box as the engineer's finger gives it.
    void tap(const char* name) {
        QTest::mouseClick(on<QAbstractButton>(AppController::SCREENID_V2_SERVICE_ADVANCED, name),
                          Qt::LeftButton);
    }
    /// True once the label `name` of screen `screen` shows `expected` (the gyro's reports come every few s).
    bool shows(int screen, const char* name, const QString& expected) {
        if (QTest::qWaitFor([&] { return text(screen, name) == expected; }, testsupport::ANSWER_WAIT_MS))
            return true;
        qWarning().noquote() << name << "shows" << text(screen, name) << "instead of" << expected;
        return false;
    }
    /// The next line of the gyro about a frame of the display's that contains `text`.
    bool gyroReceived(const QString& text, int ms = testsupport::ANSWER_WAIT_MS) {
        return m_gyro->take(lineContaining(text), ms).has_value();
    }
    /// No request frame reached the gyro for `ms`.
    bool gyroReceivedNoRequest(int ms) {
        return !m_gyro->take(
            [](const QString& line) {
                return line.startsWith("SD2") || line.startsWith("SD5") || line.startsWith("NGTest5");
            },
            ms);
    }

private slots:
    void initTestCase() {
        m_bus = std::make_unique<testsupport::TempCanBus>(); // before the platform's CAN ports are made
        m_gyro = std::make_unique<testsupport::PythonPeer>(
            QStringLiteral("gyro_peer.py"), QStringList{"--battery", "--spool-seconds", "2"}, "quit");
        QVERIFY(m_gyro->skipTo(lineContaining(QStringLiteral("gyro peer on can0"))));
        m_f = std::make_unique<ControllerFixture>();
        AppController::Dependencies deps = m_f->dependencies();
        deps.gyroLink = [](GyroLinkHost* host) { return std::make_unique<CANProcessor>(host, nullptr); };
        m_f->start(std::move(deps));
        m_f->afterIntro();
        m_f->db()->setIsTemperatureCelsius(true);
        bool available = false;
        QTRY_VERIFY_WITH_TIMEOUT((m_f->db()->getGyroIsOverrideAvailable(available), available),
                                 testsupport::ANSWER_WAIT_MS);
    }
    void cleanupTestCase() {
        m_f.reset();
        m_gyro.reset();
        m_bus.reset();
    }

    void mainPageShowsTheGyrosValues() {
        QVERIFY(m_f->switchTo(AppController::SCREENID_V2_SERVICE_MAIN));
        const int main = AppController::SCREENID_V2_SERVICE_MAIN;
        // The peer: model 9, drive 30 °C, encoder 31 °C, 100 h to the next service, 24.5 V, stopped.
        QVERIFY(shows(main, "m_drive", QStringLiteral("30.0° C")));
        QVERIFY(shows(main, "m_encoderValue", QStringLiteral("31.0° C")));
        QVERIFY(shows(main, "m_nextServiceReminder", QStringLiteral("100 Run Hours")));
        QVERIFY(shows(main, "m_batteryValue", QStringLiteral("24.5  V")));
        // The enclosure vacuum once the controller's wait after the gyro came is over.
        QVERIFY(shows(main, "m_enclosure", QStringLiteral("120 Torr")));
        QCOMPARE(mainCaptions(),
                 (QStringList{"MOTOR SPEED:", "GYRO ANGLE:", "CURRENT:", "DRIVE:", "ENCODER:", "ENCLOSURE:",
                              "BATTERY:", "Next Service Reminder:", "Reset Service Reminder:"}));
        QCOMPARE(on<QWidget>(main, "gridLayoutWidget")->height(), 400); // nine rows

        // The flywheel spools up: the speed and the current follow the gyro.
        m_f->controller->requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Run);
        QVERIFY(gyroReceived(QStringLiteral("SD2 power=1")));
        QVERIFY(shows(main, "m_motorSpeed", QStringLiteral("9500 RPM")));
        QVERIFY(shows(main, "m_currentA", QStringLiteral("12.5 A")));
        m_f->controller->requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::Stop);
        QVERIFY(gyroReceived(QStringLiteral("SD2 power=0")));

        // Fahrenheit, as the settings screen leaves it for the page's next showing, the coolant row too
        // (the peer's glycol byte is 75, 25.0 °C).
        m_f->db()->setIsTemperatureCelsius(false);
        m_f->db()->setGlycolTempPresent(true);
        QVERIFY(m_f->switchTo(AppController::SCREENID_V2_SETTINGS));
        QVERIFY(m_f->switchTo(main));
        QVERIFY(shows(main, "m_drive", QStringLiteral("86.0° F")));
        QVERIFY(shows(main, "m_encoderValue", QStringLiteral("87.8° F")));
        QVERIFY(shows(main, "m_coolantValue", QStringLiteral("77.0° F")));
        m_f->db()->setGlycolTempPresent(false);
        m_f->db()->setIsTemperatureCelsius(true);
    }

    // The reminder reset goes out only once confirmed.
    void mainPageResetsTheReminder() {
        QVERIFY(m_f->switchTo(AppController::SCREENID_V2_SERVICE_MAIN));
        auto* reset = on<QPushButton>(AppController::SCREENID_V2_SERVICE_MAIN, "m_resetRunHours");
        {
            DialogAnswers answers({DialogAnswers::Reject});
            reset->click();
            QCOMPARE(answers.seen, QStringList{"ConfirmationDialog"});
            QVERIFY(gyroReceivedNoRequest(500));
        }
        DialogAnswers answers({DialogAnswers::Accept});
        reset->click();
        QVERIFY(gyroReceived(QStringLiteral("NGTest5 data=FF7FFFFFFFFFFFFF")));
        QVERIFY(gyroReceivedNoRequest(500));
    }

    // Each tap reaches the gyro as its frame, once; the gyro's answer then shows on the page.
    void eachTapSendsItsFrame() {
        QVERIFY(m_f->switchTo(AppController::SCREENID_V2_SERVICE_ADVANCED));
        const int advanced = AppController::SCREENID_V2_SERVICE_ADVANCED;
        auto* brake = on<QCheckBox>(advanced, "m_brakeOverride");
        auto* latch = on<QCheckBox>(advanced, "m_engageLatch");
        QTRY_VERIFY_WITH_TIMEOUT(brake->isVisible(), testsupport::ANSWER_WAIT_MS);
        QVERIFY(!latch->isVisible()); // only while the brake is overridden

        tap("m_brakeOverride");
        QVERIFY(gyroReceived(QStringLiteral("brake=1 glycol=3 seawater=3 incursion=3")));
        QTRY_VERIFY_WITH_TIMEOUT(latch->isVisible() && !latch->isChecked(), testsupport::ANSWER_WAIT_MS);
        tap("m_engageLatch");
        QVERIFY(gyroReceived(QStringLiteral("SD5 value=0x01")));
        // The tap turns the box at once; until the gyro reports the latch engaged, the 1 s refresh may
        // turn it back.
        QTRY_COMPARE_WITH_TIMEOUT(latchReported(), 1, testsupport::ANSWER_WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(latch->isChecked(), testsupport::ANSWER_WAIT_MS);

        const std::pair<const char*, const char*> taps[] = {
            {"m_glycolOverride", "brake=3 glycol=1 seawater=3 incursion=3"},
            {"m_seawaterOverride", "brake=3 glycol=3 seawater=1 incursion=3"},
            {"m_latchIncursionOverride", "brake=3 glycol=3 seawater=3 incursion=1"},
            {"m_engageLatch", "SD5 value=0x00"},
            {"m_brakeOverride", "brake=0 glycol=3 seawater=3 incursion=3"},
        };
        for (const auto& [box, frame] : taps) {
            tap(box);
            QVERIFY2(gyroReceived(QLatin1String(frame)), box);
        }
        auto* incursion = on<QCheckBox>(advanced, "m_latchIncursionOverride");
        QVERIFY(incursion->isChecked() && !incursion->isEnabled()); // one reset per touch, locked 1 s
        QTRY_VERIFY_WITH_TIMEOUT(!incursion->isChecked() && incursion->isEnabled(),
                                 testsupport::ANSWER_WAIT_MS);

        // The control box's data log, once a control box is there.
        m_f->db()->setFx1Version(QStringLiteral("2.4"));
        m_f->db()->setCanLoggerStatus(0);
        QTRY_VERIFY_WITH_TIMEOUT(on<QPushButton>(advanced, "m_triggerLogs")->isVisible(),
                                 testsupport::ANSWER_WAIT_MS);
        tap("m_triggerLogs");
        QVERIFY(gyroReceived(QStringLiteral("NGTest5 data=FFFFFFFFFFFFFFDF")));

        // Two boxes the gyro now reports overridden; nothing more went out.
        QTRY_VERIFY_WITH_TIMEOUT(on<QCheckBox>(advanced, "m_glycolOverride")->isChecked() &&
                                     on<QCheckBox>(advanced, "m_seawaterOverride")->isChecked() &&
                                     !brake->isChecked(),
                                 testsupport::ANSWER_WAIT_MS);
        QVERIFY(gyroReceivedNoRequest(1500));
    }

    // The gyro takes a tap but does not answer yet: its reports keep redrawing the page with the old state
    // and the latch row refreshes every second, and not one request goes out meanwhile.
    void reportsBetweenATapAndTheAnswerSendNothing() {
        QVERIFY(m_f->switchTo(AppController::SCREENID_V2_SERVICE_ADVANCED));
        const int advanced = AppController::SCREENID_V2_SERVICE_ADVANCED;
        auto* brake = on<QCheckBox>(advanced, "m_brakeOverride");
        tap("m_brakeOverride"); // brake on, answered: the latch row shows
        QVERIFY(gyroReceived(QStringLiteral("brake=1")));
        QTRY_VERIFY_WITH_TIMEOUT(on<QCheckBox>(advanced, "m_engageLatch")->isVisible(),
                                 testsupport::ANSWER_WAIT_MS);

        m_gyro->send("hold-service 1");
        QVERIFY(m_gyro->take(lineContaining(QStringLiteral("ok hold-service 1"))));
        tap("m_brakeOverride"); // brake off: taken, not carried out
        QVERIFY(gyroReceived(QStringLiteral("brake=0")));
        tap("m_glycolOverride"); // glycol back to normal, not carried out either
        QVERIFY(gyroReceived(QStringLiteral("glycol=0")));
        tap("m_engageLatch");
        QVERIFY(gyroReceived(QStringLiteral("SD5 value=")));
        // The gyro's state moves on meanwhile (its mode, then its flywheel's speed) and the page shows it
        // again and again, with the latch row refreshed every second:
        m_gyro->send("mode 1");
        QVERIFY(gyroReceivedNoRequest(1500));
        m_gyro->send("mode 0");
        QVERIFY(gyroReceivedNoRequest(1500));
        QVERIFY(brake->isChecked()); // what the gyro reports: still overridden
        QVERIFY(on<QCheckBox>(advanced, "m_glycolOverride")->isChecked());

        m_gyro->send("hold-service 0");
        QVERIFY(m_gyro->take(lineContaining(QStringLiteral("ok hold-service 0"))));
        for (const char* box : {"m_brakeOverride", "m_glycolOverride", "m_seawaterOverride"}) {
            auto* b = on<QCheckBox>(advanced, box);
            if (b->isChecked()) {
                tap(box);
                QVERIFY(gyroReceived(QStringLiteral("SD2")));
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(!brake->isChecked(), testsupport::ANSWER_WAIT_MS);
        QVERIFY(gyroReceivedNoRequest(1500));
    }

    // The way to the remote-start test, behind its question.
    void remoteStartTestOnlyOnceConfirmed() {
        QVERIFY(m_f->switchTo(AppController::SCREENID_V2_SERVICE_ADVANCED));
        auto* button = on<QPushButton>(AppController::SCREENID_V2_SERVICE_ADVANCED, "m_remoteStartTest");
        {
            DialogAnswers answers({DialogAnswers::Reject});
            button->click();
            QCoreApplication::processEvents();
            QCOMPARE(answers.seen, QStringList{"ConfirmationDialog"});
            QCOMPARE(m_f->controller->getScreen(), int(AppController::SCREENID_V2_SERVICE_ADVANCED));
        }
        DialogAnswers answers({DialogAnswers::Accept});
        button->click();
        QCoreApplication::processEvents();
        QCOMPARE(m_f->controller->getScreen(), int(AppController::SCREENID_V2_REMOTE_START));
    }
};

QTEST_MAIN(tst_ServicePages)
#include "tst_ServicePages.moc"
