// The compiled-in pictures, fonts and translations: each picture the screens name is there at the size
// they draw it at and shows something; the QR panels read back as their addresses; the scale marks and
// tick pictures stand where the ring and the slider put their own marks.

#include "HelmPanelResources.h"
#include "Waits.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSlider>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtMath>
#include <QtTest>

namespace {

struct Picture {
    const char* name;
    int width;
    int height;
};

// Every picture under ":/V2" and ":/overlays", at the size the screens draw it at.
constexpr Picture PICTURES[] = {
    {":/V2/Intro/backroung_main_black.png", 800, 480},
    {":/V2/Intro/gauge_main_marks.png", 800, 480},
    {":/V2/Intro/qx_main_logo.png", 215, 82},
    {":/V2/dark/background_gauge.png", 800, 480},
    {":/V2/dark/background_graph.svg", 800, 480},
    {":/V2/dark/background_menu.svg", 800, 480},
    {":/V2/dark/background_Alarms.svg", 660, 370},
    {":/V2/dark/power_on.png", 219, 145},
    {":/V2/dark/power_off.png", 219, 145},
    {":/V2/dark/engage_on.png", 219, 145},
    {":/V2/dark/engage_off.png", 219, 145},
    {":/V2/dark/on_off_slider.png", 80, 325},
    {":/V2/dark/off_on_slider.png", 80, 325},
    {":/V2/dark/arrorw_combo.png", 9, 8},
    {":/V2/dark/slider1.png", 100, 100},
    {":/V2/dark/slider1Disabled.png", 100, 100},
    {":/V2/dark/slider2.png", 100, 100},
    {":/V2/dark/timer_ticks.png", 365, 21},
    {":/V2/dark/buttons/graph_view.png", 100, 65},
    {":/V2/dark/buttons/gauge_view.png", 100, 65},
    {":/V2/dark/buttons/reset_off.png", 36, 36},
    {":/V2/dark/buttons/logo.png", 157, 74},
    {":/V2/dark/buttons/home.png", 100, 74},
    {":/V2/dark/buttons/home_pressed.png", 100, 74},
    {":/V2/dark/buttons/settings.png", 100, 74},
    {":/V2/dark/buttons/settings_pressed.png", 100, 74},
    {":/V2/dark/buttons/info.png", 100, 74},
    {":/V2/dark/buttons/info_pressed.png", 100, 74},
    {":/V2/dark/buttons/service.png", 100, 74},
    {":/V2/dark/buttons/service_pressed.png", 100, 74},
    {":/V2/dark/buttons/alarms.png", 100, 74},
    {":/V2/dark/buttons/alarms_pressed.png", 100, 74},
    {":/V2/dark/buttons/nextButton.svg", 100, 70},
    {":/V2/dark/buttons/backButton.svg", 100, 70},
    {":/V2/dark/buttons/button_Y_100.svg", 100, 100},
    {":/V2/dark/buttons/button_X_100.svg", 100, 100},
    {":/V2/dark/buttons/button_celsius.svg", 150, 100},
    {":/V2/dark/buttons/button_fahr.svg", 150, 100},
    {":/V2/dark/buttons/button_day.svg", 150, 100},
    {":/V2/dark/buttons/button_night.svg", 150, 100},
    {":/V2/dark/buttons/dialLeft.svg", 150, 100},
    {":/V2/dark/buttons/dialRight.svg", 150, 100},
    {":/V2/dark/buttons/brightnessSyncOn.svg", 150, 100},
    {":/V2/dark/buttons/brightnessSyncOff.svg", 150, 100},
    {":/overlays/battery_1bar.svg", 51, 62},
    {":/overlays/battery_2bar.svg", 51, 62},
    {":/overlays/battery_3bar.svg", 51, 62},
    {":/overlays/battery_full.svg", 51, 62},
    {":/overlays/battery_empty.svg", 51, 62},
    {":/overlays/brightnessLinkOn.svg", 20, 75},
    {":/overlays/brightnessLinkOff.svg", 20, 75},
    {":/overlays/checkbox_checked.png", 50, 50},
    {":/overlays/checkbox_unchecked.png", 50, 50},
    {":/overlays/checkbox_checked_disabled.png", 50, 50},
    {":/overlays/checkbox_unchecked_disabled.png", 50, 50},
    {":/overlays/red_cross.png", 50, 50},
    {":/overlays/dealer_network_map_100.png", 100, 100},
    {":/overlays/qr-rinse.png", 100, 100},
    {":/overlays/qr-maintenance.png", 100, 100},
    {":/overlays/qr-register.png", 100, 100},
    {":/overlays/qr-manual-angle-cal.png", 100, 100},
};

// The gauge ring as the ring widget paints it: a 22 px pen on a circle of radius 167.5 about this point.
const QPointF RING_CENTRE(284.5, 270.5);
constexpr double RING_INNER = 156.5;
constexpr double RING_OUTER = 178.5;

QPoint onRing(double degreesFromTop, double radius) {
    const double a = qDegreesToRadians(degreesFromTop);
    return QPointF(RING_CENTRE.x() + radius * std::sin(a), RING_CENTRE.y() - radius * std::cos(a)).toPoint();
}

QImage resourceImage(const QString& name) {
    QImage image(name);
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_Resources : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initHelmPanelResources(); }

    void pictureHasItsSizeAndShowsSomething_data();
    void pictureHasItsSizeAndShowsSomething();
    void everyPictureIsListed();
    void qrPanelReadsAsItsAddress_data();
    void qrPanelReadsAsItsAddress();
    void gaugeMarksStandOutsideTheRingAtTheScaleAngles();
    void gaugeBackgroundCarriesTheIntroMarks();
    void timerTicksStandUnderTheHandle();
    void fontsAreThere();
    void translationLoads_data();
    void translationLoads();
};

void tst_Resources::pictureHasItsSizeAndShowsSomething_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const Picture& picture : PICTURES)
        QTest::newRow(picture.name) << QString::fromLatin1(picture.name)
                                    << QSize(picture.width, picture.height);
}

void tst_Resources::pictureHasItsSizeAndShowsSomething() {
    QFETCH(QString, name);
    QFETCH(QSize, size);

    // Style sheets and QLabel pictures load through the image readers (SVG through the SVG plugin) and
    // draw a picture at the size it reports: that size is the one the screens lay out for.
    QImageReader reader(name);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    QCOMPARE(reader.size(), size);
    if (name.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer renderer(name);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), size);
    }

    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), size);
    const QRgb first = image.pixel(0, 0);
    bool varies = false;
    bool visible = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            varies |= image.pixel(x, y) != first;
            visible |= qAlpha(image.pixel(x, y)) > 0;
        }
    }
    QVERIFY2(visible, "the picture is fully transparent");
    QVERIFY2(varies, "the picture is one flat colour");
}

void tst_Resources::everyPictureIsListed() {
    QSet<QString> listed;
    for (const Picture& picture : PICTURES)
        listed.insert(QString::fromLatin1(picture.name));
    QStringList unlisted;
    for (const QString& root : {QStringLiteral(":/V2"), QStringLiteral(":/overlays")}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            if (!name.startsWith(QLatin1String(":/V2/Fonts/")) && !listed.contains(name))
                unlisted.append(name);
        }
    }
    QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("no size stated for: ") + unlisted.join(", ")));
}

void tst_Resources::qrPanelReadsAsItsAddress_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::newRow("rinse") << ":/overlays/qr-rinse.png"
                           << "http://helmpanel.local/help/rinse";
    QTest::newRow("maintenance") << ":/overlays/qr-maintenance.png"
                                 << "http://helmpanel.local/help/maintenance";
    QTest::newRow("register") << ":/overlays/qr-register.png"
                              << "http://helmpanel.local/help/register";
    QTest::newRow("angle calibration") << ":/overlays/qr-manual-angle-cal.png"
                                       << "http://helmpanel.local/help/angle-cal";
}

void tst_Resources::qrPanelReadsAsItsAddress() {
    QFETCH(QString, name);
    QFETCH(QString, address);

    // Read the panel as a phone would see it in the alarm help box: on black.
    QImage shown(140, 140, QImage::Format_RGB32);
    shown.fill(Qt::black);
    {
        QPainter painter(&shown);
        painter.drawImage(20, 20, QImage(name));
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("panel.png"));
    QVERIFY(shown.save(file));

    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    QVERIFY2(zbar.waitForFinished(testsupport::ANSWER_WAIT_MS), "zbarimg (zbar-tools) did not run");
    QCOMPARE(zbar.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), address);
}

void tst_Resources::gaugeMarksStandOutsideTheRingAtTheScaleAngles() {
    const QImage marks = resourceImage(QStringLiteral(":/V2/Intro/gauge_main_marks.png"));

    // A long mark at each 5 degrees of roll: 45 degrees of the ring, up to its ends at +-135.
    for (int angle = -135; angle <= 135; angle += 45) {
        const QPoint mark = onRing(angle, 194);
        QVERIFY2(qAlpha(marks.pixel(mark)) > 200,
                 qPrintable(QStringLiteral("no mark at %1 degrees").arg(angle)));
    }
    // The ring itself stays clear, so the marks never show through the drawn ring or its ends.
    for (double angle = -140; angle <= 140; angle += 0.5) {
        for (double r = RING_INNER; r <= RING_OUTER + 4; r += 1) {
            const QPoint p = onRing(angle, r);
            QVERIFY2(
                qAlpha(marks.pixel(p)) == 0,
                qPrintable(QStringLiteral("mark on the ring at %1 degrees, radius %2").arg(angle).arg(r)));
        }
    }
}

void tst_Resources::gaugeBackgroundCarriesTheIntroMarks() {
    // The intro's marks and the gauge screen's background must agree, or the hand-over jumps.
    const QImage marks = resourceImage(QStringLiteral(":/V2/Intro/gauge_main_marks.png"));
    const QImage background = resourceImage(QStringLiteral(":/V2/dark/background_gauge.png"));
    int opaque = 0;
    for (int y = 0; y < marks.height(); ++y) {
        for (int x = 0; x < marks.width(); ++x) {
            const QRgb m = marks.pixel(x, y);
            if (qAlpha(m) < 255)
                continue;
            ++opaque;
            const QRgb b = background.pixel(x, y);
            const int difference =
                qMax(qAbs(qRed(m) - qRed(b)), qMax(qAbs(qGreen(m) - qGreen(b)), qAbs(qBlue(m) - qBlue(b))));
            QVERIFY2(difference <= 8, qPrintable(QStringLiteral("marks differ at %1,%2").arg(x).arg(y)));
        }
    }
    QVERIFY(opaque > 0);
}

void tst_Resources::timerTicksStandUnderTheHandle() {
    // The time-out slider as the settings screen builds it (367 px wide at x 50, positions 0 to 19, the
    // handle's style), with a handle picture that is one red line at its centre; the tick picture lies
    // at x 70 below it. Its long ticks must stand under the handle at 1, 15, 30, 60 minutes and never.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage marker(100, 100, QImage::Format_ARGB32);
    marker.fill(Qt::transparent);
    for (int y = 0; y < 100; ++y) {
        marker.setPixel(49, y, qRgb(255, 0, 0));
        marker.setPixel(50, y, qRgb(255, 0, 0));
    }
    const QString handle = dir.filePath(QStringLiteral("handle.png"));
    QVERIFY(marker.save(handle));

    QWidget screen;
    screen.resize(800, 480);
    QSlider slider(Qt::Horizontal, &screen);
    slider.setGeometry(50, 310, 367, 41);
    slider.setRange(0, 19);
    slider.setPageStep(1);
    slider.setTickPosition(QSlider::TicksBelow);
    slider.setStyleSheet(
        QStringLiteral(
            "QSlider::handle:horizontal{width: 100px;height: 100px;margin-top: -47px;margin-bottom: "
            "-47px;margin-left: -50px;margin-right: -50px;border-radius: 4px;background-image: url(%1);}"
            "QSlider::groove:horizontal{background: #53535C;height: 5px;width: 324px;}"
            "QSlider::sub-page:horizontal{background: #12a8e0;height: 100px;}")
            .arg(handle));
    screen.show();

    const QImage ticks = resourceImage(QStringLiteral(":/V2/dark/timer_ticks.png"));
    constexpr int TICKS_X = 70;
    for (int position : {0, 5, 10, 15, 19}) {
        slider.setValue(position);
        const QImage shot = screen.grab().toImage();
        int left = -1;
        int right = -1;
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, 330);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                right = x;
                left = left < 0 ? x : left;
            }
        }
        QVERIFY2(left >= 0, "the handle was not drawn");
        const int centre = (left + right + 1) / 2 - TICKS_X;
        bool tick = false;
        for (int x = centre - 1; x <= centre + 1; ++x)
            tick |= x >= 0 && qAlpha(ticks.pixel(x, 12)) > 200;
        QVERIFY2(
            tick,
            qPrintable(QStringLiteral("no long tick under position %1 (x %2)").arg(position).arg(centre)));
    }
}

void tst_Resources::fontsAreThere() {
    // The Open Sans faces the screens register from the resources.
    for (const QString& font : {QStringLiteral(":/V2/Fonts/OpenSans-Light.ttf"),
                                QStringLiteral(":/V2/Fonts/OpenSans-Regular.ttf")}) {
        const int id = QFontDatabase::addApplicationFont(font);
        QVERIFY2(id >= 0, qPrintable(font));
        QVERIFY(QFontDatabase::applicationFontFamilies(id).first().startsWith(QLatin1String("Open Sans")));
    }
    // The faces the forms name by family come from the system (fonts-dejavu-core, fonts-droid-fallback);
    // Japanese and Chinese texts have no glyphs in Open Sans and fall back to Droid Sans Fallback.
    const QFontDatabase database;
    QVERIFY(database.families().contains(QStringLiteral("DejaVu Sans")));
    const QString cjk = QStringLiteral("Droid Sans Fallback");
    QVERIFY(database.families().contains(cjk));
    QVERIFY(database.writingSystems(cjk).contains(QFontDatabase::Japanese));
    QVERIFY(database.writingSystems(cjk).contains(QFontDatabase::SimplifiedChinese));
}

void tst_Resources::translationLoads_data() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"fr", "es", "it", "pt", "ja", "zh"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void tst_Resources::translationLoads() {
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(
        translator.load(QStringLiteral("QuellmarkGyroApp_") + language, QStringLiteral(":/translations")));
}

QTEST_MAIN(tst_Resources)
#include "tst_Resources.moc"
