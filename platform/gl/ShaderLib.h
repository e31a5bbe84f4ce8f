#pragma once
// Named shader programs and shaders on QOpenGLShaderProgram, and the uniforms of the program in use.
// Sources are read from files and compiled as they are; write them in GLSL ES 1.00 (no #version line,
// or "#version 100", and a "#ifdef GL_ES" guard around precision statements) and they compile on
// OpenGL ES 2.0 and on desktop OpenGL alike.
//
// The programs belong to the GL context that was current when they were made: build, use and destroy a
// ShaderLib with that context current. Failures (a missing file, a compile or link error, an unknown
// name) are logged with the compiler's text and reported as false; using a program that did not link
// leaves no program in use, and the uniform setters then do nothing.

#include "Mat4.h"

#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QString>

#include <map>
#include <memory>

namespace ngl {

class ShaderLib {
public:
    ShaderLib();
    ~ShaderLib();
    ShaderLib(const ShaderLib&) = delete;
    ShaderLib& operator=(const ShaderLib&) = delete;

    void createShaderProgram(const QString& name);
    void attachShader(const QString& name, QOpenGLShader::ShaderTypeBit type);
    /// Reads the source of shader `name` from the file `path`.
    bool loadShaderSource(const QString& name, const QString& path);
    bool compileShader(const QString& name);
    bool attachShaderToProgram(const QString& program, const QString& shader);
    /// Binds vertex attribute `attribute` to `index`; takes effect at the next link.
    bool bindAttribute(const QString& program, int index, const QString& attribute);
    bool linkProgramObject(const QString& name);
    /// Makes `name` the program in use; false (and none in use) when it is unknown or did not link.
    bool use(const QString& name);

    // Uniforms of the program in use; names the program does not use are skipped, as GL does.
    void setShaderParamFromMatrix(const char* uniform, const Mat4& value);
    void setShaderParam3f(const char* uniform, float x, float y, float z);
    void setShaderParam4f(const char* uniform, const Vec4& value);
    void setShaderParam1f(const char* uniform, float value);
    void setShaderParam1i(const char* uniform, int value);

private:
    struct Shader {
        std::unique_ptr<QOpenGLShader> shader;
        QByteArray source;
    };
    QOpenGLShaderProgram* program(const QString& name);
    Shader* shader(const QString& name);

    std::map<QString, Shader> m_shaders; // outlive the programs they are attached to
    std::map<QString, std::unique_ptr<QOpenGLShaderProgram>> m_programs;
    QOpenGLShaderProgram* m_current = nullptr;
};

} // namespace ngl
