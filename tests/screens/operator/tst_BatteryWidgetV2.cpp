// The battery indicator on the real controller: the icon for the segments, the text by source (an NMEA
// 2000 battery's charge up to address 251, the gyro's voltage from 252 on), a stale charge, when it lies
// over the screen, and the 2-second hold.
#include "BatteryWidgetV2.h"
#include "ControllerFixture.h"
#include "ScreenProbes.h"
#include "Waits.h"

#include <QTest>

namespace {

constexpr quint16 GYRO_VERSION_9_5 = 0x0905; // too old: the gyro is not compatible
const QPoint ICON_POINT(20, 10);             // in the window

struct Fixture : ControllerFixture {
    qint64 nowMs = 1000000;
    Fixture() {
        AppController::Dependencies deps = dependencies();
        deps.clock = [this] { return nowMs; };
        start(std::move(deps));
        afterIntro();
        db()->setBatteryDisplayed(1);
    }
    BatteryWidgetV2* battery() const {
        return static_cast<BatteryWidgetV2*>(controller->getBatteryIndicator()->widget());
    }
    QString text() const { return probes::plainText(battery()->findChild<QLabel*>(QStringLiteral("ecup"))); }
    QStringList visibleIcons() const {
        QStringList shown;
        for (QLabel* label : battery()->findChildren<QLabel*>())
            if (label->objectName().startsWith(QLatin1String("batteryIcon_")) &&
                label->isVisibleTo(battery()))
                shown << label->objectName();
        return shown;
    }
    bool overTheScreen() const { return probes::touchReaches(controller.get(), ICON_POINT, battery()); }
    void chargeReported(quint8 percent) {
        AppDatabase::NMEA_BATTERY_SOC soc;
        soc.soc = percent;
        db()->setNMEABatterySoc(soc);
        db()->setBatterySoc(percent);
    }
};

} // namespace

class tst_BatteryWidgetV2 : public QObject {
    Q_OBJECT

private slots:
    // The low 8 bits of the segments pick the icon.
    void iconBySegments_data() {
        QTest::addColumn<unsigned int>("segments");
        QTest::addColumn<QString>("icon");
        QTest::newRow("0 empty") << 0u << "batteryIcon_Empty";
        QTest::newRow("1 one bar") << 1u << "batteryIcon_1Bar";
        QTest::newRow("3 two bars") << 3u << "batteryIcon_2Bar";
        QTest::newRow("7 three bars") << 7u << "batteryIcon_3Bar";
        QTest::newRow("15 full") << 15u << "batteryIcon_Full";
        for (unsigned int other : {2u, 4u, 5u, 6u})
            QTest::addRow("%u full", other) << other << "batteryIcon_Full";
        QTest::newRow("0x107: low bits 7") << 0x107u << "batteryIcon_3Bar";
    }
    void iconBySegments() {
        QFETCH(unsigned int, segments);
        QFETCH(QString, icon);
        Fixture f;
        f.db()->setBatterySourceAddress(AppDatabase::BATTERY_NONE_CHOSEN); // the gyro's segments
        f.db()->setGyroBatteryIconSegments(segments == 0 ? 1 : 0);
        f.db()->setGyroBatteryIconSegments(segments);
        QCOMPARE(f.visibleIcons(), QStringList{icon});
        // By the chosen NMEA 2000 battery the same table applies to its segments.
        f.db()->setBatterySourceAddress(AppDatabase::BATTERY_LAST_ADDRESS);
        f.db()->setNMEABatteryIconSegments(segments);
        f.chargeReported(50);
        QCOMPARE(f.visibleIcons(), QStringList{icon});
    }

    // source address, reported charge (-1: none), gyro voltage before and now -> the text.
    void textBySource_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("charge");
        QTest::addColumn<float>("voltageBefore");
        QTest::addColumn<float>("voltage");
        QTest::addColumn<QString>("text");
        QTest::newRow("251: the battery's charge") << 251 << 87 << 0.0f << 12.6f << "87 %";
        QTest::newRow("0: the battery's charge") << 0 << 0 << 0.0f << 12.6f << "0 %";
        QTest::newRow("251 and nothing heard") << 251 << -1 << 0.0f << 12.6f << "N/A %";
        QTest::newRow("252: the gyro's voltage") << 252 << 87 << 0.0f << 12.6f << "12.6 V";
        QTest::newRow("253: the gyro's voltage") << 253 << 87 << 0.0f << 12.64f << "12.6 V";
        QTest::newRow("255: the gyro's voltage") << 255 << -1 << 0.0f << 24.06f << "24.1 V";
        QTest::newRow("no voltage keeps the last") << 252 << -1 << 13.1f << 0.0f << "13.1 V";
    }
    void textBySource() {
        QFETCH(int, source);
        QFETCH(int, charge);
        QFETCH(float, voltageBefore);
        QFETCH(float, voltage);
        QFETCH(QString, text);
        Fixture f;
        f.db()->setBatterySourceAddress(static_cast<unsigned char>(source));
        if (voltageBefore > 0)
            f.db()->setGyroECUP(voltageBefore);
        if (charge >= 0)
            f.chargeReported(static_cast<quint8>(charge));
        f.db()->setGyroECUP(voltage);
        QCOMPARE(f.text(), text);
    }

    void notAvailableInTheLanguageShown() {
        Fixture f;
        f.controller->setLanguageNoSave(AppController::LANGUAGE_FRENCH);
        f.db()->setBatterySourceAddress(AppDatabase::BATTERY_LAST_ADDRESS);
        f.db()->setGyroECUP(12.0f);
        QCOMPARE(f.text(), QStringLiteral("N/D %"));
        f.controller->setLanguageNoSave(AppController::LANGUAGE_ENGLISH);
    }

    // A charge older than 5 s is not shown as current, also when nothing else changes meanwhile.
    void staleChargeTurnsToNotAvailable() {
        Fixture f;
        f.db()->setBatterySourceAddress(AppDatabase::BATTERY_LAST_ADDRESS);
        f.chargeReported(64);
        QCOMPARE(f.text(), QStringLiteral("64 %"));
        f.nowMs += AppDatabase::SOC_FRESH_MS + 1;
        QTRY_COMPARE_WITH_TIMEOUT(f.text(), QStringLiteral("N/A %"), testsupport::ANSWER_WAIT_MS);
        f.chargeReported(63);
        QCOMPARE(f.text(), QStringLiteral("63 %"));
    }

    // Over the gauge and the graph when displayed; under any other screen; under every screen while
    // the gyro is not compatible.
    void liesOverTheScreen_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("displayed");
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<bool>("over");
        QTest::newRow("gauge") << 0 << true << true << true;
        QTest::newRow("graph") << 1 << true << true << true;
        QTest::newRow("settings") << 2 << true << true << false;
        QTest::newRow("battery configuration") << 10 << true << true << false;
        QTest::newRow("gauge, battery not displayed") << 0 << false << true << false;
        QTest::newRow("gauge, gyro not compatible") << 0 << true << false << false;
    }
    void liesOverTheScreen() {
        QFETCH(int, screen);
        QFETCH(bool, displayed);
        QFETCH(bool, compatible);
        QFETCH(bool, over);
        Fixture f;
        f.db()->setBatteryDisplayed(displayed ? 1 : 0);
        QVERIFY(f.switchTo(screen));
        if (!compatible) {
            f.db()->setGyroVersion(GYRO_VERSION_9_5);
            QCoreApplication::processEvents();
            QVERIFY(f.overTheScreen() || !displayed); // lowered only at its next refresh
            f.db()->setGyroECUP(12.2f);
        }
        QCOMPARE(f.overTheScreen(), over);
    }

    void holdOpensTheBatteryConfiguration() {
        Fixture f;
        QVERIFY(f.overTheScreen());
        // Let go after a second: nothing.
        QTest::mousePress(f.controller->windowHandle(), Qt::LeftButton, {}, ICON_POINT);
        QTest::qWait(1000);
        QTest::mouseRelease(f.controller->windowHandle(), Qt::LeftButton, {}, ICON_POINT);
        QTest::qWait(1300);
        QCOMPARE(f.controller->getScreen(), int(AppController::SCREENID_V2_GAUGE));
        // Held: the configuration opens while the finger is still down.
        QTest::mousePress(f.controller->windowHandle(), Qt::LeftButton, {}, ICON_POINT);
        QTRY_COMPARE_WITH_TIMEOUT(f.controller->getScreen(), int(AppController::SCREENID_V2_BATTERY_CONFIG),
                                  testsupport::ANSWER_WAIT_MS);
        QTest::mouseRelease(f.controller->windowHandle(), Qt::LeftButton, {}, ICON_POINT);
    }
};

QTEST_MAIN(tst_BatteryWidgetV2)
#include "tst_BatteryWidgetV2.moc"
