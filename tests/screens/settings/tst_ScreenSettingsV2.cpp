// The settings screen on the real controller with a recording gyro link: the time-out slider's
// positions and stored minutes, a language change drawn at once, state from the store shown without a
// request, and a change of chart plotter with its confirmation, network file and reboot.
#include "ControllerFixture.h"
#include "DialogAnswers.h"
#include "ScreenProbes.h"
#include "SettingsProbes.h"
#include "Waits.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

constexpr auto SETTINGS = AppController::SCREENID_V2_SETTINGS;

QComboBox* mfdList(ControllerFixture& f) {
    return probes::widget<QComboBox>(f.controller.get(), SETTINGS, "m_protocolCombobox");
}

/// The crew's choice of entry `index` in a list.
void choose(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

QStringList commandsAfterStartup(const ControllerFixture& f) {
    return f.root.commandLog().mid(f.startupCommands);
}

/// Requests the screen sent to the gyro, leaving out the information requests it sends to fill itself.
QStringList requests(const ControllerFixture& f) {
    return f.link->calls().filter(QRegularExpression(QStringLiteral("^(?!info$|model$|source )")));
}

} // namespace

class tst_ScreenSettingsV2 : public QObject {
    Q_OBJECT

private slots:
    void timeoutSlider_data() {
        QTest::addColumn<int>("storedMinutes");
        QTest::addColumn<int>("shownAt");
        QTest::addColumn<int>("releasedAt");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("settlesAt");
        QTest::newRow("1 min, let go at 0") << 1 << 0 << 0 << 1 << 0;
        QTest::newRow("15 min, let go at 3") << 15 << 5 << 3 << 1 << 0;
        QTest::newRow("30 min, let go at 4") << 30 << 10 << 4 << 15 << 5;
        QTest::newRow("60 min, let go at 7") << 60 << 15 << 7 << 15 << 5;
        QTest::newRow("never, let go at 8") << 0 << 19 << 8 << 30 << 10;
        QTest::newRow("5 min is no mark, let go at 13") << 5 << 19 << 13 << 30 << 10;
        QTest::newRow("let go at 14") << 1 << 0 << 14 << 60 << 15;
        QTest::newRow("let go at 16") << 1 << 0 << 16 << 60 << 15;
        QTest::newRow("let go at 17") << 1 << 0 << 17 << 0 << 19;
        QTest::newRow("let go at 19") << 1 << 0 << 19 << 0 << 19;
    }
    void timeoutSlider() {
        QFETCH(int, storedMinutes);
        QFETCH(int, shownAt);
        QFETCH(int, releasedAt);
        QFETCH(int, minutes);
        QFETCH(int, settlesAt);
        ControllerFixture f;
        QSettings(f.settingsPath(), QSettings::IniFormat)
            .setValue("Settings/BacklightTimeoutMins", storedMinutes);
        f.start();
        QVERIFY(f.switchTo(SETTINGS));
        auto* slider = probes::widget<QSlider>(f.controller.get(), SETTINGS, "m_timerSlider");
        QCOMPARE(slider->value(), shownAt);

        probes::drag(slider, releasedAt);
        QCOMPARE(slider->value(), settlesAt);
        QCOMPARE(slider->sliderPosition(), settlesAt);
        unsigned int stored = 99;
        f.db()->getAppBacklightTimeoutMins(stored);
        QCOMPARE(int(stored), minutes);
        QTRY_COMPARE_WITH_TIMEOUT(probes::saved(f.settingsPath(), "BacklightTimeoutMins").toInt(), minutes,
                                  testsupport::ANSWER_WAIT_MS);
    }

    void timeoutGrooveTapIsUndone() {
        ControllerFixture f;
        QSettings(f.settingsPath(), QSettings::IniFormat).setValue("Settings/BacklightTimeoutMins", 15);
        f.start();
        QVERIFY(f.switchTo(SETTINGS));
        auto* slider = probes::widget<QSlider>(f.controller.get(), SETTINGS, "m_timerSlider");
        slider->triggerAction(QAbstractSlider::SliderPageStepAdd); // what a tap beside the handle does
        QCOMPARE(slider->value(), 5);
        unsigned int stored = 0;
        f.db()->getAppBacklightTimeoutMins(stored);
        QCOMPARE(stored, 15u);
    }

    void languageChangeRedrawsAtOnce() {
        ControllerFixture f;
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(SETTINGS));
        auto* heading = probes::widget<QLabel>(f.controller.get(), SETTINGS, "m_brightnessLabel");
        QVERIFY(heading->text().contains("font-size:28px"));
        auto* languages = probes::widget<QComboBox>(f.controller.get(), SETTINGS, "m_languageCombo");
        QCOMPARE(languages->currentIndex(), int(AppController::LANGUAGE_ENGLISH)); // none chosen yet

        choose(languages, AppController::LANGUAGE_SPANISH);
        // Drawn in the new language before the screen is shown anew: Spanish headings are smaller.
        QVERIFY(heading->text().contains("font-size:22px"));
        QCOMPARE(f.controller->getLanguageIndex(), unsigned(AppController::LANGUAGE_SPANISH));
        QCoreApplication::processEvents(); // the controller's showing anew
        QVERIFY(heading->text().contains("font-size:22px"));
        QTRY_COMPARE_WITH_TIMEOUT(probes::saved(f.settingsPath(), "Language").toInt(),
                                  int(AppController::LANGUAGE_SPANISH), testsupport::ANSWER_WAIT_MS);
        f.controller->setLanguageNoSave(AppController::LANGUAGE_ENGLISH);
    }

    void stateFromTheStoreSendsNothing() {
        ControllerFixture f;
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(SETTINGS));
        const QStringList before = requests(f);

        // A gyro with LEDs that links the two brightnesses, in night mode and quiet speed, reports them.
        f.db()->setGyroModel(AppDatabase::GYROMODEL_T::ModelWithLeds);
        f.db()->setAppSyncLEDsAvailable(true);
        f.db()->setAppSyncLEDsEnabled(true);
        f.controller->confirmSynchronizeBrightnessStateChange(true);
        f.db()->setAppIsNightMode(true);
        f.db()->setGyroSpeedMode(AppDatabase::GYROSPEEDMODE_T::QuietSpeed);
        f.db()->setGyroQuietSpeed(7800);
        f.controller->confirmQxLEDBrightnessPct(40);
        f.controller->setLanguage(AppController::LANGUAGE_FRENCH); // from the web app
        QCoreApplication::processEvents();
        f.controller->setScreen(SETTINGS); // shown anew
        QCoreApplication::processEvents();

        QCOMPARE(requests(f), before);
        // ... and shows it all.
        AppController* c = f.controller.get();
        QCOMPARE(probes::widget<QSlider>(c, SETTINGS, "m_qxLedBrightnessSlider")->value(), 40);
        QVERIFY(probes::widget<QSlider>(c, SETTINGS, "m_qxLedBrightnessSlider")->isVisible());
        QVERIFY(probes::widget<QWidget>(c, SETTINGS, "m_synchBrightnessBtn")->isVisible());
        QCOMPARE(probes::widget<QComboBox>(c, SETTINGS, "m_languageCombo")->currentIndex(),
                 int(AppController::LANGUAGE_FRENCH));
        QVERIFY(probes::widget<QWidget>(c, SETTINGS, "m_rpm1Btn")->styleSheet().contains("#0BA6E0"));
        f.controller->setLanguageNoSave(AppController::LANGUAGE_ENGLISH);
    }

    // A finger put on a brightness slider's handle and lifted without moving applies again what the
    // slider shows: by day 50 %, at night 20 %, the LEDs at 40 %; never full brightness, nor where the
    // slider was dragged by day. Linked, what either slider shows goes to the gyro as the LED brightness,
    // the display slider shows it and the backlight waits for the gyro's report.
    void tapOnBrightnessHandle_data() {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<bool>("night");
        QTest::addColumn<int>("dragByDay");    // where the slider was let go by day first (-1: not)
        QTest::addColumn<QStringList>("sent"); // to the gyro by the tap
        QTest::addColumn<int>("level");        // the backlight's level after it
        QTest::addColumn<int>("displayShows"); // the display slider after it
        QTest::addColumn<int>("ledShows");     // the LED slider after it
        const QString display = QStringLiteral("m_brightnessSlider");
        const QString led = QStringLiteral("m_qxLedBrightnessSlider");
        QTest::newRow("apart, display, day")
            << false << display << false << -1 << QStringList() << 10 << 50 << 40;
        QTest::newRow("apart, display, night")
            << false << display << true << -1 << QStringList() << 4 << 20 << 40;
        QTest::newRow("apart, display, night after a day drag")
            << false << display << true << 90 << QStringList() << 4 << 20 << 40;
        QTest::newRow("apart, LEDs, day")
            << false << led << false << -1 << QStringList{"led 40"} << 10 << 50 << 40;
        QTest::newRow("apart, LEDs, night")
            << false << led << true << -1 << QStringList{"led 40"} << 4 << 20 << 40;
        QTest::newRow("linked, display, day")
            << true << display << false << -1 << QStringList{"led 50"} << 10 << 50 << 40;
        QTest::newRow("linked, display, night")
            << true << display << true << -1 << QStringList{"led 20"} << 4 << 20 << 40;
        QTest::newRow("linked, display, night after a day drag")
            << true << display << true << 90 << QStringList{"led 20"} << 4 << 20 << 90;
        QTest::newRow("linked, LEDs, day")
            << true << led << false << -1 << QStringList{"led 40"} << 10 << 40 << 40;
        QTest::newRow("linked, LEDs, night")
            << true << led << true << -1 << QStringList{"led 40"} << 4 << 40 << 40;
    }
    void tapOnBrightnessHandle() {
        QFETCH(bool, linked);
        QFETCH(QString, slider);
        QFETCH(bool, night);
        QFETCH(int, dragByDay);
        QFETCH(QStringList, sent);
        QFETCH(int, level);
        QFETCH(int, displayShows);
        QFETCH(int, ledShows);
        ControllerFixture f;
        QSettings(f.settingsPath(), QSettings::IniFormat).setValue("Settings/DayBacklightScreenIndex", 10);
        QSettings(f.settingsPath(), QSettings::IniFormat).setValue("Settings/NightBacklightScreenIndex", 4);
        f.start();
        f.afterIntro();
        // A gyro with LEDs at 40 %, linking them to the display or not.
        f.db()->setGyroModel(AppDatabase::GYROMODEL_T::ModelWithLeds);
        f.db()->setAppSyncLEDsAvailable(true);
        f.controller->confirmQxLEDBrightnessPct(40);
        f.db()->setAppSyncLEDsEnabled(linked);
        f.controller->confirmSynchronizeBrightnessStateChange(linked);
        QVERIFY(f.switchTo(SETTINGS));
        AppController* c = f.controller.get();
        auto* tapped = probes::widget<QSlider>(c, SETTINGS, qPrintable(slider));
        if (dragByDay >= 0) {
            probes::drag(tapped, dragByDay);
            if (linked)
                f.controller->confirmQxLEDBrightnessPct(dragByDay); // the gyro's report of it
        }
        f.db()->setAppIsNightMode(night);
        QCoreApplication::processEvents();
        QVERIFY(tapped->isVisible());
        const QStringList before = requests(f);

        QSignalSpy pressed(tapped, &QSlider::sliderPressed);
        QSignalSpy released(tapped, &QSlider::sliderReleased);
        probes::tapHandle(tapped);
        QCOMPARE(pressed.count(), 1); // on the handle
        QCOMPARE(released.count(), 1);
        QCoreApplication::processEvents();

        // The LED throttle may hold the request back behind those of the drag.
        QTRY_COMPARE_WITH_TIMEOUT(requests(f).mid(before.size()), sent, testsupport::ANSWER_WAIT_MS);
        QCOMPARE(f.controller->getBacklightScreenLevel(), level);
        QCOMPARE(probes::widget<QSlider>(c, SETTINGS, "m_brightnessSlider")->value(), displayShows);
        QCOMPARE(probes::widget<QSlider>(c, SETTINGS, "m_qxLedBrightnessSlider")->value(), ledShows);
    }

    void mfdChange_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("choice"); // "": no entry
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QString>("name");    // stored afterwards
        QTest::addColumn<QString>("shown");   // in the list afterwards
        QTest::addColumn<int>("mode");        // stored afterwards, -1: unchanged
        QTest::addColumn<QByteArray>("line"); // of the network file written for that mode
        QTest::newRow("the stored one") << "Garmin"
                                        << "Garmin" << true << 0 << "Garmin"
                                        << "Garmin" << -1 << QByteArray();
        QTest::newRow("no entry") << "Garmin"
                                  << "" << true << 0 << "Garmin"
                                  << "Garmin" << -1 << QByteArray();
        QTest::newRow("cancel") << "Raymarine"
                                << "Garmin" << false << 1 << "Raymarine"
                                << "Raymarine" << -1 << QByteArray();
        // The list shows its first entry for a name it does not hold; a cancel goes back to that and
        // never stores an empty name.
        QTest::newRow("cancel, stored name not listed") << "Navico"
                                                        << "Raymarine" << false << 1 << "Navico"
                                                        << "Garmin" << -1 << QByteArray();
        QTest::newRow("static") << "QUELLMARK"
                                << "Garmin" << true << 1 << "Garmin"
                                << "Garmin" << 2 << QByteArray("NET_STATIC_IP=\"192.168.1.10\"");
        QTest::newRow("dynamic") << "QUELLMARK"
                                 << "Raymarine" << true << 1 << "Raymarine"
                                 << "Raymarine" << 1 << QByteArray("NET_MODE=\"dhcp\"");
        // No "ip_mode": the screen's own rule would make a DHCP server, the controller's a client; the
        // file follows what is stored.
        QTest::newRow("no ip_mode") << "QUELLMARK"
                                    << "Lowrance" << true << 1 << "Lowrance"
                                    << "Lowrance" << 1 << QByteArray("NET_MODE=\"dhcp\"");
        QTest::newRow("server by gyro id") << "QUELLMARK"
                                           << "SIMRAD" << true << 1 << "SIMRAD"
                                           << "SIMRAD" << 0 << QByteArray("DHCPSERVER_ENABLED=\"Y\"");
    }
    void mfdChange() {
        QFETCH(QString, stored);
        QFETCH(QString, choice);
        QFETCH(bool, accept);
        QFETCH(int, dialogs);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(int, mode);
        QFETCH(QByteArray, line);
        ControllerFixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", probes::MFD_PREFERENCES);
        QSettings(f.settingsPath(), QSettings::IniFormat).setValue("Settings/MFDProtocol", stored);
        QSettings(f.settingsPath(), QSettings::IniFormat).setValue("Settings/DHCPMode", 7);
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(SETTINGS));
        QComboBox* list = mfdList(f);
        QCOMPARE(list->count(), 5);

        const QByteArray startFile = f.root.readFile("/app/bin/netsettings.sh");
        DialogAnswers answerer({}, accept ? DialogAnswers::Accept : DialogAnswers::Reject);
        choose(list, list->findText(choice));
        QCOMPARE(answerer.seen.size(), dialogs);
        QString storedName;
        f.db()->getMFDName(storedName);
        QCOMPARE(storedName, name);
        QCOMPARE(list->currentText(), shown);
        unsigned char storedMode = 0;
        f.db()->getDHCPMode(storedMode);
        auto* notice = probes::widget<QLabel>(f.controller.get(), SETTINGS, "m_rebootLabel");
        if (mode < 0) {
            QCOMPARE(int(storedMode), 7);
            QVERIFY(!notice->isVisible());
            QTest::qWait(50);
            QVERIFY(commandsAfterStartup(f).isEmpty());
            return;
        }
        // The notice at once; the file, the restart and then the reboot in the command thread.
        QVERIFY(notice->isVisible());
        QVERIFY(probes::plainText(notice).startsWith("Rebooting..."));
        QVERIFY(!list->isVisible());
        // Nothing but the notice until the device goes down, whatever changes or shows the screen anew.
        f.db()->setAppIsNightMode(true);
        f.controller->setScreen(SETTINGS);
        QCoreApplication::processEvents();
        QVERIFY(notice->isVisible());
        QVERIFY(!probes::widget<QSlider>(f.controller.get(), SETTINGS, "m_brightnessSlider")->isVisible());
        QCOMPARE(int(storedMode), mode);
        QTRY_VERIFY_WITH_TIMEOUT(commandsAfterStartup(f).contains("reboot "), testsupport::ANSWER_WAIT_MS);
        // Saved before the reboot.
        QCOMPARE(probes::saved(f.settingsPath(), "DHCPMode").toInt(), mode);
        QCOMPARE(probes::saved(f.settingsPath(), "MFDProtocol").toString(), name);
        // A file that says what the start wrote already (the DHCP server's, for stored mode 7) stays.
        const QStringList restart{"/etc/sdkqservices/network stop", "/etc/sdkqservices/network start",
                                  "reboot "};
        const QByteArray file = f.root.readFile("/app/bin/netsettings.sh");
        if (file == startFile)
            QCOMPARE(commandsAfterStartup(f).mid(0, 3), restart);
        else
            QCOMPARE(commandsAfterStartup(f).mid(0, 5),
                     (QStringList{"mount -o remount,rw /app/", "mount -o remount,ro /app/"} + restart));
        QVERIFY(file.contains(line));
    }

    void networkWorkLeavesTheScreenFree() {
        ControllerFixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", probes::MFD_PREFERENCES);
        AppController::Dependencies deps = f.dependencies();
        deps.networkStepPauseMs = 500; // three pauses before the network stops
        f.start(std::move(deps));
        f.afterIntro();
        QVERIFY(f.switchTo(SETTINGS));
        DialogAnswers answerer({}, DialogAnswers::Accept);
        choose(mfdList(f), mfdList(f)->findText("Raymarine"));
        // Back from the user's choice with the notice up, long before the network is even stopped.
        QVERIFY(probes::widget<QLabel>(f.controller.get(), SETTINGS, "m_rebootLabel")->isVisible());
        QVERIFY(!commandsAfterStartup(f).contains("/etc/sdkqservices/network stop"));
        QTRY_VERIFY_WITH_TIMEOUT(commandsAfterStartup(f).contains("reboot "), testsupport::ANSWER_WAIT_MS);
    }

    void unwritableNetworkFileDoesNotReboot() {
        ControllerFixture f;
        f.root.writeFile("/app/data/config/mfd_preferences.ini", probes::MFD_PREFERENCES);
        // A folder where the file should be: the rename cannot replace it.
        QDir().mkpath(f.root.devicePath("/app/bin/netsettings.sh/keep"));
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(SETTINGS));
        QString nameBefore;
        f.db()->getMFDName(nameBefore);
        unsigned char modeBefore = 0;
        f.db()->getDHCPMode(modeBefore);
        const QString shownBefore = mfdList(f)->currentText();
        DialogAnswers answerer({}, DialogAnswers::Accept);
        choose(mfdList(f), mfdList(f)->findText("Raymarine"));
        auto* notice = probes::widget<QLabel>(f.controller.get(), SETTINGS, "m_rebootLabel");
        QTRY_VERIFY_WITH_TIMEOUT(probes::plainText(notice).contains("could not be changed"),
                                 testsupport::ANSWER_WAIT_MS);
        // The crew gets the screen back; by then a reboot would long have been asked for.
        QTRY_VERIFY_WITH_TIMEOUT(mfdList(f)->isVisible(), testsupport::ANSWER_WAIT_MS);
        QVERIFY(!notice->isVisible());
        QVERIFY(!commandsAfterStartup(f).contains("reboot "));
        QVERIFY(!commandsAfterStartup(f).contains("/etc/sdkqservices/network stop"));
        // The settings say what the file still says.
        QString nameAfter;
        f.db()->getMFDName(nameAfter);
        QCOMPARE(nameAfter, nameBefore);
        unsigned char modeAfter = 0;
        f.db()->getDHCPMode(modeAfter);
        QCOMPARE(modeAfter, modeBefore);
        QCOMPARE(mfdList(f)->currentText(), shownBefore);
        QDir(f.root.devicePath("/app/bin/netsettings.sh")).removeRecursively();
    }
};

QTEST_MAIN(tst_ScreenSettingsV2)
#include "tst_ScreenSettingsV2.moc"
