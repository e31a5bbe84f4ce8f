#pragma once
// A Wavefront OBJ reader: positions ("v"), texture coordinates ("vt"), normals ("vn") and faces ("f")
// whose corners are "v", "v/vt", "v//vn" or "v/vt/vn", 1-based, or negative to count back from the last
// element read so far. Every index is checked: a file whose face names an element that is not there, has
// fewer than three corners or holds a number that does not read as a finite float is refused, and
// error() names the file and the line. Other statements (objects, groups, smoothing, materials, lines)
// are skipped. Faces of more than three corners are kept as they are; isTriangular() tells.

#include "Vectors.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace ngl {

struct ObjCorner {
    int vertex = -1;   ///< into vertices()
    int texCoord = -1; ///< into texCoords(); -1 when the corner names none
    int normal = -1;   ///< into normals(); -1 when the corner names none
};

class Obj {
public:
    /// Reads the file at `path` (already a device path).
    static Obj load(const QString& path);
    /// Reads `text`; `name` is the file's name for the error.
    static Obj parse(const QByteArray& text, const QString& name);

    /// Why the model was refused; empty when it was read. A refused model holds nothing.
    const QString& error() const { return m_error; }
    bool isValid() const { return m_error.isEmpty(); }

    const std::vector<Vec3>& vertices() const { return m_vertices; }
    const std::vector<Vec3>& normals() const { return m_normals; }
    const std::vector<Vec2>& texCoords() const { return m_texCoords; }
    const std::vector<std::vector<ObjCorner>>& faces() const { return m_faces; }
    /// True when every face has three corners (and there is at least one face).
    bool isTriangular() const;

private:
    Obj() = default;
    static Obj refused(const QString& error);

    QString m_error;
    std::vector<Vec3> m_vertices;
    std::vector<Vec3> m_normals;
    std::vector<Vec2> m_texCoords;
    std::vector<std::vector<ObjCorner>> m_faces;
};

} // namespace ngl
