#include "Camera.h"

namespace ngl {

namespace {

QVector3D toQt(const Vec3& v) {
    return {v.x, v.y, v.z};
}

} // namespace

Camera::Camera(const Vec3& eye, const Vec3& look, const Vec3& up) : m_eye(eye) {
    QMatrix4x4 columns;
    columns.lookAt(toQt(eye), toQt(look), toQt(up));
    m_view = Mat4(columns.transposed());
}

void Camera::setShape(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    QMatrix4x4 columns;
    columns.perspective(fovDegrees, aspect, nearPlane, farPlane);
    m_projection = Mat4(columns.transposed());
}

} // namespace ngl
