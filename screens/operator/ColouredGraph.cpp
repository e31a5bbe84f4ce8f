#include "ColouredGraph.h"

#include "RollGraphHistory.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr double LINE_WIDTH = 5;
constexpr QSize MARKER_SIZE{80, 325};
constexpr int MARKER_HALF_WIDTH = 40;
constexpr double MARKER_MIN_X = 55; // a marker's centre must lie further right than this

bool isWhite(const QColor& colour) {
    return colour.rgba() == qRgba(255, 255, 255, 255);
}

bool keyBelow(const ColouredGraphData& point, double key) {
    return point.key < key;
}

bool keyAbove(double key, const ColouredGraphData& point) {
    return key < point.key;
}

} // namespace

ColouredGraph::ChangeMarkers ColouredGraph::sliderPictures() {
    return {QPixmap(QStringLiteral(":/V2/dark/on_off_slider.png")),
            QPixmap(QStringLiteral(":/V2/dark/off_on_slider.png"))};
}

ColouredGraph::ColouredGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, ChangeMarkers markers)
    : QCPGraph(keyAxis, valueAxis), m_markers(std::move(markers)) {
    setAdaptiveSampling(false);
}

void ColouredGraph::setDataQuellmark(const QVector<double>& keys, const QVector<GRAPH_POINT_T>& points) {
    const int count = std::min(keys.size(), points.size());
    m_data.resize(count);
    for (int i = 0; i < count; ++i)
        m_data[i] = {points[i].color, keys[i], points[i].value};
    auto byKey = [](const ColouredGraphData& a, const ColouredGraphData& b) { return a.key < b.key; };
    if (!std::is_sorted(m_data.cbegin(), m_data.cend(), byKey))
        std::stable_sort(m_data.begin(), m_data.end(), byKey);

    // The library's own container keeps the same points, so its ranges and checks agree with what is drawn.
    QVector<QCPGraphData> plain(count);
    for (int i = 0; i < count; ++i)
        plain[i] = QCPGraphData(m_data[i].key, m_data[i].value);
    mDataContainer->set(plain, true);
}

void ColouredGraph::getPreparedData(QVector<ColouredGraphData>* lineData,
                                    QVector<ColouredGraphData>* scatterData) const {
    const QCPRange range = mKeyAxis->range();
    auto begin = std::lower_bound(m_data.cbegin(), m_data.cend(), range.lower, keyBelow);
    if (begin != m_data.cbegin())
        --begin;
    auto end = std::upper_bound(m_data.cbegin(), m_data.cend(), range.upper, keyAbove);
    if (end != m_data.cend())
        ++end;
    for (QVector<ColouredGraphData>* out : {lineData, scatterData}) {
        if (!out)
            continue;
        out->resize(static_cast<int>(end - begin));
        std::copy(begin, end, out->begin());
    }
}

QPointF ColouredGraph::pixelOf(double key, double value) const {
    const double keyPixel = mKeyAxis->coordToPixel(key);
    const double valuePixel = mValueAxis->coordToPixel(value);
    return mKeyAxis->orientation() == Qt::Horizontal ? QPointF(keyPixel, valuePixel)
                                                     : QPointF(valuePixel, keyPixel);
}

void ColouredGraph::getPlotDataQuellmark(QVector<GRAPH_QPOINT_T>* linePoints,
                                         QVector<ColouredGraphData>* scatterData) const {
    if (mLineStyle == lsLine) {
        getLinePlotDataQuellmark(linePoints, scatterData);
        return;
    }
    if (linePoints)
        linePoints->clear();
    if (scatterData && mKeyAxis)
        getPreparedData(nullptr, scatterData);
}

void ColouredGraph::getLinePlotDataQuellmark(QVector<GRAPH_QPOINT_T>* linePoints,
                                             QVector<ColouredGraphData>* scatterData) const {
    if (!mKeyAxis || !mValueAxis) {
        qDebug() << Q_FUNC_INFO << "invalid key or value axis";
        return;
    }
    if (!linePoints) {
        qDebug() << Q_FUNC_INFO << "null pointer passed as linePixelData";
        return;
    }
    QVector<ColouredGraphData> prepared;
    getPreparedData(&prepared, scatterData);
    linePoints->reserve(prepared.size() + 2);
    linePoints->resize(prepared.size());
    for (int i = 0; i < prepared.size(); ++i)
        (*linePoints)[i] = {pixelOf(prepared[i].key, prepared[i].value), prepared[i].color};
}

void ColouredGraph::draw(QCPPainter* painter) {
    if (!mKeyAxis || !mValueAxis) {
        qDebug() << Q_FUNC_INFO << "invalid key or value axis";
        return;
    }
    if (mKeyAxis->range().size() <= 0 || m_data.isEmpty())
        return;
    const bool scatters = !mScatterStyle.isNone();
    if (mLineStyle == lsNone && !scatters)
        return;

    QVector<GRAPH_QPOINT_T> linePoints;
    QVector<ColouredGraphData> scatterData;
    getPlotDataQuellmark(&linePoints, scatters ? &scatterData : nullptr);
    drawLinePlot(painter, linePoints);
    if (scatters) {
        QVector<QPointF> scatterPixels(scatterData.size());
        for (int i = 0; i < scatterData.size(); ++i)
            scatterPixels[i] = pixelOf(scatterData[i].key, scatterData[i].value);
        applyScattersAntialiasingHint(painter);
        drawScatterPlot(painter, scatterPixels, mScatterStyle);
    }
}

void ColouredGraph::drawLinePlot(QCPPainter* painter, const QVector<GRAPH_QPOINT_T>& linePoints) const {
    if (pen().style() == Qt::NoPen || pen().color().alpha() == 0)
        return;
    painter->setBrush(Qt::NoBrush);
    painter->setAntialiasing(true);
    for (int i = 0; i + 1 < linePoints.size(); ++i) {
        const GRAPH_QPOINT_T& point = linePoints[i];
        // The line has no colour before its first point, so that point always counts as a change.
        const bool changed = i == 0 || point.color != linePoints[i - 1].color;
        if (changed)
            painter->setPen(
                QPen(QBrush(point.color), LINE_WIDTH, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter->drawLine(QLineF(point.position, linePoints[i + 1].position));
        if (changed && point.position.x() - MARKER_MIN_X > 0) {
            const QRect marker(static_cast<int>(point.position.x() - MARKER_HALF_WIDTH), 0,
                               MARKER_SIZE.width(), MARKER_SIZE.height());
            painter->drawPixmap(marker, isWhite(point.color) ? m_markers.toWhite : m_markers.toColour);
        }
    }
}
