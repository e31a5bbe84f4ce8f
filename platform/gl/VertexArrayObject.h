#pragma once
// Vertices in one buffer with their attribute layout, drawn as one array. OpenGL ES 2.0 has no vertex
// array objects (only as an extension), so the layout is kept here and applied again at every bind().
// Build, bind, draw and destroy it with its GL context current.

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>

#include <vector>

namespace ngl {

class VertexArrayObject {
public:
    /// `mode` is the primitive, e.g. GL_TRIANGLES.
    explicit VertexArrayObject(GLenum mode);
    ~VertexArrayObject();
    VertexArrayObject(const VertexArrayObject&) = delete;
    VertexArrayObject& operator=(const VertexArrayObject&) = delete;

    /// Binds the buffer (made at the first bind) and enables the attributes of the layout.
    void bind();
    void unbind();
    /// Uploads `bytes` bytes from `data` into the bound buffer.
    void setData(int bytes, const void* data, QOpenGLBuffer::UsagePattern usage = QOpenGLBuffer::StaticDraw);
    /// Attribute `index` takes `size` components of `type`, `stride` bytes from one vertex to the next,
    /// starting `offsetFloats` floats into each vertex. Applied at once when bound, and at every bind.
    void setVertexAttributePointer(GLuint index, GLint size, GLenum type, GLsizei stride, int offsetFloats);
    void setNumIndices(int count) { m_count = count; }
    int numIndices() const { return m_count; }
    /// Draws the vertices; bind first.
    void draw();

private:
    struct Attribute {
        GLuint index;
        GLint size;
        GLenum type;
        GLsizei stride;
        int offsetFloats;
    };
    void apply(const Attribute& a);

    GLenum m_mode;
    QOpenGLBuffer m_buffer{QOpenGLBuffer::VertexBuffer};
    std::vector<Attribute> m_layout;
    int m_count = 0;
    bool m_bound = false;
};

} // namespace ngl
