// The painted widgets as pixels: the spool bar between its two lines, the minutes bar's width, and the
// ring arc's direction.
#include "CircularProgressBar.h"
#include "LinearProgressBar.h"
#include "ScreenProbes.h"
#include "TimerWidget.h"

#include <QPaintEvent>
#include <QTest>

#include <cmath>

namespace {

const QColor ACCENT(18, 168, 224);
const QColor BAR_CYAN(0, 225, 255);

// `widget` painted over black.
QImage painted(QWidget& widget, QSize size) {
    QWidget canvas;
    canvas.setStyleSheet(QStringLiteral("background: black;"));
    canvas.resize(size);
    widget.setParent(&canvas);
    widget.setGeometry(QRect(QPoint(0, 0), size));
    QImage image = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    widget.setParent(nullptr);
    return image;
}

} // namespace

class tst_PaintedWidgets : public QObject {
    Q_OBJECT

private slots:
    // The spool bar as the button bar builds it: a 236 x 15 bar at y 10 in a 219 x 80 widget.
    void linearBarPixels_data() {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("x");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("0: all white, start") << 0 << 1 << QColor(Qt::white);
        QTest::newRow("0: all white, end") << 0 << 218 << QColor(Qt::white);
        QTest::newRow("50: done part") << 50 << 117 << ACCENT;
        QTest::newRow("50: rest white") << 50 << 118 << QColor(Qt::white);
        QTest::newRow("100: full to the widget's edge") << 100 << 218 << ACCENT;
        QTest::newRow("150: runs past, clipped") << 150 << 218 << ACCENT;
    }
    void linearBarPixels() {
        QFETCH(int, percent);
        QFETCH(int, x);
        QFETCH(QColor, expected);
        LinearProgressBar bar(nullptr, ACCENT, QLine(0, 10, 236, 15));
        bar.setProgress(percent);
        const QImage image = painted(bar, QSize(219, 80));
        QCOMPARE(QColor(image.pixel(x, 17)), expected);
        // The thin lines 5 px above and below the bar (at y 5 and 30, antialiased over two rows each);
        // black between them and the bar.
        QVERIFY(qGray(image.pixel(x, 4)) + qGray(image.pixel(x, 5)) > 200);
        QVERIFY(qGray(image.pixel(x, 29)) + qGray(image.pixel(x, 30)) > 200);
        QCOMPARE(QColor(image.pixel(x, 7)), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(x, 27)), QColor(Qt::black));
    }

    void colourChangeWaitsForTheNextRepaint() {
        LinearProgressBar bar(nullptr, ACCENT, QLine(0, 10, 236, 15));
        bar.setProgress(50);
        bar.setColor(255, 0, 0, 255);
        QCOMPARE(QColor(painted(bar, QSize(219, 80)).pixel(10, 17)), QColor(Qt::red));
    }

    void timerBarWidths_data() {
        QTest::addColumn<unsigned int>("minutes");
        QTest::addColumn<int>("width");
        QTest::newRow("0 draws the longest") << 0u << 201;
        QTest::newRow("1") << 1u << 10;
        QTest::newRow("2") << 2u << 201;
        QTest::newRow("5") << 5u << 35;
        QTest::newRow("15") << 15u << 85;
        QTest::newRow("16") << 16u << 201;
        QTest::newRow("30") << 30u << 147;
        QTest::newRow("31") << 31u << 201;
    }
    void timerBarWidths() {
        QFETCH(unsigned int, minutes);
        QFETCH(int, width);
        TimerWidget timer;
        timer.setTimerMins(minutes);
        const QImage image = painted(timer, QSize(400, 60));
        int cyan = 0;
        for (int x = 0; x < image.width(); ++x)
            cyan += QColor(image.pixel(x, 44)) == BAR_CYAN;
        QCOMPARE(cyan, width);
        QCOMPARE(QColor(image.pixel(95, 44)), BAR_CYAN);
        QCOMPARE(QColor(image.pixel(95, 46)), QColor(Qt::black)); // 3 px high
    }

    // Positive progress runs clockwise from the top (to the right), negative to the left; zero leaves a
    // sliver just right of the top.
    void arcDirection_data() {
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("sliver");
        QTest::newRow("positive: right") << 50.0 << true << false << true;
        QTest::newRow("negative: left") << -50.0 << false << true << false;
        QTest::newRow("zero: a sliver") << 0.0 << false << false << true;
    }
    void arcDirection() {
        QFETCH(double, percent);
        QFETCH(bool, right);
        QFETCH(bool, left);
        QFETCH(bool, sliver);
        CircularProgressBar arc(nullptr); // the gauge's arc: from the top, 135 degrees per side
        arc.setProgress(percent);
        const QImage image = painted(arc, QSize(370, 370));
        // On the ring's centre line (radius 167.5 around 187.5, 187.5): 45 degrees either side of the
        // top, and the top itself.
        QCOMPARE(QColor(image.pixel(305, 69)) == ACCENT, right);
        QCOMPARE(QColor(image.pixel(69, 69)) == ACCENT, left);
        QCOMPARE(QColor(image.pixel(188, 20)) == ACCENT, sliver);
    }

    // A roll repaints only the stretch of ring between the old and the new end of the arc, strokes only
    // the stretch of arc that reaches into it, and copies the ring under it rather than stroking it again:
    // after a swell of such partial repaints the window shows exactly what a full paint of the final arcs
    // shows. Down to the ends, the stretches pass below nine and three o'clock, where the angles turn; with
    // the number in the ring's hole changing too, the repainted area holds the hole and a stretch. A new
    // colour shows on the whole arc, not only on the stretches repainted after it.
    void partialRepaintsAddUpToAFullPaint_data() {
        QTest::addColumn<double>("swell");
        QTest::addColumn<double>("end"); ///< where the arc ends, reached in steps after the swell
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("recoloured");  ///< the arc's colour changed at the end
        QTest::addColumn<bool>("cornerFirst"); ///< a corner repainted between the new colour and the roll
        QTest::newRow("about the top") << 80.0 << 20.0 << false << false << false;
        QTest::newRow("down to the lower left end") << 100.0 << -100.0 << false << false << false;
        QTest::newRow("down to the lower right end") << 100.0 << 100.0 << false << false << false;
        QTest::newRow("about the top, with the number") << 80.0 << 20.0 << true << false << false;
        QTest::newRow("to the lower left end, with the number") << 100.0 << -100.0 << true << false << false;
        QTest::newRow("about the top, recoloured") << 80.0 << 20.0 << false << true << false;
        QTest::newRow("to the lower right end, recoloured") << 100.0 << 100.0 << true << true << false;
        QTest::newRow("recoloured, a corner repainted first") << 80.0 << 20.0 << false << true << true;
    }
    void partialRepaintsAddUpToAFullPaint() {
        QFETCH(double, swell);
        QFETCH(double, end);
        QFETCH(bool, number);
        QFETCH(bool, recoloured);
        QFETCH(bool, cornerFirst);
        QWidget window;
        window.setStyleSheet(QStringLiteral("background: black;"));
        window.resize(370, 370);
        CircularProgressBar ring(&window, Qt::white, 225, 270);
        ring.setGeometry(0, 0, 370, 370);
        ring.setProgress(100);
        CircularProgressBar arc(&window);
        arc.setGeometry(0, 0, 370, 370);
        QLabel value(&arc); // where the gauge shows the roll
        value.setGeometry(115, 85, 171, 131);
        value.setStyleSheet(QStringLiteral("background: transparent; color: white; font-size: 60px;"));
        value.setVisible(number);
        const auto roll = [&](double percent) {
            arc.setProgress(percent);
            value.setText(QString::number(std::lround(percent / 10)));
            QCoreApplication::processEvents();
        };
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int largest = 0;
        class AreaProbe : public QObject {
        public:
            int* largest;
            explicit AreaProbe(int* l) : largest(l) {}
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) {
                    const QSize area = static_cast<QPaintEvent*>(event)->rect().size();
                    *largest = qMax(*largest, area.width() * area.height());
                }
                return false;
            }
        } probe(&largest);
        QCoreApplication::processEvents();
        arc.installEventFilter(&probe);
        double progress = 0.0;
        for (int step = 0; step <= 60; ++step) {
            progress = swell * std::sin(step / 6.0);
            roll(progress);
        }
        for (int step = 1; step <= 10; ++step)
            roll(progress + (end - progress) * step / 10);
        if (recoloured) {
            // Then a small roll back: it repaints only a short stretch, but the whole arc changes colour.
            arc.setColor(255, 0, 0, 255);
            if (cornerFirst) { // a repaint of a corner is not one of the whole arc
                arc.update(0, 0, 40, 40);
                QCoreApplication::processEvents();
            }
            roll(end * 0.9);
        }
        if (!number && !recoloured)
            QVERIFY2(largest < 370 * 370 / 4, "a small roll repainted much of the gauge");
        const auto [shown, full] = probes::shownAndFullPaint(&window);
        // Antialiased edges may round a little differently; a stale or missing stretch of arc is a
        // whole ring's width of pixels off by far more.
        QCOMPARE(shown.size(), full.size());
        const int worst = probes::worstPixelDifference(shown, full);
        QVERIFY2(worst < 100, qPrintable(QString::number(worst)));
    }
};

QTEST_MAIN(tst_PaintedWidgets)
#include "tst_PaintedWidgets.moc"
