#pragma once
// A 4 x 4 matrix in the kit's one convention: a point is a row vector multiplied on the left, p' = p · M,
// so a product A × B applies A first and then B (rotateY(spin) × rotateX(tilt) spins about the vertical
// axis and then tilts; Model × View takes model space into eye space), and a translation sits in the
// bottom row. The shaders follow it: "vec4(p, 1.0) * ModelMatrix * ViewMatrix * ProjectionMatrix".
// Mat4 × Vec4 is the plain matrix × column product, so applied to a transform's transpose it gives the
// transform's image of the point (the light takes the view matrix that way).

#include "Vectors.h"

#include <QMatrix4x4>

namespace ngl {

class Mat4 {
public:
    /// The identity.
    Mat4() = default;
    /// Row r, column c of the matrix is `rows(r, c)`.
    explicit Mat4(const QMatrix4x4& rows) : m_rows(rows) {}

    /// Makes this a rotation by `degrees` about the X (or Y) axis, right-handed.
    void rotateX(float degrees);
    void rotateY(float degrees);
    static Mat4 scale(const Vec3& factors);
    static Mat4 translate(const Vec3& offset);

    /// This transform first, then `other`.
    Mat4 operator*(const Mat4& other) const { return Mat4(m_rows * other.m_rows); }
    /// The matrix × the column vector `v`.
    Vec4 operator*(const Vec4& v) const;
    /// The inverse; the identity when the matrix is singular.
    Mat4 inverse() const;
    Mat4 transpose() const { return Mat4(m_rows.transposed()); }

    /// The matrix as a uniform takes it: the shader's mat4 is this very matrix.
    const QMatrix4x4& rows() const { return m_rows; }

private:
    QMatrix4x4 m_rows;
};

} // namespace ngl
