#include "RollGraphHistory.h"

void RollGraphHistory::UpdateGraphData(double value, const QColor& colour)
{
    QMutexLocker lock(&m_mutex);
    if (m_calls++ % kDecimation != 0)
        return;
    if (m_points.size() == kCapacity)
        m_points.removeFirst();
    m_points.append({value, colour});
}

QVector<RollGraphHistory::Point> RollGraphHistory::points() const
{
    QMutexLocker lock(&m_mutex);
    return m_points;
}

void RollGraphHistory::clear()
{
    QMutexLocker lock(&m_mutex);
    m_points.clear();
    m_calls = 0;
}
