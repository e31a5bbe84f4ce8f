#include "RollGraphHistory.h"

void RollGraphHistory::UpdateGraphData(double value, const QColor& colour)
{
    QMutexLocker lock(&m_mutex);
    if (m_calls++ % kDecimation != 0)
        return;
    m_ring[(m_oldest + m_size) % kCapacity] = {value, colour};
    if (m_size < kCapacity)
        ++m_size;
    else
        m_oldest = (m_oldest + 1) % kCapacity;
}

QVector<RollGraphHistory::Point> RollGraphHistory::points() const
{
    QMutexLocker lock(&m_mutex);
    QVector<Point> points;
    points.reserve(m_size);
    for (int i = 0; i < m_size; ++i)
        points.append(m_ring[(m_oldest + i) % kCapacity]);
    return points;
}

void RollGraphHistory::clear()
{
    QMutexLocker lock(&m_mutex);
    m_oldest = 0;
    m_size = 0;
    m_calls = 0;
}
