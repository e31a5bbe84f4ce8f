#include "FlywheelMesh.h"

namespace flywheel {

namespace {

constexpr float TANGENT_PREFERENCE = 0.385398f;

} // namespace

ngl::Vec3 tangentFor(const ngl::Vec3& normal) {
    const ngl::Vec3 c1 = normal.cross({1, 0, 0});
    const ngl::Vec3 c2 = normal.cross({0, 1, 0});
    return c1.length() * TANGENT_PREFERENCE > c2.length() ? c1 : c2;
}

std::vector<VertData> vertexRecords(const ngl::Obj& model) {
    // The reader has checked every index: -1 (none given) is the only one outside its list.
    std::vector<VertData> records;
    records.reserve(model.faces().size() * 3);
    for (const auto& face : model.faces()) {
        for (const ngl::ObjCorner& corner : face) {
            VertData r;
            const ngl::Vec3& p = model.vertices()[static_cast<size_t>(corner.vertex)];
            r.x = p.x;
            r.y = p.y;
            r.z = p.z;
            if (corner.texCoord >= 0) {
                const ngl::Vec2& t = model.texCoords()[static_cast<size_t>(corner.texCoord)];
                r.u = t.x;
                r.v = t.y;
            }
            ngl::Vec3 n;
            if (corner.normal >= 0)
                n = model.normals()[static_cast<size_t>(corner.normal)];
            r.nx = n.x;
            r.ny = n.y;
            r.nz = n.z;
            const ngl::Vec3 t = tangentFor(n);
            r.tx = t.x;
            r.ty = t.y;
            r.tz = t.z;
            records.push_back(r);
        }
    }
    return records;
}

} // namespace flywheel
