#pragma once
// A line graph whose every point carries its own colour: each segment is drawn in the colour of the point
// it starts from, and a picture (80 x 325) marks each point where the colour changes, the "to white"
// picture where the line turns white and the "to colour" picture where it turns any other colour. The
// roll graph draws stabilising stretches blue and the rest white with it, the slider pictures marking
// where stabilisation went on and off.
//
// Drawing, in the plot's pixels (x = the key axis pixel of a point):
// - every segment from point i to point i + 1 in point i's colour, 5 px wide, round caps; so the newest
//   point's colour shows once a point follows it, and so does its marker;
// - a marker for point 0 (the line has no colour before it) and for every later point i < n - 1 whose
//   colour differs from point i - 1's, centred on the point (left edge x - 40, top 0), and only where
//   x - 55 > 0, so that no marker sticks out over the plot's left edge.
// Only the plain line style draws a line; every point in and one beyond each end of the key range is
// drawn as it is (no adaptive sampling). A scatter style, when set, draws at every such point. Neither
// fills nor impulses are drawn.

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QVector>

#include <qcustomplot.h>

struct GRAPH_POINT_T;

/// One point of the coloured line in the plot's pixels.
struct GRAPH_QPOINT_T {
    QPointF position;
    QColor color;
};

/// One data point of the coloured graph.
struct ColouredGraphData {
    QColor color; ///< invalid until given
    double key = 0;
    double value = 0;
};

class ColouredGraph : public QCPGraph {
    Q_OBJECT

public:
    /// The pictures that mark a change of colour, drawn at 80 x 325.
    struct ChangeMarkers {
        QPixmap toColour; ///< where the line turns to any colour but white
        QPixmap toWhite;  ///< where the line turns white
    };
    /// The slider pictures of the resources (":/V2/dark/on_off_slider.png", "off_on_slider.png").
    static ChangeMarkers sliderPictures();

    /// Registers itself with the axes' plot, as every plottable does; the markers are loaded once, here.
    ColouredGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, ChangeMarkers markers = sliderPictures());

    /// Replaces the data: point i at keys[i], for i below the shorter of the two (points with equal keys
    /// keep their order).
    void setDataQuellmark(const QVector<double>& keys, const QVector<GRAPH_POINT_T>& points);
    /// The coloured pixel points of the visible data for the plain line style (empty for any other), and
    /// the visible data when `scatterData` is given.
    void getPlotDataQuellmark(QVector<GRAPH_QPOINT_T>* linePoints,
                              QVector<ColouredGraphData>* scatterData) const;

protected:
    void draw(QCPPainter* painter) override;
    /// Every point from one beyond the left end of the key range to one beyond the right end, unsampled.
    void getPreparedData(QVector<ColouredGraphData>* lineData, QVector<ColouredGraphData>* scatterData) const;
    void getLinePlotDataQuellmark(QVector<GRAPH_QPOINT_T>* linePoints,
                                  QVector<ColouredGraphData>* scatterData) const;
    using QCPGraph::drawLinePlot;
    void drawLinePlot(QCPPainter* painter, const QVector<GRAPH_QPOINT_T>& linePoints) const;

private:
    QPointF pixelOf(double key, double value) const;

    QVector<ColouredGraphData> m_data; ///< sorted by key
    ChangeMarkers m_markers;
};
