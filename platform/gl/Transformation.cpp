#include "Transformation.h"

namespace ngl {

Mat4 Transformation::matrix() const {
    return Mat4::scale(m_scale) * Mat4::translate(m_position);
}

} // namespace ngl
