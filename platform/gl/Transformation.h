#pragma once
// A model transform of a position and a scale: its matrix scales first, then moves (Mat4.h convention).

#include "Mat4.h"
#include "Vectors.h"

namespace ngl {

class Transformation {
public:
    /// Back to no move and a scale of 1.
    void reset() { *this = Transformation(); }
    void setPosition(const Vec3& position) { m_position = position; }
    void setScale(const Vec3& scale) { m_scale = scale; }
    Mat4 matrix() const;

private:
    Vec3 m_position;
    Vec3 m_scale{1, 1, 1};
};

} // namespace ngl
