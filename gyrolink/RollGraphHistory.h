#pragma once
// The roll-graph history: the last 240 stored roll points with their colours. The roll decoder feeds
// it from the CAN receive thread (one call in six is kept); the graph screen reads a copy in the GUI
// thread. Both sides take the history's own lock.

#include <QColor>
#include <QMutex>
#include <QVector>

#include <array>

class RollGraphHistory {
public:
    static constexpr int kCapacity = 240;
    static constexpr int kDecimation = 6;

    struct Point {
        double value = 0; ///< degrees
        QColor colour;
    };

    /// One roll sample; every sixth is stored, the oldest point dropped when full.
    void UpdateGraphData(double value, const QColor& colour);
    /// The stored points, oldest first.
    QVector<Point> points() const;
    void clear();

private:
    mutable QMutex m_mutex;
    std::array<Point, kCapacity> m_ring; // a ring, so a new point never moves the others
    int m_oldest = 0;
    int m_size = 0;
    unsigned m_calls = 0; // wraps harmlessly: only its remainder by the decimation matters
};
