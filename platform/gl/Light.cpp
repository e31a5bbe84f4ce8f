#include "Light.h"

#include "ShaderLib.h"

namespace ngl {

void Light::loadToShader(ShaderLib& shaders, const QString& name) const {
    auto field = [&name](const char* member) {
        return (name + QLatin1Char('.') + QLatin1String(member)).toLatin1();
    };
    shaders.setShaderParam4f(field("position").constData(), m_transform * m_position);
    shaders.setShaderParam4f(field("colour").constData(), m_colour);
    shaders.setShaderParam1f(field("enabled").constData(), m_enabled ? 1.0f : 0.0f);
}

} // namespace ngl
