#pragma once
// A point light for the shaders' light structure:
//   struct Light { vec4 position; vec4 colour; float enabled; };  uniform Light light[1];
// loadToShader("light[0]") writes the three fields of that element into the program in use.

#include "Mat4.h"
#include "Vectors.h"

#include <QString>

namespace ngl {

class ShaderLib;

class Light {
public:
    Light(const Vec4& position, const Vec4& colour) : m_position(position), m_colour(colour) {}

    /// The position the shaders get is `transform` × the position (Mat4.h): give the transposed view
    /// matrix to light in eye space.
    void setTransform(const Mat4& transform) { m_transform = transform; }
    void enable() { m_enabled = true; }
    void disable() { m_enabled = false; }
    void loadToShader(ShaderLib& shaders, const QString& name) const;

private:
    Vec4 m_position;
    Vec4 m_colour;
    Mat4 m_transform;
    bool m_enabled = false;
};

} // namespace ngl
