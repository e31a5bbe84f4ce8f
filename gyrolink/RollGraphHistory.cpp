#include "RollGraphHistory.h"

#include <algorithm>

void RollGraphHistory::UpdateGraphData(double value, const QColor& colour) {
    QMutexLocker lock(&m_mutex);
    if (!m_filled) {
        m_ring.fill(GRAPH_POINT_T{0.0, QColor(Qt::white)});
        m_oldest = 0;
        m_filled = true;
    }
    if (m_pointCounter != kDecimation - 1) {
        ++m_pointCounter;
        return;
    }
    // Full from the first call on: the newest point takes the oldest one's place.
    m_ring[m_oldest] = {value, colour};
    m_oldest = (m_oldest + 1) % kCapacity;
    m_pointCounter = 0;
}

void RollGraphHistory::copyPoints(QVector<GRAPH_POINT_T>& points) const {
    QMutexLocker lock(&m_mutex);
    if (!m_filled) {
        points.clear();
        return;
    }
    points.resize(kCapacity);
    GRAPH_POINT_T* out = points.data();
    const auto split = m_ring.begin() + m_oldest;
    out = std::copy(split, m_ring.end(), out);
    std::copy(m_ring.begin(), split, out);
}

QVector<GRAPH_POINT_T> RollGraphHistory::points() const {
    QVector<GRAPH_POINT_T> copy;
    copyPoints(copy);
    return copy;
}

void RollGraphHistory::clear() {
    QMutexLocker lock(&m_mutex);
    m_filled = false;
    m_oldest = 0;
    m_pointCounter = 0;
}
