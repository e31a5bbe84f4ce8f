// The controller's start-up, notification rules, screen switching, settings and brightness.
#include "ControllerFixture.h"
#include "LogCapture.h"
#include "Waits.h"

#include "DeviceCommandRunner.h"
#include "ISyncBrightnessUIController.h"
#include "LogRateLimiter.h"
#include "SettingsSaver.h"
#include "SyncBrightnessControllerBase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <thread>

class tst_AppController : public QObject {
    Q_OBJECT
private slots:
    void startupRunsDeviceCommandsInOrderInsideTheRoot() {
        QStringList runnerLog;
        VUZO::host::DeviceCommandRunner::setLogSink(
            [&runnerLog](const std::string& line) { runnerLog << QString::fromStdString(line); });
        {
            ControllerFixture f;
            f.start();
            // The network screen writes the network file for the stored mode and restarts the network,
            // then the controller starts the network and the broker, all in the device-command thread.
            QCOMPARE(f.root.commandLog(),
                     (QStringList{"fw_printenv -n version", "uname -r", "mount -o remount,rw /app/",
                                  "mount -o remount,ro /app/", "/etc/sdkqservices/network stop",
                                  "/etc/sdkqservices/network start", "/etc/sdkqservices/network start",
                                  "/etc/sdkqservices/mosquitto start"}));
            // The firmware identity is read before the gyro link starts, which may be asked for the digest
            // at once; the digest went to the link once, at start-up.
            QCOMPARE(f.link->commandsBeforeLink, (QStringList{"fw_printenv -n version", "uname -r"}));
            QCOMPARE(f.link->firmwareHash,
                     QCryptographicHash::hash("sdkq_454.1.15-2.1.0-7123", QCryptographicHash::Md5));
            QCOMPARE(f.controller->getScreen(), int(AppController::SCREENID_V2_INTRO));
            for (int id = 0; id < AppController::SCREEN_COUNT; ++id) {
                QVERIFY(f.controller->getScreenWidget(id));
                QCOMPARE(f.controller->getScreenWidget(id)->size(), QSize(800, 480));
            }
            // The replayed source address reached the link.
            QVERIFY(f.link->calls().contains("source 20"));
            f.controller.reset();
            QCOMPARE(f.root.commandLog().last(), QStringLiteral("/etc/sdkqservices/mosquitto stop"));
        }
        VUZO::host::DeviceCommandRunner::setLogSink({});
        for (const QString& line : runnerLog)
            QVERIFY2(!line.contains("refused"), qPrintable(line));
    }

    void gyroVersionRules_data() {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("compatibleBefore");
        QTest::addColumn<bool>("compatibleAfter");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("major 9: incompatible") << 0x0905 << true << false << true;
        QTest::newRow("major 1: incompatible") << 0x0100 << true << false << true;
        QTest::newRow("major 10: compatible") << 0x0A00 << false << true << false;
        QTest::newRow("major 200: compatible") << 0xC801 << false << true << false;
        QTest::newRow("major 0 keeps false") << 0x00FF << false << false << false;
        QTest::newRow("major 0 keeps true") << 0x0001 << true << true << false;
    }
    void gyroVersionRules() {
        QFETCH(int, version);
        QFETCH(bool, compatibleBefore);
        QFETCH(bool, compatibleAfter);
        QFETCH(bool, stopped);
        ControllerFixture f;
        f.start();
        f.db()->setAppIsGyroCompatible(compatibleBefore);
        f.db()->setGyroVersion(static_cast<unsigned short>(version));
        bool compatible = !compatibleAfter;
        f.db()->getAppIsGyroCompatible(compatible);
        QCOMPARE(compatible, compatibleAfter);
        // The stop goes out while the gate is still open, so the gyro link really sends it.
        QCOMPARE(f.link->calls().contains("opmode 0 open"), stopped);
        QList<AppDatabase::ACTIVE_ALARMS_T> alarms;
        f.db()->getActiveAlarms(alarms);
        if (stopped) {
            QCOMPARE(alarms.size(), 1);
            QCOMPARE(alarms.first().code, quint16(252));
            QVERIFY(f.controller->getAlarmPopup()->isPopupVisible());
        }
    }

    void compatibleAgainKeepsTheAlarm() {
        ControllerFixture f;
        f.start();
        f.db()->setGyroVersion(0x0900);
        f.db()->setGyroVersion(0x0A00);
        bool compatible = false;
        f.db()->getAppIsGyroCompatible(compatible);
        QVERIFY(compatible);
        unsigned int count = 0;
        f.db()->getActiveAlarmCount(count);
        QCOMPARE(count, 1u);
    }

    void screenSwitching_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("barAfter"); // button bar shown before the switch
        QTest::newRow("graph keeps bar") << 1 << 1 << true;
        QTest::newRow("settings hides") << 2 << 2 << false;
        QTest::newRow("info hides") << 3 << 3 << false;
        QTest::newRow("service main keeps") << 4 << 4 << true;
        QTest::newRow("service advanced keeps") << 5 << 5 << true;
        QTest::newRow("hidden network hides") << 6 << 6 << false;
        QTest::newRow("alarm history hides") << 7 << 7 << false;
        QTest::newRow("remote start hides") << 9 << 9 << false;
        QTest::newRow("battery config hides") << 10 << 10 << false;
        QTest::newRow("11 is 10") << 11 << 10 << false;
        QTest::newRow("250 is 10") << 250 << 10 << false;
    }
    void screenSwitching() {
        QFETCH(int, requested);
        QFETCH(int, shown);
        QFETCH(bool, barAfter);
        ControllerFixture f;
        f.start();
        QVERIFY(f.switchTo(0));
        QVERIFY(!f.controller->getScreenWidget(AppController::SCREENID_V2_INTRO)); // gone at the first switch
        f.controller->showButtonWidget();
        QVERIFY(f.buttonBar()->buttonsShown());
        QVERIFY(f.switchTo(requested));
        QCOMPARE(f.controller->getScreen(), shown);
        for (int id = 0; id < AppController::SCREEN_COUNT; ++id) {
            if (QWidget* w = f.controller->getScreenWidget(id))
                QCOMPARE(w->isVisibleTo(f.controller.get()), id == shown);
        }
        QCOMPARE(f.buttonBar()->buttonsShown(), barAfter);
        // Back to the gauge: the previous screen is hidden again.
        QVERIFY(f.switchTo(0));
        QVERIFY(!f.controller->getScreenWidget(shown)->isVisibleTo(f.controller.get()));
    }

    void switchIsQueued() {
        ControllerFixture f;
        f.start();
        f.controller->setScreen(AppController::SCREENID_V2_SETTINGS);
        QCOMPARE(f.controller->getScreen(), int(AppController::SCREENID_V2_INTRO));
        QCoreApplication::processEvents();
        QCOMPARE(f.controller->getScreen(), int(AppController::SCREENID_V2_SETTINGS));
    }

    void gaugeWithoutGyroShowsNoButtons() {
        ControllerFixture f;
        f.start();
        f.db()->setAppIsGyroConnected(false);
        QVERIFY(f.switchTo(0));
        QVERIFY(!f.buttonBar()->buttonsShown());
    }

    void operationalModeFlags_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("progressBefore");
        QTest::addColumn<bool>("stabilization");
        QTest::addColumn<bool>("progress");
        QTest::newRow("stop") << 0 << 50 << true << false << false;
        QTest::newRow("run spooling") << 1 << 99 << false << false << true;
        QTest::newRow("run full") << 1 << 100 << true << false << false;
        QTest::newRow("run above keeps true") << 1 << 101 << true << false << true;
        QTest::newRow("run above keeps false") << 1 << 101 << false << false << false;
        QTest::newRow("stabilise on") << 2 << 50 << true << true << false;
        QTest::newRow("stabilise off spooling") << 3 << 20 << false << true << true;
        QTest::newRow("stabilise off full") << 3 << 100 << true << true << false;
    }
    void operationalModeFlags() {
        QFETCH(int, mode);
        QFETCH(int, percent);
        QFETCH(bool, progressBefore);
        QFETCH(bool, stabilization);
        QFETCH(bool, progress);
        ControllerFixture f;
        f.start();
        f.db()->setGyroOperationalMode(static_cast<AppDatabase::GYROOPMODE_T>(mode));
        f.db()->setGyroMotorSpeedPercent(static_cast<unsigned int>(percent));
        f.db()->setRemoteStartStatus(1);
        f.db()->setProgressBarAvailable(progressBefore);
        f.db()->setStabilizationAvailable(!stabilization);
        f.db()->setGyroMotorSpeed(1234); // derives the flags again from mode and percent
        bool s = !stabilization;
        bool p = !progress;
        unsigned char remoteStart = 9;
        f.db()->getStabilizationAvailable(s);
        f.db()->getProgressBarAvailable(p);
        f.db()->getRemoteStartStatus(remoteStart);
        QCOMPARE(s, stabilization);
        QCOMPARE(p, progress);
        QCOMPARE(remoteStart, static_cast<unsigned char>(mode == 2 ? 0 : 1));
    }

    void gyroLostAndRegainedRestoresPowerOnce() {
        ControllerFixture f;
        f.start();
        QSignalSpy notes(f.db(), &AppDatabase::onNotify);
        f.db()->setAppIsGyroConnected(false);
        bool power = true;
        f.db()->getPowerAvailable(power);
        QVERIFY(!power);
        f.db()->setActiveAlarms(0, 0, 0, 0, 0, 0);
        f.db()->setPowerAvailable(false);
        f.db()->setAppIsGyroConnected(true);
        f.db()->getPowerAvailable(power);
        QVERIFY(power);
        unsigned char remote = 0;
        f.db()->getRemoteStartAvailable(remote);
        QCOMPARE(remote, static_cast<unsigned char>(1));
        // A second "connected" report without a loss changes nothing.
        f.db()->setPowerAvailable(false);
        f.controller->metaObject()->invokeMethod(
            f.controller.get(), "onDatabaseNotify", Q_ARG(QString, AppDatabase::appGyroIsConnected),
            Q_ARG(VUZO::DatabaseService::NOTIFYREASON_T, VUZO::DatabaseService::NOTIFYREASON_CHANGED));
        f.db()->getPowerAvailable(power);
        QVERIFY(!power);
    }

    void settingsAreAppliedAndRewrittenInDayMode() {
        ControllerFixture f;
        {
            QSettings s(f.settingsPath(), QSettings::IniFormat);
            s.beginGroup("Settings");
            s.setValue("Language", 1);
            s.setValue("BacklightTimeoutMins", 3);
            s.setValue("DHCPMode", 2);
            s.setValue("MFDProtocol", "SIMRAD");
            s.setValue("GyroscopeID", 260); // 8-bit item: the low byte
            s.setValue("Modbus", 0);
            s.setValue("DayBacklightScreenIndex", 25);
            s.setValue("NightBacklightScreenIndex", 4);
            s.setValue("DialIsLeft", false);
            s.setValue("isNightMode", true);
            s.setValue("isCelsius", true);
            s.setValue("BattCutOff", 30);
            s.setValue("BattSourceAddress", 17);
            s.setValue("SpecVersion", 3);
        }
        f.start();
        QCOMPARE(f.controller->getLanguageIndex(), 1u);
        unsigned char byte = 0;
        f.db()->getGyroscopeId(byte);
        QCOMPARE(byte, static_cast<unsigned char>(4));
        f.db()->getDHCPMode(byte);
        QCOMPARE(byte, static_cast<unsigned char>(2));
        f.db()->getSpecVersion(byte);
        QCOMPARE(byte, static_cast<unsigned char>(3));
        f.db()->getBatterySourceAddress(byte);
        QCOMPARE(byte, static_cast<unsigned char>(17));
        QString mfd;
        f.db()->getMFDName(mfd);
        QCOMPARE(mfd, QStringLiteral("SIMRAD"));
        bool flag = true;
        f.db()->getIsDialLeft(flag);
        QVERIFY(!flag);
        f.db()->getAppIsNightMode(flag);
        QVERIFY(!flag); // always starts by day
        QCOMPARE(f.controller->getBacklightScreenLevel(), 19);
        QCOMPARE(f.controller->getValueOfLcdSlider(), 100u);
        QCOMPARE(f.backlight->getDisplayLevel(), 10000);

        QSettings s(f.settingsPath(), QSettings::IniFormat);
        QCOMPARE(s.value("Settings/isNightMode").toBool(), false);
        QCOMPARE(s.value("Settings/DayBacklightScreenIndex").toInt(), 19);
        QCOMPARE(s.value("Settings/NightBacklightScreenIndex").toInt(), 4);
        QCOMPARE(s.value("Settings/GyroscopeID").toInt(), 4);
        QCOMPARE(s.value("Settings/BacklightTimeoutMins").toInt(), 3);
        QCOMPARE(s.value("Settings/Language").toInt(), 1);
        QVERIFY(!s.contains("Settings/SpecVersion") || s.value("Settings/SpecVersion").toInt() == 3);
    }

    void languageLoadsTranslations() {
        ControllerFixture f;
        f.start();
        QVERIFY(f.switchTo(2));
        f.controller->setLanguage(AppController::LANGUAGE_FRENCH);
        QCOMPARE(QCoreApplication::translate("Quellmark Gyro App", "Quellmark Gyro App"),
                 QStringLiteral("Application Gyro Quellmark"));
        QCoreApplication::processEvents();
        QCOMPARE(f.controller->getScreen(), 2); // shown again to redraw its texts
        QTRY_COMPARE_WITH_TIMEOUT(
            QSettings(f.settingsPath(), QSettings::IniFormat).value("Settings/Language").toInt(), 1,
            testsupport::ANSWER_WAIT_MS);
        f.controller->setLanguage(AppController::LANGUAGE_ENGLISH);
        QCOMPARE(QCoreApplication::translate("Quellmark Gyro App", "Quellmark Gyro App"),
                 QStringLiteral("Quellmark Gyro App"));
    }

    void backlightLevels_data() {
        QTest::addColumn<bool>("night");
        QTest::addColumn<unsigned int>("percent");
        QTest::addColumn<int>("level");
        QTest::addColumn<QByteArray>("duty"); // ns of the 100 us period
        QTest::newRow("day 100") << false << 100u << 19 << QByteArray("100000");
        QTest::newRow("day 4") << false << 4u << 0 << QByteArray("21570");
        QTest::newRow("day 40") << false << 40u << 8 << QByteArray("52940");
        QTest::newRow("night 100") << true << 100u << 19 << QByteArray("17650");
        QTest::newRow("night 4") << true << 4u << 0 << QByteArray("390");
        QTest::newRow("night 96") << true << 96u << 19 << QByteArray("17650");
    }
    void backlightLevels() {
        QFETCH(bool, night);
        QFETCH(unsigned int, percent);
        QFETCH(int, level);
        QFETCH(QByteArray, duty);
        ControllerFixture f;
        f.start();
        f.db()->setAppIsNightMode(night);
        f.controller->setBacklightScreenLevel(50); // the driver writes only changes
        f.controller->setBacklightScreenLevel(percent);
        QCOMPARE(f.controller->getBacklightScreenLevel(), level);
        QCOMPARE(f.controller->getValueOfLcdSlider(), percent);
        QCOMPARE(f.duty(), duty);
        QCOMPARE(f.controller->getLcdSliderPercentageFromLevel(18), 90u);
        QCOMPARE(f.controller->getLcdSliderPercentageFromLevel(19), 100u);
    }

    void backlightTimesOutAndTouchWakesIt() {
        ControllerFixture f;
        f.start();
        f.db()->setAppBacklightTimeoutMins(1);
        f.controller->backlightTimerTimeout();
        QVERIFY(f.controller->isBacklightOff());
        QCOMPARE(f.duty(), QByteArray("0"));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(f.controller.get(), &press);
        QVERIFY(!f.controller->isBacklightOff());
        QCOMPARE(f.duty(), QByteArray("100000"));
        // A new alarm also wakes a dark screen.
        f.controller->backlightTimerTimeout();
        f.db()->setActiveAlarms(1, 40, 0, 0, 0, 0);
        QVERIFY(!f.controller->isBacklightOff());
    }

    void longTimeOutsFromTheSettingsFileDoNotWrap_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("value");
        // 1360073 min x 60000 and 4294968 s x 1000 wrap round 32 bits to about 1.4 s and 0.7 s.
        QTest::newRow("backlight minutes past the timer's range")
            << "BacklightTimeoutMins" << qint64(1360073);
        QTest::newRow("defer seconds past the timer's range")
            << "DeferEnclosureTimeoutSecs" << qint64(4294968);
        QTest::newRow("negative defer seconds") << "DeferEnclosureTimeoutSecs" << qint64(-1);
    }
    void longTimeOutsFromTheSettingsFileDoNotWrap() {
        QFETCH(QString, key);
        QFETCH(qint64, value);
        ControllerFixture f;
        {
            QSettings s(f.settingsPath(), QSettings::IniFormat);
            s.setValue("Settings/" + key, value);
        }
        f.start();
        QVERIFY(f.controller->isDeferEncoderTimerActive());
        QTest::qWait(2000);
        QVERIFY(!f.controller->isBacklightOff());
        QVERIFY(f.controller->isDeferEncoderTimerActive());
    }

    void ledRequestsAreThrottled() {
        ControllerFixture f;
        f.start();
        auto ledCalls = [&] { return f.link->calls().filter(QRegularExpression("^led ")); };
        f.controller->SendThrottledLedBrightnessRequest(10);
        f.controller->SendThrottledLedBrightnessRequest(20);
        f.controller->SendThrottledLedBrightnessRequest(30);
        QCOMPARE(ledCalls(), QStringList{"led 10"});
        QTRY_COMPARE_WITH_TIMEOUT(ledCalls(), (QStringList{"led 10", "led 30"}), testsupport::ANSWER_WAIT_MS);
        // Each LED request asks for the gyro's information, which carries the brightness back.
        QVERIFY(f.link->calls().count("info") >= 2);
    }

    void brightnessConfirmationsRunInTheGuiThread() {
        ControllerFixture f;
        f.start();
        QThread* seenIn = nullptr;
        int confirmed = -1;
        auto* strategy =
            static_cast<SyncBrightnessControllerBase*>(f.controller->getSyncBrightnessUIController());
        connect(
            strategy, &SyncBrightnessControllerBase::NewQxBrightnessSliderPositionConfirmed, this,
            [&](int v) {
                seenIn = QThread::currentThread();
                confirmed = v;
            },
            Qt::DirectConnection);
        QSignalSpy switched(f.controller.get(), &AppController::onSyncBrightnessUIControllerChanged);
        std::thread canThread([&] {
            f.controller->confirmQxLEDBrightnessPct(70);
            f.controller->confirmSynchronizeBrightnessStateChange(true);
        });
        canThread.join();
        QCOMPARE(confirmed, -1); // nothing ran in the CAN thread
        QTRY_COMPARE_WITH_TIMEOUT(confirmed, 70, testsupport::ANSWER_WAIT_MS);
        QCOMPARE(seenIn, QThread::currentThread());
        QCOMPARE(f.controller->getQxLedBrightness(), 70);
        QTRY_COMPARE_WITH_TIMEOUT(switched.count(), 1, testsupport::ANSWER_WAIT_MS);
        QVERIFY(f.controller->getSyncBrightnessUIController() != strategy);
        // A model without LEDs falls back to the unsynchronised sliders.
        f.db()->setGyroModel(static_cast<AppDatabase::GYROMODEL_T>(7));
        QCOMPARE(f.controller->getSyncBrightnessUIController(), strategy);
        bool sync = true;
        f.db()->getAppSyncLEDsEnabled(sync);
        QVERIFY(!sync);
    }

    // A linked gyro reports its LED brightness with every answer to an information request: the report
    // that changes the backlight's level is saved, one that leaves the level as it was writes nothing.
    void linkedLedReportsSaveOnlyANewLevel() {
        ControllerFixture f;
        f.start();
        f.db()->setGyroModel(AppDatabase::GYROMODEL_T::ModelWithLeds);
        f.controller->confirmSynchronizeBrightnessStateChange(true);
        f.controller->confirmQxLEDBrightnessPct(60);
        QTRY_COMPARE_WITH_TIMEOUT(QSettings(f.settingsPath(), QSettings::IniFormat)
                                      .value("Settings/DayBacklightScreenIndex")
                                      .toInt(),
                                  12, testsupport::ANSWER_WAIT_MS);
        f.markSettings(); // a save would drop the comment
        f.controller->confirmQxLEDBrightnessPct(60);
        f.controller->confirmQxLEDBrightnessPct(62); // level 12 too
        QCOMPARE(f.controller->getBacklightScreenLevel(), 12);
        QTest::qWait(2 * 1000); // twice the delay of a save
        f.settleSettings();     // a save made meanwhile is on the disk now
        QVERIFY(!f.settingsRewrittenSinceMark());
    }

    // Saves are written off the GUI thread and only when a value changed: a save of what the file holds
    // writes nothing, and a burst of changes is written at most twice, its first values at once when no
    // write came shortly before, its last at the end of the period. What waits is written when the
    // program ends.
    void settingsSavesArePaced() {
        ControllerFixture f;
        f.start();
        f.settleSettings();
        f.markSettings();
        f.controller->writeSettings();
        f.controller->setLanguage(f.controller->getLanguageIndex());
        unsigned char cutOff = 0;
        f.db()->getBatteryCutOff(cutOff);
        f.db()->setBatteryCutOff(cutOff);
        f.settleSettings();
        QVERIFY(!f.settingsRewrittenSinceMark());

        for (unsigned char percent = 10; percent <= 30; ++percent)
            f.db()->setBatteryCutOff(percent);
        QVERIFY(f.waitUntilSettingsWritten());
        const QByteArray atOnce = f.settingsContent(); // the value before the burst, or its first
        QVERIFY2(atOnce.contains("BattCutOff=20\n") || atOnce.contains("BattCutOff=10\n"),
                 atOnce.constData());
        QTRY_VERIFY_WITH_TIMEOUT(f.settingsContent().contains("BattCutOff=30\n"),
                                 testsupport::ANSWER_WAIT_MS);
        f.markSettings();
        f.settleSettings();
        QVERIFY(!f.settingsRewrittenSinceMark()); // nothing more waited

        f.db()->setBatteryCutOff(20);
        f.db()->setBatteryCutOff(25);
        f.controller.reset();
        QVERIFY2(f.settingsContent().contains("BattCutOff=25\n"), f.settingsContent().constData());
    }

    // A settings file that cannot be written (a read-only or full disk) is tried again at the next change
    // or flush, never every period by itself; the lines of its failures are rate-limited. Once the disk
    // takes it again, the next flush writes the latest values.
    void failedSaveWaitsForAChangeOrAFlush() {
        ControllerFixture f;
        f.start();
        f.settleSettings();
        QFile::remove(f.settingsPath());
        QVERIFY(QDir().mkpath(f.settingsPath() + "/keep")); // nothing can replace a folder
        const auto removeFolder = qScopeGuard([&f] { QDir(f.settingsPath()).removeRecursively(); });
        testsupport::LogCapture log;
        f.db()->setBatteryCutOff(11);
        QTest::qWait(3 * SettingsSaver::PERIOD_MS + SettingsSaver::PERIOD_MS / 2);
        f.settleDeviceCommands();
        QCOMPARE(log.linesContaining("Could not write the settings file").size(), 1);
        QCOMPARE(log.linesContaining("Settings could not be saved").size(), 1);

        QElapsedTimer clock;
        clock.start();
        for (unsigned char percent = 12; percent < 40; ++percent) {
            f.db()->setBatteryCutOff(percent);
            f.settleSettings();
        }
        const qint64 lines = qint64(VUZO::host::LogRateLimiter::DEFAULT_BURST) +
                             clock.elapsed() / qint64(VUZO::host::LogRateLimiter::DEFAULT_PERIOD.count()) + 1;
        for (const char* text : {"Could not write the settings file", "Settings could not be saved"})
            QVERIFY2(log.linesContaining(text).size() <= lines, text);

        QVERIFY(QDir(f.settingsPath()).removeRecursively());
        f.settleSettings();
        QVERIFY2(f.settingsContent().contains("BattCutOff=39\n"), f.settingsContent().constData());
    }

    void introHandsOverToTheGauge() {
        ControllerFixture f;
        f.catalog->introHandsOver = true;
        f.start();
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->getScreen(), int(AppController::SCREENID_V2_GAUGE),
                                  testsupport::ANSWER_WAIT_MS);
        QVERIFY(!f.controller->getScreenWidget(AppController::SCREENID_V2_INTRO));
        QVERIFY(f.controller->getMenuBar()->widget()->isVisibleTo(f.controller.get()));
        QVERIFY(f.buttonBar()->buttonsShown()); // its intro animation brings it
    }

    void languageChangeDuringTheIntroKeepsTheHandOver() {
        ControllerFixture f;
        f.catalog->introHandsOver = true;
        f.start();
        f.controller->setLanguage(AppController::LANGUAGE_FRENCH); // e.g. a remote request at boot
        QCoreApplication::processEvents();
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->getScreen(), int(AppController::SCREENID_V2_GAUGE),
                                  testsupport::ANSWER_WAIT_MS);
        QVERIFY(
            f.controller->getScreenWidget(AppController::SCREENID_V2_GAUGE)->isVisibleTo(f.controller.get()));
        f.controller->setLanguage(AppController::LANGUAGE_ENGLISH);
    }

    void outsideBrightnessRequests() {
        ControllerFixture f;
        f.start();
        f.controller->externalRequestQxLedChange(60);
        f.controller->externalRequestQxLedChange(255);
        f.controller->externalRequestLocalBacklightChange(300);
        QCOMPARE(f.link->calls().filter(QRegularExpression("^led ")), QStringList{"led 60"});
        QCOMPARE(f.controller->getValueOfLcdSlider(), 100u);
        f.controller->externalRequestLocalBacklightChange(40);
        QCOMPARE(f.controller->getBacklightScreenLevel(), 8);
    }

    void batteryDialogsOpenAfterTheHandler() {
        ControllerFixture f;
        f.start();
        ScriptedBatteryDialogs* dialogs = f.catalog->dialogs;
        f.db()->setBatterySocLowStatus(1);
        QVERIFY(dialogs->runs.isEmpty()); // not inside the notification
        // Accepting sets bit 1; status 3 then closes the dialog.
        QTRY_COMPARE_WITH_TIMEOUT(dialogs->runs, (QStringList{"soclow", "hide soclow"}),
                                  testsupport::ANSWER_WAIT_MS);
        unsigned char status = 0;
        f.db()->getBatterySocLowStatus(status);
        QCOMPARE(status, static_cast<unsigned char>(3));

        f.db()->setBatteryAlertStatus(2);
        QVERIFY(!dialogs->runs.contains("status"));
        QTRY_VERIFY_WITH_TIMEOUT(dialogs->runs.contains("status"), testsupport::ANSWER_WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->getScreen(), int(AppController::SCREENID_V2_BATTERY_CONFIG),
                                  testsupport::ANSWER_WAIT_MS);
    }

    void batteryDialogSkippedWhenAnsweredMeanwhile() {
        ControllerFixture f;
        f.start();
        f.db()->setBatterySocLowStatus(1);
        f.db()->setBatterySocLowStatus(0);
        QCoreApplication::processEvents();
        QVERIFY(!f.catalog->dialogs->runs.contains("soclow"));
    }

    void nightModeRequest() {
        ControllerFixture f;
        f.start();
        f.db()->setAppSyncLEDsEnabled(false);
        f.controller->requestNightModeChange(true);
        bool night = false;
        f.db()->getAppIsNightMode(night);
        QVERIFY(night);
        QVERIFY(!f.link->calls().contains("night 1"));
        QCOMPARE(f.duty(), QByteArray("1180")); // night row, level 2
        f.db()->setAppSyncLEDsEnabled(true);
        f.controller->requestNightModeChange(false);
        f.db()->getAppIsNightMode(night);
        QVERIFY(night); // the gyro's report decides
        QVERIFY(f.link->calls().contains("night 0"));
    }

    void facadeForwards() {
        ControllerFixture f;
        f.start();
        f.controller->requestGyroOperationalMode(AppDatabase::GYROOPMODE_T::StabiliseOn);
        f.controller->requestSpeedModeService(AppDatabase::GYROSPEEDMODE_T::QuietSpeed);
        f.controller->requestSynchronizeBrightnessStateChange(true);
        f.controller->requestClearLatchWarning();
        f.controller->triggerFerroboxLogging(1);
        f.controller->requestGyroBrakeService(AppDatabase::GYROBRAKESERVICE_T::Override);
        f.controller->requestQuellmarkLedUpdate(55);
        f.controller->setupAndStartNMEA2K();
        f.controller->requestGyroFaultHistory(4);
        const QStringList calls = f.link->calls();
        for (const char* expected : {"opmode 2 open", "speedmode 1", "sync 1", "clearlatch", "ferrobox 1",
                                     "brake 1", "led 55", "nmea2k", "history 4"})
            QVERIFY2(calls.contains(expected), expected);
        unsigned char digest[16] = {};
        f.controller->generateFirmwareHash(digest);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(digest), 16), f.link->firmwareHash);
    }

    // A settings or MFD preference file holding a value in QSettings' typed form (here a QVariant whose
    // load asks for 2^64 - 1 bytes) does not stop the start: the value counts as absent, and the first
    // save leaves it out of the settings file.
    void typedValuesInTheFilesDoNotStopTheStart_data() {
        QTest::addColumn<QString>("file"); // empty: the settings file
        QTest::newRow("settings") << QString();
        QTest::newRow("MFD preferences") << QStringLiteral("/app/data/config/mfd_preferences.ini");
    }
    void typedValuesInTheFilesDoNotStopTheStart() {
        QFETCH(QString, file);
        ControllerFixture f;
        const QByteArray input = QByteArray::fromBase64("W1NldHRpbmdzXQpNRkRQcm90b2NvbD1AVmFyaWFudChcMFwwXDBN"
                                                        "XHg3ZlwwXDBQcm90b2NpYW50KFwwXDBcME1ceDdmXDBcMFw"
                                                        "wXHg2YW1lPUBQb2ludCgxIDIpCg==");
        QFile out(file.isEmpty() ? f.settingsPath() : f.root.devicePath(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(input + "Language=1\n"), input.size() + 11);
        out.close();
        f.start();
        QString mfd;
        f.db()->getMFDName(mfd);
        QVERIFY(!mfd.startsWith('@'));
        if (file.isEmpty())
            QCOMPARE(f.controller->getLanguageIndex(), 1u); // the rest of the file is read
        else
            QCOMPARE(f.controller->readMFDNames(), QStringList{"Settings"});
        f.controller->writeSettings();
        f.settleSettings();
        QVERIFY(!f.settingsContent().contains("@"));
        QVERIFY(f.settingsContent().contains("MFDProtocol="));
    }
};

QTEST_MAIN(tst_AppController)
#include "tst_AppController.moc"
