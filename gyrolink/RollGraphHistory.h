#pragma once
// The roll-graph history: the last 240 stored roll points with their colours, oldest first. The roll
// decoder feeds it from the CAN receive thread (one call in six is stored); the graph screen copies it in
// the GUI thread and draws from its copy. Both sides hold the history's own lock only for the copy, so a
// sample never waits for drawing.

#include <QColor>
#include <QMutex>
#include <QVector>

#include <array>

/// One history point: the roll in degrees and the colour it is drawn in.
struct GRAPH_POINT_T {
    double value = 0;
    QColor color;
};

class RollGraphHistory {
public:
    static constexpr int kCapacity = 240;
    static constexpr int kDecimation = 6;

    /// One roll sample. The first call of an empty history makes it a flat white line of kCapacity zero
    /// points and is itself not stored; from then on every sixth call is stored, the first at the sixth,
    /// and the oldest point leaves.
    void UpdateGraphData(double value, const QColor& colour);
    /// Copies the points, oldest first, into `points` (whose storage is reused); empty before the first
    /// sample.
    void copyPoints(QVector<GRAPH_POINT_T>& points) const;
    QVector<GRAPH_POINT_T> points() const;
    /// Back to the empty history of the start.
    void clear();

private:
    mutable QMutex m_mutex;
    std::array<GRAPH_POINT_T, kCapacity> m_ring; // a ring, so a new point never moves the others
    int m_oldest = 0;
    bool m_filled = false;
    int m_pointCounter = 0; // calls since the last stored point
};
