#include "ShaderLib.h"

#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace ngl {

ShaderLib::ShaderLib() = default;
ShaderLib::~ShaderLib() = default;

QOpenGLShaderProgram* ShaderLib::program(const QString& name) {
    const auto it = m_programs.find(name);
    if (it == m_programs.end()) {
        qWarning("no shader program \"%s\"", qPrintable(name));
        return nullptr;
    }
    return it->second.get();
}

ShaderLib::Shader* ShaderLib::shader(const QString& name) {
    const auto it = m_shaders.find(name);
    if (it == m_shaders.end()) {
        qWarning("no shader \"%s\"", qPrintable(name));
        return nullptr;
    }
    return &it->second;
}

void ShaderLib::createShaderProgram(const QString& name) {
    m_programs[name] = std::make_unique<QOpenGLShaderProgram>();
}

void ShaderLib::attachShader(const QString& name, QOpenGLShader::ShaderTypeBit type) {
    m_shaders[name] = Shader{std::make_unique<QOpenGLShader>(type), QByteArray()};
}

bool ShaderLib::loadShaderSource(const QString& name, const QString& path) {
    Shader* s = shader(name);
    if (!s)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("shader \"%s\": cannot read %s: %s", qPrintable(name), qPrintable(path),
                 qPrintable(file.errorString()));
        return false;
    }
    s->source = file.readAll();
    return true;
}

bool ShaderLib::compileShader(const QString& name) {
    Shader* s = shader(name);
    if (!s)
        return false;
    if (!s->shader->compileSourceCode(s->source)) {
        qWarning("shader \"%s\" did not compile: %s", qPrintable(name), qPrintable(s->shader->log()));
        return false;
    }
    return true;
}

bool ShaderLib::attachShaderToProgram(const QString& programName, const QString& shaderName) {
    QOpenGLShaderProgram* p = program(programName);
    Shader* s = shader(shaderName);
    return p && s && p->addShader(s->shader.get());
}

bool ShaderLib::bindAttribute(const QString& programName, int index, const QString& attribute) {
    QOpenGLShaderProgram* p = program(programName);
    if (!p)
        return false;
    p->bindAttributeLocation(attribute, index);
    return true;
}

bool ShaderLib::linkProgramObject(const QString& name) {
    QOpenGLShaderProgram* p = program(name);
    if (!p)
        return false;
    if (!p->link()) {
        qWarning("shader program \"%s\" did not link: %s", qPrintable(name), qPrintable(p->log()));
        return false;
    }
    return true;
}

bool ShaderLib::use(const QString& name) {
    QOpenGLShaderProgram* p = program(name);
    m_current = (p && p->isLinked() && p->bind()) ? p : nullptr;
    if (!m_current)
        QOpenGLContext::currentContext()->functions()->glUseProgram(0);
    return m_current != nullptr;
}

void ShaderLib::setShaderParamFromMatrix(const char* uniform, const Mat4& value) {
    if (m_current)
        m_current->setUniformValue(uniform, value.rows());
}

void ShaderLib::setShaderParam3f(const char* uniform, float x, float y, float z) {
    if (m_current)
        m_current->setUniformValue(uniform, x, y, z);
}

void ShaderLib::setShaderParam4f(const char* uniform, const Vec4& value) {
    if (m_current)
        m_current->setUniformValue(uniform, value.x, value.y, value.z, value.w);
}

void ShaderLib::setShaderParam1f(const char* uniform, float value) {
    if (m_current)
        m_current->setUniformValue(uniform, value);
}

void ShaderLib::setShaderParam1i(const char* uniform, int value) {
    if (m_current)
        m_current->setUniformValue(uniform, value);
}

} // namespace ngl
