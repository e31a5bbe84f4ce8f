#pragma once
// A perspective camera: where it stands, what it looks at and which way is up, and the shape of its
// view (field of view, aspect, near and far planes). Its matrices follow the kit's convention (Mat4.h).

#include "Mat4.h"
#include "Vectors.h"

namespace ngl {

class Camera {
public:
    Camera(const Vec3& eye, const Vec3& look, const Vec3& up);

    /// `fovDegrees` is the vertical field of view; `aspect` is width / height.
    void setShape(float fovDegrees, float aspect, float nearPlane, float farPlane);

    /// World to eye space.
    const Mat4& viewMatrix() const { return m_view; }
    /// Eye space to clip space.
    const Mat4& projectionMatrix() const { return m_projection; }
    const Vec3& eye() const { return m_eye; }

private:
    Vec3 m_eye;
    Mat4 m_view;
    Mat4 m_projection;
};

} // namespace ngl
