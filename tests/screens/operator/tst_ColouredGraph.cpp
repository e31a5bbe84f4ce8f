// The coloured line on a small plot whose pixels are its coordinates (key = x), drawn with test markers
// that colour only the top rows: each segment takes its first point's colour, and a marker stands where
// the colour changes (and at the first point), "to white" or "to colour" by the new colour, centred on the
// point and only more than 55 px from the plot's left edge; the newest point's change waits for the next.
#include "ColouredGraph.h"
#include "RollGraphHistory.h"

#include <QPainter>
#include <QTest>

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 325;
constexpr int LINE_Y = 161;  // value 0 of -10 .. 10 (161.5)
constexpr int MARKER_Y = 10; // inside the markers' coloured band, far from the line
constexpr int STEP = 80;     // between points: neighbouring markers touch but do not overlap
const QColor BACKGROUND(Qt::black);
const QColor BLUE(6, 167, 226);
const QColor AMBER(242, 160, 36);
const QColor TO_COLOUR_MARK(Qt::red);
const QColor TO_WHITE_MARK(Qt::green);

QPixmap marker(const QColor& colour) {
    QPixmap pixmap(80, 325);
    pixmap.fill(Qt::transparent);
    QPainter(&pixmap).fillRect(0, 0, 80, 30, colour);
    return pixmap;
}

QColor colourOf(QChar c) {
    return c == 'w' ? QColor(Qt::white) : c == 'b' ? BLUE : AMBER;
}

/// A plot whose axis rect is the whole widget: key k at pixel x = k, value 0 at the middle row.
struct SmallPlot {
    QCustomPlot plot;
    ColouredGraph* graph;
    SmallPlot()
        : graph(new ColouredGraph(plot.xAxis, plot.yAxis, {marker(TO_COLOUR_MARK), marker(TO_WHITE_MARK)})) {
        plot.resize(WIDTH, HEIGHT);
        plot.setBackground(BACKGROUND);
        plot.axisRect()->setAutoMargins(QCP::msNone);
        plot.axisRect()->setMargins(QMargins());
        plot.xAxis->setVisible(false);
        plot.yAxis->setVisible(false);
        plot.xAxis->grid()->setVisible(false);
        plot.yAxis->grid()->setVisible(false);
        plot.xAxis->setRange(0, WIDTH);
        plot.yAxis->setRange(-10, 10);
        graph->setPen(QPen(Qt::white, 5));
        plot.show();
    }
    /// Points of `colours` ("wwbbw") from x = `firstX`, STEP apart, on the middle row.
    void setPoints(const QString& colours, int firstX) {
        QVector<double> keys;
        QVector<GRAPH_POINT_T> points;
        for (int i = 0; i < colours.size(); ++i) {
            keys << firstX + i * STEP;
            points << GRAPH_POINT_T{0.0, colourOf(colours[i])};
        }
        graph->setDataQuellmark(keys, points);
    }
    QImage draw() {
        plot.replot();
        return plot.grab().toImage();
    }
};

int pixelsUnlike(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) != colour;
    return count;
}

} // namespace

class tst_ColouredGraph : public QObject {
    Q_OBJECT

private slots:
    // markers: per point, 'w' a "to white" marker, 'c' a "to colour" marker, '-' none.
    void segmentsAndMarkers_data() {
        QTest::addColumn<QString>("colours");
        QTest::addColumn<int>("firstX");
        QTest::addColumn<QString>("markers");
        QTest::newRow("one colour: only the first point") << "wwwww" << 60 << "w----";
        QTest::newRow("blue throughout") << "bbbbb" << 60 << "c----";
        QTest::newRow("on, then off at the newest point") << "wwbbw" << 60 << "w-c--";
        QTest::newRow("off at the newest point only") << "bbbbw" << 60 << "c----";
        QTest::newRow("alternating") << "wbwbw" << 60 << "wcwc-";
        QTest::newRow("any colour but white is a colour") << "wabaw" << 60 << "wccc-";
        QTest::newRow("first point 55 px in: no marker") << "wbbbb" << 55 << "-c---";
        QTest::newRow("first point 56 px in: marker") << "wbbbb" << 56 << "wc---";
    }
    void segmentsAndMarkers() {
        QFETCH(QString, colours);
        QFETCH(int, firstX);
        QFETCH(QString, markers);
        SmallPlot small;
        small.setPoints(colours, firstX);
        const QImage image = small.draw();
        for (int i = 0; i < colours.size(); ++i) {
            const int x = firstX + i * STEP;
            const QColor expected = markers[i] == 'w'   ? TO_WHITE_MARK
                                    : markers[i] == 'c' ? TO_COLOUR_MARK
                                                        : BACKGROUND;
            QVERIFY2(image.pixelColor(x, MARKER_Y) == expected,
                     qPrintable(QStringLiteral("marker at point %1").arg(i)));
            if (i + 1 < colours.size()) // the segment from here on is in this point's colour
                QVERIFY2(image.pixelColor(x + STEP / 2, LINE_Y) == colourOf(colours[i]),
                         qPrintable(QStringLiteral("segment %1").arg(i)));
        }
        QCOMPARE(image.pixelColor(firstX - 10, LINE_Y), BACKGROUND); // nothing before the first point
    }

    // Nothing is drawn for a single point, an emptied graph, or a line style other than the plain line;
    // a scatter style still draws its points.
    void drawsNothingElse_data() {
        QTest::addColumn<QString>("colours");
        QTest::addColumn<int>("lineStyle");
        QTest::addColumn<bool>("scatters");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("one point") << "w" << int(QCPGraph::lsLine) << false << false;
        QTest::newRow("no points") << "" << int(QCPGraph::lsLine) << false << false;
        QTest::newRow("two points") << "ww" << int(QCPGraph::lsLine) << false << true;
        QTest::newRow("step left") << "wwbb" << int(QCPGraph::lsStepLeft) << false << false;
        QTest::newRow("step left with scatters") << "wwbb" << int(QCPGraph::lsStepLeft) << true << true;
    }
    void drawsNothingElse() {
        QFETCH(QString, colours);
        QFETCH(int, lineStyle);
        QFETCH(bool, scatters);
        QFETCH(bool, drawn);
        SmallPlot small;
        small.setPoints(QStringLiteral("wbwbw"), 60);
        small.setPoints(colours, 60); // replaces what was there, also with nothing
        small.graph->setLineStyle(QCPGraph::LineStyle(lineStyle));
        if (scatters)
            small.graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, Qt::white, 9));
        const QImage image = small.draw();
        QCOMPARE(pixelsUnlike(image, BACKGROUND) > 0, drawn);
        if (scatters) // at the points, not between them
            QCOMPARE(image.pixelColor(60 + STEP / 2, LINE_Y), BACKGROUND);
    }

    // Points join the graph in key order whatever order they come in, and what lies beyond the key range
    // but next to it still draws the segment into the range.
    void keyOrderAndRange() {
        SmallPlot small;
        small.graph->setDataQuellmark({300, 100, 200, 600},
                                      {{0, QColor(Qt::white)}, {0, BLUE}, {0, AMBER}, {0, BLUE}});
        QCOMPARE(small.graph->data()->size(), 4);
        QCOMPARE(small.graph->data()->at(0)->key, 100.0);
        const QImage image = small.draw();
        QCOMPARE(image.pixelColor(150, LINE_Y), BLUE);
        QCOMPARE(image.pixelColor(250, LINE_Y), AMBER);
        QCOMPARE(image.pixelColor(WIDTH - 5, LINE_Y), QColor(Qt::white)); // towards the point at 600
        QVector<GRAPH_QPOINT_T> points;
        small.graph->getPlotDataQuellmark(&points, nullptr);
        QCOMPARE(points.size(), 4);
        QCOMPARE(points[1].position, QPointF(200, 161.5));
        QCOMPARE(points[1].color, AMBER);
    }
};

QTEST_MAIN(tst_ColouredGraph)
#include "tst_ColouredGraph.moc"
