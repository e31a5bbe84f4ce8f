// Each control of the settings screen with the simulated gyro (tools/gyro_peer.py) on the virtual CAN bus
// behind the real gyro link: what the control changes in the store, in the saved settings file and, where
// the gyro is asked, the request frame the gyro receives. One display and one gyro serve the rows in
// their order (the NMEA 2000 stack is set up once a process), as a crew would work down the screen.
#include "ControllerFixture.h"
#include "PeerProcess.h"
#include "SettingsProbes.h"
#include "Waits.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

constexpr auto SETTINGS = AppController::SCREENID_V2_SETTINGS;

QString storeText(AppDatabase* db, const QString& key) {
    QVariant value;
    db->getItemAsVariant(key, value);
    return value.toString();
}

} // namespace

class tst_SettingsEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_bus = std::make_unique<testsupport::TempCanBus>(); // before the platform's CAN ports are made
        m_gyro =
            std::make_unique<testsupport::PythonPeer>(QStringLiteral("gyro_peer.py"), QStringList{}, "quit");
        QVERIFY(m_gyro->skipTo(testsupport::lineContaining(QStringLiteral("gyro peer on can0"))));
        m_display = std::make_unique<ControllerFixture>();
        m_display->startOnCanBus();
        m_display->afterIntro();
        // The gyro is known: a model with LEDs that it links to the display's brightness.
        QTRY_VERIFY_WITH_TIMEOUT(m_display->controller->doesGyroHaveLEDs(), testsupport::ANSWER_WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(storeText(m_display->db(), "App.SyncLEDsEnabled"), QStringLiteral("true"),
                                  testsupport::ANSWER_WAIT_MS);
    }
    void cleanupTestCase() {
        m_display->controller->setLanguageNoSave(AppController::LANGUAGE_ENGLISH);
        m_display.reset();
        m_gyro.reset();
        m_bus.reset();
    }

    void control_data() {
        QTest::addColumn<QString>("control"); // object name in the form
        QTest::addColumn<int>("value");       // where a slider is let go, which list entry is chosen
        QTest::addColumn<QString>("key");     // store item ("": none)
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("setting"); // in the settings file ("": none)
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("frame"); // what the gyro reports receiving ("": nothing asked)
        QTest::addColumn<bool>("held");     // a slider held after the move until the gyro has reported it
        QTest::newRow("temperature unit") << "m_unitsBtn" << 0 << "Gyro.isTemperatureCelsius"
                                          << "true"
                                          << "isCelsius"
                                          << "true"
                                          << "" << false;
        QTest::newRow("dial side") << "m_dialButton" << 0 << "Gyro.isDialLeft"
                                   << "false"
                                   << "DialIsLeft"
                                   << "false"
                                   << "" << false;
        // While the gyro links its LEDs to the display, night mode is asked of the gyro; its report sets it.
        QTest::newRow("night") << "m_dayNightBtn" << 0 << "App.IsNightMode"
                               << "true"
                               << "isNightMode"
                               << "true"
                               << "SD4 level=255 sync=3 night=1" << false;
        QTest::newRow("quiet speed") << "m_rpm1Btn" << 0 << "Gyro.GyroSpeedMode"
                                     << "1"
                                     << ""
                                     << ""
                                     << "speedmode=1" << false;
        QTest::newRow("maximum speed") << "m_rpm2Btn" << 0 << "Gyro.GyroSpeedMode"
                                       << "0"
                                       << ""
                                       << ""
                                       << "speedmode=0" << false;
        QTest::newRow("time-out") << "m_timerSlider" << 4 << "App.Backlight.TimerMins"
                                  << "15"
                                  << "BacklightTimeoutMins"
                                  << "15"
                                  << "" << false;
        // Linked: the LEDs are asked first; the display follows the gyro's confirmation (40 % is level 8),
        // saved as the night level since the row "night".
        QTest::newRow("display brightness") << "m_brightnessSlider" << 40 << ""
                                            << ""
                                            << "NightBacklightScreenIndex"
                                            << "8"
                                            << "SD4 level=40 sync=3 night=3" << false;
        QTest::newRow("LED brightness") << "m_qxLedBrightnessSlider" << 70 << ""
                                        << ""
                                        << "NightBacklightScreenIndex"
                                        << "14"
                                        << "SD4 level=70 sync=3 night=3" << false;
        // Held until the gyro's report of the new LED brightness has come, set aside while the slider is
        // held; the report that follows the release brings the display along (30 % is level 6).
        QTest::newRow("LED brightness, held") << "m_qxLedBrightnessSlider" << 30 << ""
                                              << ""
                                              << "NightBacklightScreenIndex"
                                              << "6"
                                              << "SD4 level=30 sync=3 night=3" << true;
        QTest::newRow("language") << "m_languageCombo" << int(AppController::LANGUAGE_ITALIAN) << ""
                                  << ""
                                  << "Language"
                                  << "3"
                                  << "" << false;
        // From here on the brightnesses are apart.
        QTest::newRow("LEDs apart") << "m_synchBrightnessBtn" << 0 << "App.SyncLEDsEnabled"
                                    << "false"
                                    << ""
                                    << ""
                                    << "SD4 level=255 sync=0 night=3" << false;
    }
    void control() {
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, setting);
        QFETCH(QString, saved);
        QFETCH(QString, frame);
        QFETCH(bool, held);
        ControllerFixture& f = *m_display;
        QVERIFY(f.switchTo(SETTINGS));

        QWidget* widget = probes::widget<QWidget>(f.controller.get(), SETTINGS, qPrintable(control));
        QVERIFY(widget && widget->isVisible());
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->click();
        } else if (auto* slider = qobject_cast<QSlider*>(widget); slider && held) {
            slider->setSliderDown(true);
            slider->setSliderPosition(value);
            QTRY_COMPARE_WITH_TIMEOUT(f.controller->getQxLedBrightness(), value, testsupport::ANSWER_WAIT_MS);
            slider->setSliderDown(false);
        } else if (slider) {
            probes::drag(slider, value);
        } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
            list->setCurrentIndex(value);
            emit list->activated(value);
        }

        if (!frame.isEmpty())
            QVERIFY2(m_gyro->skipTo(testsupport::lineContaining(frame)), qPrintable(frame));
        if (!key.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(storeText(f.db(), key), stored, testsupport::ANSWER_WAIT_MS);
        if (!setting.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(probes::saved(f.settingsPath(), setting).toString(), saved,
                                      testsupport::ANSWER_WAIT_MS);
    }

private:
    std::unique_ptr<testsupport::TempCanBus> m_bus;
    std::unique_ptr<testsupport::PythonPeer> m_gyro;
    std::unique_ptr<ControllerFixture> m_display;
};

QTEST_MAIN(tst_SettingsEndToEnd)
#include "tst_SettingsEndToEnd.moc"
