// The information screen: the simulated gyro's identity and versions as the real gyro link stores them,
// rows hidden and moved up for values the gyro reports as not available, the values' formats, each title
// on its value's baseline and ending on its column's colon line in every language, and the information
// requests, sent only while the screen is shown.
#include "ControllerFixture.h"
#include "PeerProcess.h"
#include "ScreenProbes.h"
#include "SettingsProbes.h"
#include "TextRecorder.h"
#include "Waits.h"

#include <QLabel>
#include <QMap>
#include <QTest>

#include <memory>

namespace {

constexpr auto INFO = AppController::SCREENID_V2_INFO;

QLabel* label(ControllerFixture& f, const char* name) {
    return probes::widget<QLabel>(f.controller.get(), INFO, name);
}

QString shown(ControllerFixture& f, const char* name) {
    return probes::plainText(label(f, name));
}

/// The row's y, or -1 when it is hidden.
int rowAt(ControllerFixture& f, const char* name) {
    const QLabel* l = label(f, name);
    return l->isVisible() ? l->y() : -1;
}

/// Where the label's first line of text stands, in its parent's coordinates (NaN when it draws none).
qreal baseline(QLabel* label) {
    TextRecorder recorder(*label, label->size());
    label->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    if (recorder.drawn().isEmpty())
        return qQNaN();
    return label->y() + recorder.drawn().first().origin.y();
}

/// The label's ink, in its parent's coordinates (empty when it draws none).
QRectF ink(QLabel* label) {
    TextRecorder recorder(*label, label->size());
    label->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
    QRectF all;
    for (const TextRecorder::Drawn& drawn : recorder.drawn())
        all |= drawn.ink;
    return all.translated(label->pos());
}

/// The screen in `language` with every row shown; its labels by rows, each row's from left to right: title,
/// value, title, value... Rows lie 40 px apart; a title may stand a little above its row. None when the
/// screen could not be shown.
QList<QList<QLabel*>> everyRow(ControllerFixture& f, AppController::LANGUAGE_T language) {
    f.start();
    f.afterIntro();
    f.controller->setLanguageNoSave(language);
    f.db()->setGyroModel(AppDatabase::GYROMODEL_T::ModelWithLeds);
    f.db()->setAppSpaceCRC(0x12345678);
    f.db()->setCalibSpaceCRC(0x9abcdef0);
    f.db()->setGyroPVMO(291);
    f.db()->setGyroNegativeLatchIncursions(23);
    f.db()->setFx1Version(QStringLiteral("2.4"));
    f.db()->setServiceToolPresent(true);
    if (!f.switchTo(INFO))
        return {};
    QMap<int, QList<QLabel*>> rows;
    for (QLabel* l : label(f, "gyroModelTitle")->parentWidget()->findChildren<QLabel*>())
        if (l->isVisible())
            rows[qRound(l->geometry().center().y() / 40.0)] << l;
    for (QList<QLabel*>& row : rows)
        std::sort(row.begin(), row.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    return rows.values();
}

void languageRows() {
    QTest::addColumn<int>("language");
    const std::pair<const char*, AppController::LANGUAGE_T> languages[] = {
        {"en", AppController::LANGUAGE_ENGLISH},    {"fr", AppController::LANGUAGE_FRENCH},
        {"es", AppController::LANGUAGE_SPANISH},    {"it", AppController::LANGUAGE_ITALIAN},
        {"pt", AppController::LANGUAGE_PORTUGUESE}, {"ja", AppController::LANGUAGE_JAPANESE},
        {"zh", AppController::LANGUAGE_CHINESE}};
    for (const auto& [code, language] : languages)
        QTest::newRow(code) << int(language);
}

} // namespace

class tst_ScreenInfoV2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { m_bus = std::make_unique<testsupport::TempCanBus>(); }
    void cleanupTestCase() { m_bus.reset(); }

    void fromTheGyro() {
        testsupport::PythonPeer gyro(QStringLiteral("gyro_peer.py"), {}, "quit");
        QVERIFY(gyro.skipTo(testsupport::lineContaining(QStringLiteral("gyro peer on can0"))));
        ControllerFixture f;
        f.startOnCanBus();
        f.afterIntro();
        QVERIFY(f.switchTo(INFO));

        // The checksums come every 5 s, the drive's version string only when asked for.
        const std::pair<const char*, const char*> values[] = {
            {"gyroModelValue", "X40"}, // six bytes, padded with NULs
            {"gyroSerialValue", "192-1234"},
            {"gyroVerValue", "10.09"}, // no reduced HCML (0xFF)
            {"gyroApplicationSpaceCRCValue", "12345678"},
            {"gyroCalibrationSpaceCRCValue", "9abcdef0"},
            {"swVerValue", "7.47.1.266"},
            {"driveSwVerValue", "INV-2.31"},
            {"driveSwConfigValue", "2.31 / 7"},
            {"ImuVerValue", "3.14"},
            {"gyroRunHoursValue", "1234"},
            {"gyroSeaHoursValue", "987"},
            {"gyroTCMLValue", "55"},
            {"gyroPVMOValue", "291"},
            {"lachIncursionValue", "23"}, // the larger of 17 and 23
        };
        for (const auto& [name, text] : values)
            QTRY_COMPARE_WITH_TIMEOUT(shown(f, name), QString::fromUtf8(text), testsupport::ANSWER_WAIT_MS);
        QCOMPARE(rowAt(f, "gyroModelValue"), 20);
        QCOMPARE(rowAt(f, "gyroPVMOValue"), 180);
        QCOMPARE(rowAt(f, "lachIncursionValue"), 220);
        QCOMPARE(rowAt(f, "fx1VersionValue"), -1); // no control box on the bus
        QCOMPARE(rowAt(f, "m_less1G"), -1);        // no service tool

        // Another gyro model: what the last one reported is not available until the gyro reports again.
        f.db()->setGyroModel(static_cast<AppDatabase::GYROMODEL_T>(3));
        QCOMPARE(rowAt(f, "gyroApplicationSpaceCRCValue"), -1);
        QCOMPARE(rowAt(f, "gyroCalibrationSpaceCRCValue"), -1);
        QCOMPARE(rowAt(f, "gyroPVMOValue"), -1);
        QCOMPARE(rowAt(f, "lachIncursionValue"), -1);
        QCOMPARE(rowAt(f, "gyroModelValue"), 60);
        QTRY_COMPARE_WITH_TIMEOUT(rowAt(f, "gyroApplicationSpaceCRCValue"), 140, testsupport::ANSWER_WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(rowAt(f, "lachIncursionValue"), 220, testsupport::ANSWER_WAIT_MS);
    }

    void rows_data() {
        QTest::addColumn<uint>("appCrc");
        QTest::addColumn<uint>("calibCrc");
        QTest::addColumn<uint>("pvmo");
        QTest::addColumn<uint>("incursions");
        QTest::addColumn<uint>("model");
        QTest::addColumn<QString>("controlBox");
        // Where rows stand afterwards (-1: hidden).
        QTest::addColumn<int>("modelAt");
        QTest::addColumn<int>("appCrcAt");
        QTest::addColumn<int>("calibCrcAt");
        QTest::addColumn<int>("imuAt");
        QTest::addColumn<int>("pvmoAt");
        QTest::addColumn<int>("licAt");
        QTest::addColumn<int>("controlBoxAt");
        QTest::newRow("everything") << 0x1234u << 0xabcdu << 291u << 23u << 9u << "2.4" //
                                    << 20 << 140 << 180 << 340 << 180 << 220 << 260;
        QTest::newRow("no checksums, no PVMO") << 0xFFFFFFFFu << 0xFFFFFFFFu << 0u << 23u << 9u << "2.4" //
                                               << 60 << -1 << -1 << 300 << -1 << 180 << 220;
        QTest::newRow("calibration checksum only") << 0xFFFFFFFFu << 1u << 0xFFFFu << 0xFFFFFFu << 9u << "" //
                                                   << 60 << -1 << 180 << 340 << -1 << -1 << -1;
        QTest::newRow("incursions of a model without LEDs") << 1u << 1u << 291u << 23u << 3u << "2.4" //
                                                            << 20 << 140 << 180 << 340 << 180 << -1 << 220;
    }
    void rows() {
        QFETCH(uint, appCrc);
        QFETCH(uint, calibCrc);
        QFETCH(uint, pvmo);
        QFETCH(uint, incursions);
        QFETCH(uint, model);
        QFETCH(QString, controlBox);
        ControllerFixture f;
        f.start();
        f.afterIntro();
        f.db()->setGyroModel(static_cast<AppDatabase::GYROMODEL_T>(model));
        QVERIFY(f.switchTo(INFO));
        f.db()->setAppSpaceCRC(appCrc);
        f.db()->setCalibSpaceCRC(calibCrc);
        f.db()->setGyroPVMO(static_cast<unsigned short>(pvmo));
        f.db()->setGyroNegativeLatchIncursions(incursions);
        f.db()->setFx1Version(controlBox);

        QTEST(rowAt(f, "gyroModelValue"), "modelAt");
        QTEST(rowAt(f, "gyroApplicationSpaceCRCValue"), "appCrcAt");
        QTEST(rowAt(f, "gyroCalibrationSpaceCRCValue"), "calibCrcAt");
        QTEST(rowAt(f, "ImuVerValue"), "imuAt");
        QTEST(rowAt(f, "gyroPVMOValue"), "pvmoAt");
        QTEST(rowAt(f, "lachIncursionValue"), "licAt");
        QTEST(rowAt(f, "fx1VersionValue"), "controlBoxAt");
        QCOMPARE(rowAt(f, "gyroModelTitle"), rowAt(f, "gyroModelValue"));
        QCOMPARE(rowAt(f, "fx1VersionLabel"), rowAt(f, "fx1VersionValue"));
    }

    void values_data() {
        QTest::addColumn<QVariantMap>("store");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("model padded")
            << QVariantMap{{"Gyro.ModelString", QString("X40") + QString(3, QChar::Null)}} << "gyroModelValue"
            << "X40";
        QTest::newRow("model cut at its first NUL")
            << QVariantMap{{"Gyro.ModelString", QStringLiteral("AB") + QChar::Null + QStringLiteral("CD")}}
            << "gyroModelValue"
            << "AB";
        QTest::newRow("model is text, not markup")
            << QVariantMap{{"Gyro.ModelString", "<b>X40</b>"}} << "gyroModelValue"
            << "<b>X40</b>";
        QTest::newRow("GCM with reduced HCML")
            << QVariantMap{{"Gyro.Version", 0x0A05}, {"Gyro.Version.ReducedHCML", 3}} << "gyroVerValue"
            << "10.05.03";
        QTest::newRow("IMU") << QVariantMap{{"Imu.SoftwareVersion", 0x0203}} << "ImuVerValue"
                             << "2.03";
        QTest::newRow("drive's low bytes") << QVariantMap{{"Inverter.MajorVersion", 0x0102},
                                                          {"Inverter.MinorVersion", 5},
                                                          {"Inverter.Model", 7}}
                                           << "driveSwConfigValue"
                                           << "2.05 / 7";
        QTest::newRow("checksum") << QVariantMap{{"Gyro.AppSpaceCRC", 0x1A2B}}
                                  << "gyroApplicationSpaceCRCValue"
                                  << "1a2b";
    }
    void values() {
        QFETCH(QVariantMap, store);
        QFETCH(QString, label);
        ControllerFixture f;
        f.start();
        f.afterIntro();
        QVERIFY(f.switchTo(INFO));
        for (auto it = store.cbegin(); it != store.cend(); ++it)
            QVERIFY(f.db()->setItemFromVariant(it.key(), it.value()));
        QTEST(shown(f, qPrintable(label)), "text");
    }

    // Every row shown, each title beside its value: a title whose glyphs come from the CJK face, with its
    // taller line, stood lower than the Latin value beside it.
    void titlesOnTheirValuesBaseline_data() { languageRows(); }
    void titlesOnTheirValuesBaseline() {
        QFETCH(int, language);
        ControllerFixture f;
        const QList<QList<QLabel*>> rows = everyRow(f, static_cast<AppController::LANGUAGE_T>(language));
        QVERIFY(!rows.isEmpty());
        QStringList apart;
        for (const QList<QLabel*>& row : rows) {
            QCOMPARE(row.size() % 2, 0);
            for (int i = 0; i < row.size(); i += 2) {
                const qreal title = baseline(row[i]);
                const qreal value = baseline(row[i + 1]);
                if (qAbs(title - value) >= 1)
                    apart << QStringLiteral("%1 at %2, %3 at %4")
                                 .arg(row[i]->objectName())
                                 .arg(title)
                                 .arg(row[i + 1]->objectName())
                                 .arg(value);
            }
        }
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QStringLiteral("; "))));
    }

    // Every title ends on its column's colon line, a blank before its value (18 to 24 px from ink to ink,
    // by the glyphs' sides), also where a translation is longer than the English title. The control box's
    // title is the form's own "Ferrobox:", with no blank after the colon.
    void titlesEndOnTheColonLine_data() { languageRows(); }
    void titlesEndOnTheColonLine() {
        QFETCH(int, language);
        ControllerFixture f;
        const QList<QList<QLabel*>> rows = everyRow(f, static_cast<AppController::LANGUAGE_T>(language));
        QVERIFY(!rows.isEmpty());
        QStringList off;
        for (const QList<QLabel*>& row : rows) {
            QCOMPARE(row.size() % 2, 0);
            for (int i = 0; i < row.size(); i += 2) {
                const qreal gap = ink(row[i + 1]).left() - ink(row[i]).right();
                if (row[i]->objectName() != QLatin1String("fx1VersionLabel") && (gap < 18 || gap > 24))
                    off << QStringLiteral("%1 \"%2\" %3 px before its value")
                               .arg(row[i]->objectName(), probes::plainText(row[i]))
                               .arg(gap);
            }
        }
        QVERIFY2(off.isEmpty(), qPrintable(off.join(QStringLiteral("; "))));
    }

    void asksOnlyWhileShown() {
        ControllerFixture f;
        f.start();
        f.afterIntro();
        auto asked = [&f] { return f.link->calls().count("info"); };
        const int before = asked();
        QVERIFY(f.switchTo(INFO));
        QTRY_VERIFY_WITH_TIMEOUT(asked() >= before + 3, testsupport::ANSWER_WAIT_MS); // every 100 ms
        QVERIFY(f.switchTo(AppController::SCREENID_V2_GAUGE));
        const int left = asked();
        QTest::qWait(350);
        QCOMPARE(asked(), left);
    }

private:
    std::unique_ptr<testsupport::TempCanBus> m_bus;
};

QTEST_MAIN(tst_ScreenInfoV2)
#include "tst_ScreenInfoV2.moc"
