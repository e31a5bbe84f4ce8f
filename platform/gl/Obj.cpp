#include "Obj.h"

#include <QFile>

#include <cmath>
#include <optional>

namespace ngl {

namespace {

std::optional<float> readFloat(const QByteArray& token) {
    bool ok = false;
    const float value = token.toFloat(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// Reads `count` floats from tokens[1...]; a missing or bad one gives nothing.
std::optional<std::vector<float>> readFloats(const QList<QByteArray>& tokens, int count) {
    if (tokens.size() < count + 1)
        return std::nullopt;
    std::vector<float> values;
    for (int i = 1; i <= count; ++i) {
        const auto value = readFloat(tokens[i]);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

/// A 0-based index for the OBJ index `token` ("" when the corner gives none: -1), with `count` elements
/// of its kind read so far for the negative form. Positive indices are checked once the file is read.
std::optional<int> readIndex(const QByteArray& token, size_t count) {
    if (token.isEmpty())
        return -1;
    bool ok = false;
    const int index = token.toInt(&ok);
    if (!ok || index == 0)
        return std::nullopt;
    if (index > 0)
        return index - 1;
    const long long fromEnd = static_cast<long long>(count) + index;
    if (fromEnd < 0)
        return std::nullopt;
    return static_cast<int>(fromEnd);
}

} // namespace

Obj Obj::refused(const QString& error) {
    Obj obj;
    obj.m_error = error;
    return obj;
}

Obj Obj::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return parse(file.readAll(), path);
}

Obj Obj::parse(const QByteArray& text, const QString& name) {
    Obj obj;
    std::vector<int> faceLines;
    const QList<QByteArray> lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QList<QByteArray> tokens = lines[n].simplified().split(' ');
        const QByteArray& keyword = tokens.first();
        auto bad = [&](const QString& why) {
            return refused(QStringLiteral("%1:%2: %3").arg(name).arg(n + 1).arg(why));
        };
        if (keyword == "v" || keyword == "vn") {
            const auto xyz = readFloats(tokens, 3);
            if (!xyz)
                return bad(QStringLiteral("expected three numbers"));
            (keyword == "v" ? obj.m_vertices : obj.m_normals).push_back({(*xyz)[0], (*xyz)[1], (*xyz)[2]});
        } else if (keyword == "vt") {
            const auto uv = readFloats(tokens, 2);
            if (!uv)
                return bad(QStringLiteral("expected two numbers"));
            obj.m_texCoords.push_back({(*uv)[0], (*uv)[1]});
        } else if (keyword == "f") {
            if (tokens.size() < 4)
                return bad(QStringLiteral("a face needs three corners"));
            std::vector<ObjCorner> face;
            for (int i = 1; i < tokens.size(); ++i) {
                const QList<QByteArray> parts = tokens[i].split('/');
                if (parts.size() > 3)
                    return bad(
                        QStringLiteral("corner \"%1\" is not v/vt/vn").arg(QString::fromUtf8(tokens[i])));
                const auto vertex = readIndex(parts[0], obj.m_vertices.size());
                const auto texCoord = readIndex(parts.value(1), obj.m_texCoords.size());
                const auto normal = readIndex(parts.value(2), obj.m_normals.size());
                if (!vertex || *vertex < 0 || !texCoord || !normal)
                    return bad(
                        QStringLiteral("corner \"%1\" has a bad index").arg(QString::fromUtf8(tokens[i])));
                face.push_back({*vertex, *texCoord, *normal});
            }
            obj.m_faces.push_back(std::move(face));
            faceLines.push_back(n + 1);
        }
    }
    // Positive indices may name elements further down the file, so they are checked against the totals.
    auto within = [](int index, size_t count) { return index < static_cast<long long>(count); };
    for (size_t f = 0; f < obj.m_faces.size(); ++f) {
        for (const ObjCorner& c : obj.m_faces[f]) {
            if (!within(c.vertex, obj.m_vertices.size()) || !within(c.texCoord, obj.m_texCoords.size()) ||
                !within(c.normal, obj.m_normals.size()))
                return refused(QStringLiteral("%1:%2: index out of range (%3 positions, %4 texture "
                                              "coordinates, %5 normals)")
                                   .arg(name)
                                   .arg(faceLines[f])
                                   .arg(obj.m_vertices.size())
                                   .arg(obj.m_texCoords.size())
                                   .arg(obj.m_normals.size()));
        }
    }
    return obj;
}

bool Obj::isTriangular() const {
    if (m_faces.empty())
        return false;
    for (const auto& face : m_faces) {
        if (face.size() != 3)
            return false;
    }
    return true;
}

} // namespace ngl
