#pragma once
// The kit's vectors: plain floats, no GL. Vec3 for positions, normals and tangents; Vec2 for texture
// coordinates; Vec4 for homogeneous positions and colours.

#include <cmath>

namespace ngl {

struct Vec2 {
    float x = 0;
    float y = 0;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    /// The right-handed cross product this × other.
    constexpr Vec3 cross(const Vec3& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
};

struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
};

} // namespace ngl
