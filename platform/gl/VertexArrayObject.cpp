#include "VertexArrayObject.h"

#include <QOpenGLContext>

namespace ngl {

namespace {

QOpenGLFunctions* gl() {
    return QOpenGLContext::currentContext()->functions();
}

} // namespace

VertexArrayObject::VertexArrayObject(GLenum mode) : m_mode(mode) {}

VertexArrayObject::~VertexArrayObject() {
    m_buffer.destroy();
}

void VertexArrayObject::bind() {
    if (!m_buffer.isCreated())
        m_buffer.create();
    m_buffer.bind();
    for (const Attribute& a : m_layout)
        apply(a);
    m_bound = true;
}

void VertexArrayObject::unbind() {
    for (const Attribute& a : m_layout)
        gl()->glDisableVertexAttribArray(a.index);
    m_buffer.release();
    m_bound = false;
}

void VertexArrayObject::setData(int bytes, const void* data, QOpenGLBuffer::UsagePattern usage) {
    m_buffer.setUsagePattern(usage);
    m_buffer.allocate(data, bytes);
}

void VertexArrayObject::setVertexAttributePointer(GLuint index, GLint size, GLenum type, GLsizei stride,
                                                  int offsetFloats) {
    m_layout.push_back({index, size, type, stride, offsetFloats});
    if (m_bound)
        apply(m_layout.back());
}

void VertexArrayObject::apply(const Attribute& a) {
    const auto offset = static_cast<quintptr>(a.offsetFloats) * sizeof(GLfloat);
    gl()->glVertexAttribPointer(a.index, a.size, a.type, GL_FALSE, a.stride,
                                reinterpret_cast<const void*>(offset));
    gl()->glEnableVertexAttribArray(a.index);
}

void VertexArrayObject::draw() {
    gl()->glDrawArrays(m_mode, 0, m_count);
}

} // namespace ngl
