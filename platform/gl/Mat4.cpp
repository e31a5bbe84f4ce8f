#include "Mat4.h"

namespace ngl {

namespace {

// Qt builds rotations for column vectors (p' = M · p); ours are their transposes.
QMatrix4x4 rotation(float degrees, float x, float y, float z) {
    QMatrix4x4 columns;
    columns.rotate(degrees, x, y, z);
    return columns.transposed();
}

} // namespace

void Mat4::rotateX(float degrees) {
    m_rows = rotation(degrees, 1, 0, 0);
}

void Mat4::rotateY(float degrees) {
    m_rows = rotation(degrees, 0, 1, 0);
}

Mat4 Mat4::scale(const Vec3& factors) {
    QMatrix4x4 rows;
    rows.scale(factors.x, factors.y, factors.z);
    return Mat4(rows);
}

Mat4 Mat4::translate(const Vec3& offset) {
    QMatrix4x4 rows;
    rows(3, 0) = offset.x;
    rows(3, 1) = offset.y;
    rows(3, 2) = offset.z;
    return Mat4(rows);
}

Vec4 Mat4::operator*(const Vec4& v) const {
    const QVector4D r = m_rows * QVector4D(v.x, v.y, v.z, v.w);
    return {r.x(), r.y(), r.z(), r.w()};
}

Mat4 Mat4::inverse() const {
    return Mat4(m_rows.inverted());
}

} // namespace ngl
