#pragma once
// The flywheel model as the 3-D view's shaders take it, without GL: one record per triangle corner, in
// face order, with a tangent for the normal map chosen from the corner's normal.

#include "Obj.h"
#include "Vectors.h"

#include <cstddef>
#include <vector>

/// One vertex: texture coordinate, normal, position and tangent, 11 floats.
struct VertData {
    float u = 0, v = 0;
    float nx = 0, ny = 0, nz = 0;
    float x = 0, y = 0, z = 0;
    float tx = 0, ty = 0, tz = 0;
};
static_assert(sizeof(VertData) == 44, "the shaders' attribute layout takes 44-byte records");

namespace flywheel {

/// Where each attribute starts in a record, in floats.
constexpr int UV_OFFSET = offsetof(VertData, u) / sizeof(float);
constexpr int NORMAL_OFFSET = offsetof(VertData, nx) / sizeof(float);
constexpr int POSITION_OFFSET = offsetof(VertData, x) / sizeof(float);
constexpr int TANGENT_OFFSET = offsetof(VertData, tx) / sizeof(float);

/// A tangent for `normal`: of n × X and n × Y, the first when it is long enough against the second
/// (|n × X| · 0.385398 > |n × Y|), else the second. A zero normal gives a zero tangent.
ngl::Vec3 tangentFor(const ngl::Vec3& normal);

/// Three records per face of a triangular model, in face order. A model with both normals and texture
/// coordinates gives each corner its own; a model without normals gives zero normals (and tangents), one
/// without texture coordinates gives (0, 0); so does a corner that names none.
std::vector<VertData> vertexRecords(const ngl::Obj& model);

} // namespace flywheel
