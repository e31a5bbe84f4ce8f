// What the screens share: SVG pictures rendered once per resource and size, and the style strings.
#include "StyleStrings.h"
#include "SvgPixmap.h"
#include "Theme.h"

#include <QFile>
#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Left half red, right half left empty, on a 10 x 10 view box.
const QByteArray HALF_RED =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
    "<rect x='0' y='0' width='5' height='10' fill='#ff0000'/></svg>";

QStringList g_warnings;
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg)
        g_warnings << text;
}

} // namespace

class tst_ScreenCommon : public QObject {
    Q_OBJECT

private slots:
    void init() { QPixmapCache::clear(); }

    void rendersScaledToTheSizeAsked_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("left half, as drawn") << QSize(10, 10) << QPoint(2, 5) << qRgba(255, 0, 0, 255);
        QTest::newRow("right half stays transparent") << QSize(10, 10) << QPoint(8, 5) << qRgba(0, 0, 0, 0);
        QTest::newRow("stretched to the width") << QSize(200, 10) << QPoint(90, 5) << qRgba(255, 0, 0, 255);
        QTest::newRow("stretched, right half") << QSize(200, 10) << QPoint(110, 5) << qRgba(0, 0, 0, 0);
    }
    void rendersScaledToTheSizeAsked() {
        QFETCH(QSize, size);
        QFETCH(QPoint, probe);
        QFETCH(QRgb, expected);
        QTemporaryDir dir;
        const QString path = writeSvg(dir, HALF_RED);
        const QPixmap pixmap = ui::svgPixmap(path, size);
        QCOMPARE(pixmap.size(), size);
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(probe), expected);
    }

    void rendersOncePerResourceAndSize() {
        QTemporaryDir dir;
        const QString path = writeSvg(dir, HALF_RED);
        const QPixmap first = ui::svgPixmap(path, QSize(40, 20));
        // The file is gone: a second call can only have come from the cache.
        QVERIFY(QFile::remove(path));
        const QPixmap again = ui::svgPixmap(path, QSize(40, 20));
        QCOMPARE(again.cacheKey(), first.cacheKey());
        // Another size of the same picture is a picture of its own.
        QPixmap other;
        captureWarnings([&] { other = ui::svgPixmap(path, QSize(20, 40)); });
        QCOMPARE(other.size(), QSize(20, 40));
        QVERIFY(other.cacheKey() != first.cacheKey());
    }

    void unreadablePictureIsTransparentAndReportedOnce() {
        const QString missing = QStringLiteral(":/no/such/picture.svg");
        QPixmap small;
        QPixmap large;
        const QStringList warnings = captureWarnings([&] {
            small = ui::svgPixmap(missing, QSize(8, 8));
            large = ui::svgPixmap(missing, QSize(16, 16));
            ui::svgPixmap(missing, QSize(16, 16));
        });
        QCOMPARE(warnings.filter(QStringLiteral("could not be read")).size(), 1);
        QCOMPARE(small.size(), QSize(8, 8));
        QCOMPARE(large.size(), QSize(16, 16));
        const QImage image = large.toImage().convertToFormat(QImage::Format_ARGB32);
        for (const QPoint p : {QPoint(0, 0), QPoint(8, 8), QPoint(15, 15)})
            QCOMPARE(qAlpha(image.pixel(p)), 0);
        QVERIFY(ui::svgPixmap(missing, QSize(0, 16)).isNull());
    }

    void styleStrings_data() {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("expected");
        QTest::newRow("label") << ui::labelStyle(theme::text::kTitle, theme::kDay.accent)
                               << "color: #12a8e0; font-size: 28px;";
        QTest::newRow("rich text keeps entities")
            << ui::richText(QStringLiteral("4.5<sup>&deg;</sup>"), theme::text::kNumeral, theme::kDay.text)
            << "<span style=\"font-size:96px; color:#ffffff;\">4.5<sup>&deg;</sup></span>";
        QTest::newRow("rich text leaves percent signs alone")
            << ui::richText(QStringLiteral("50%1 %2"), 22, qRgb(1, 2, 3))
            << "<span style=\"font-size:22px; color:#010203;\">50%1 %2</span>";
    }
    void styleStrings() {
        QFETCH(QString, made);
        QFETCH(QString, expected);
        QCOMPARE(made, expected);
    }

private:
    static QString writeSvg(const QTemporaryDir& dir, const QByteArray& content) {
        const QString path = dir.filePath(QStringLiteral("picture.svg"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write the test picture");
        return path;
    }

    template <typename F> static QStringList captureWarnings(F&& run) {
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
        run();
        qInstallMessageHandler(previous);
        return g_warnings;
    }
};

QTEST_MAIN(tst_ScreenCommon)
#include "tst_ScreenCommon.moc"
