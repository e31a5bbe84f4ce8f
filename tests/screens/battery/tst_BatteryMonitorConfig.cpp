// The battery monitoring configuration: the batteries a chart plotter (tools/chartplotter_peer.py) reports
// on NMEA 2000 through the real gyro link, their list and the stored choice, the measured charge, and a
// stored cut-off outside the slider's range, which Continue never writes back.
#include "ControllerFixture.h"
#include "PeerProcess.h"
#include "ScreenProbes.h"
#include "SettingsProbes.h"
#include "Waits.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

constexpr auto BATTERY = AppController::SCREENID_V2_BATTERY_CONFIG;

template <class T> T* part(ControllerFixture& f, const char* name) {
    return probes::widget<T>(f.controller.get(), BATTERY, name);
}

QStringList entries(QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << QStringLiteral("%1=%2").arg(list->itemText(i)).arg(list->itemData(i).toInt());
    return texts;
}

AppDatabase::DISCOVERED_BATTERIES_T battery(quint8 address, quint8 soc) {
    AppDatabase::DISCOVERED_BATTERIES_T b;
    b.sourceAddress = address;
    b.soc = soc;
    return b;
}

} // namespace

Q_DECLARE_METATYPE(QList<AppDatabase::DISCOVERED_BATTERIES_T>)

class tst_BatteryMonitorConfig : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_bus = std::make_unique<testsupport::TempCanBus>(); }
    void cleanupTestCase() { m_bus.reset(); }

    void batteryFromTheChartPlotter() {
        // A gyro that shows the battery; a chart plotter that reports one.
        testsupport::PythonPeer gyro(QStringLiteral("gyro_peer.py"), {"--battery"}, "quit");
        testsupport::PythonPeer plotter(QStringLiteral("chartplotter_peer.py"), {}, "quit");
        QVERIFY(gyro.skipTo(testsupport::lineContaining(QStringLiteral("gyro peer on can0"))));
        const auto claimed = plotter.skipTo(testsupport::lineContaining(QStringLiteral("claimed")));
        QVERIFY(claimed);
        const int address = claimed->section(' ', 1).toInt();
        ControllerFixture f;
        f.startOnCanBus();
        f.afterIntro();
        // The display is on NMEA 2000 and shows the battery, as the gyro tells it to.
        QVERIFY(plotter.skipTo(testsupport::lineContaining(QStringLiteral("display "))));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                unsigned char displayed = 0;
                f.db()->getBatteryDisplayed(displayed);
                return displayed == 1;
            }(),
            testsupport::ANSWER_WAIT_MS);

        // The plotter reports its battery as a chart plotter does, again and again. No battery chosen yet:
        // the new one raises the alert, whose dialog (accepted) leads here.
        QByteArray report = "battery 81";
        QTimer reports;
        connect(&reports, &QTimer::timeout, [&] { plotter.send(report); });
        reports.start(500);
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->getScreen(), int(BATTERY), testsupport::ANSWER_WAIT_MS);
        QVERIFY(f.catalog->dialogs->runs.contains("status"));
        auto* list = part<QComboBox>(f, "m_batterySourceCombo");
        QCOMPARE(entries(list),
                 (QStringList{QStringLiteral("Battery SOC from 0x%1=%2").arg(address, 0, 16).arg(address),
                              "No Selection=252", "Use voltage monitoring=253"}));
        QCOMPARE(list->currentText(), QStringLiteral("No Selection"));
        QCOMPARE(probes::plainText(part<QLabel>(f, "m_measuredSocValue")), QStringLiteral("N/A%"));

        list->setCurrentIndex(0);
        QCOMPARE(probes::plainText(part<QLabel>(f, "m_measuredSocValue")), QStringLiteral("81%"));
        part<QPushButton>(f, "m_continueButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->getScreen(), int(AppController::SCREENID_V2_GAUGE),
                                  testsupport::ANSWER_WAIT_MS);
        unsigned char chosen = 0;
        unsigned char alert = 9;
        f.db()->getBatterySourceAddress(chosen);
        f.db()->getBatteryAlertStatus(alert);
        QCOMPARE(int(chosen), address);
        QCOMPARE(int(alert), int(AppDatabase::BATTERY_ALERT_NONE));
        QTRY_COMPARE_WITH_TIMEOUT(probes::saved(f.settingsPath(), "BattSourceAddress").toInt(), address,
                                  testsupport::ANSWER_WAIT_MS);
        // From now on that battery's charge is the display's.
        report = "battery 64";
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                unsigned char soc = 0;
                f.db()->getBatterySoc(soc);
                return soc == 64;
            }(),
            testsupport::ANSWER_WAIT_MS);
    }

    void selection_data() {
        QTest::addColumn<QList<AppDatabase::DISCOVERED_BATTERIES_T>>("heard");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("measured");
        QTest::newRow("none heard") << QList<AppDatabase::DISCOVERED_BATTERIES_T>{} << 252 << "No Selection"
                                    << "N/A%";
        QTest::newRow("the stored one at 87 %")
            << QList<AppDatabase::DISCOVERED_BATTERIES_T>{battery(35, 50), battery(10, 87)} << 10
            << "Battery SOC from 0xa"
            << "87%";
        QTest::newRow("the stored one no longer heard")
            << QList<AppDatabase::DISCOVERED_BATTERIES_T>{battery(35, 50)} << 10 << "No Selection"
            << "N/A%";
        QTest::newRow("a battery without a charge")
            << QList<AppDatabase::DISCOVERED_BATTERIES_T>{battery(35, AppDatabase::SOC_NOT_AVAILABLE)} << 35
            << "Battery SOC from 0x23"
            << "N/A%";
        QTest::newRow("voltage") << QList<AppDatabase::DISCOVERED_BATTERIES_T>{battery(35, 50)} << 253
                                 << "Use voltage monitoring"
                                 << "N/A%";
    }
    void selection() {
        QFETCH(QList<AppDatabase::DISCOVERED_BATTERIES_T>, heard);
        QFETCH(int, stored);
        ControllerFixture f;
        f.start();
        f.afterIntro();
        f.db()->setDiscoveredBatteries(heard);
        f.db()->setBatterySourceAddress(static_cast<unsigned char>(stored));
        QVERIFY(f.switchTo(BATTERY));
        QTEST(part<QComboBox>(f, "m_batterySourceCombo")->currentText(), "selected");
        QTEST(probes::plainText(part<QLabel>(f, "m_measuredSocValue")), "measured");
    }

    void cutOff_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("in range") << 25 << 25;
        QTest::newRow("below") << 5 << 10;
        QTest::newRow("above") << 200 << 30;
    }
    void cutOff() {
        QFETCH(int, stored);
        QFETCH(int, shown);
        ControllerFixture f;
        QSettings(f.settingsPath(), QSettings::IniFormat).setValue("Settings/BattCutOff", stored);
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(BATTERY));
        QCOMPARE(part<QSlider>(f, "m_cutOffSlider")->value(), shown);
        QCOMPARE(probes::plainText(part<QLabel>(f, "m_cutOffValue")), QStringLiteral("%1%").arg(shown));
        part<QPushButton>(f, "m_continueButton")->click();
        unsigned char written = 0;
        f.db()->getBatteryCutOff(written);
        QCOMPARE(int(written), shown);

        // A drag sets it; only Continue stores it.
        QVERIFY(f.switchTo(BATTERY));
        probes::drag(part<QSlider>(f, "m_cutOffSlider"), 12);
        QCOMPARE(probes::plainText(part<QLabel>(f, "m_cutOffValue")), QStringLiteral("12%"));
        f.db()->getBatteryCutOff(written);
        QCOMPARE(int(written), shown);
        part<QPushButton>(f, "m_continueButton")->click();
        f.db()->getBatteryCutOff(written);
        QCOMPARE(int(written), 12);
    }

private:
    std::unique_ptr<testsupport::TempCanBus> m_bus;
};

QTEST_MAIN(tst_BatteryMonitorConfig)
#include "tst_BatteryMonitorConfig.moc"
