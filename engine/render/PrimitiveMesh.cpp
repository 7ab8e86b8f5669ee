/*
 * Builds the six primitive meshes once, in object space, and hands out references to them. Round
 * shapes come from sweeping a profile of rows around the y axis, flat ones from quads. Build
 * passes each result through Orient, which settles the triangle winding from the normals and
 * measures the mesh. The builders may therefore list corners in either direction, but their
 * normals have to point outwards.
 */
#include "engine/render/PrimitiveMesh.h"

#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr int kSegments = 20;  // around the round shapes
// Dome gives each half kRings / 2 = 6 bands, so an odd number would lose one.
constexpr int kRings = 12;     // from pole to pole of a sphere

void Add(Mesh& m, Vector3 p, Vector3 n, float u, float v) { m.vertices.push_back({p, n.normalized(), u, v}); }

// Two triangles over the corners a b c d (in order around the quad).
void AddQuad(Mesh& m, int a, int b, int c, int d) { m.indices.insert(m.indices.end(), {a, b, c, a, c, d}); }

// A surface of revolution around y: rows of (radius, height, normal in the r-y plane) from bottom to top.
struct Profile {
    // v is the texture coordinate shared by the whole row; the shapes here run it from 1 at the
    // bottom to 0 at the top.
    float r, y, nr, ny, v;
};
void Lathe(Mesh& m, const std::vector<Profile>& rows) {
    int base = int(m.vertices.size());
    // Each row gets kSegments + 1 = 21 vertices. The last lies where the first does but has u = 1
    // instead of 0, so the texture does not run backwards across the seam.
    for (const Profile& p : rows)
        for (int s = 0; s <= kSegments; ++s) {
            float a = 2 * Mathf::PI * float(s) / kSegments;
            float cs = std::cos(a), sn = std::sin(a);
            Add(m, {p.r * cs, p.y, p.r * sn}, {p.nr * cs, p.ny, p.nr * sn}, float(s) / kSegments, p.v);
        }
    int stride = kSegments + 1;
    for (int r = 0; r + 1 < int(rows.size()); ++r)
        for (int s = 0; s < kSegments; ++s) {
            // With a stride of 21, row 1 and segment 3 give i = base + 24, and the quad joins base
            // + 24, 25, 46 and 45.
            int i = base + r * stride + s;
            AddQuad(m, i, i + 1, i + stride + 1, i + stride);
        }
}

// A flat round cap at height y facing up (ny 1) or down (ny -1).
void Cap(Mesh& m, float y, float ny) {
    int centre = int(m.vertices.size());
    // The cap has vertices of its own, even along the rim, because its normals differ from those
    // of the side; shared ones would shade the edge as if it were round.
    Add(m, {0, y, 0}, {0, ny, 0}, 0.5f, 0.5f);
    for (int s = 0; s <= kSegments; ++s) {
        float a = 2 * Mathf::PI * float(s) / kSegments;
        Add(m, {0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0, ny, 0}, 0.5f + 0.5f * std::cos(a),
            0.5f - 0.5f * std::sin(a));
    }
    for (int s = 0; s < kSegments; ++s) m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

// Rows of a half sphere of radius 0.5 around height `cy`, from its equator to the pole (`up`) or the other way.
std::vector<Profile> Dome(float cy, bool up, float v0, float v1) {
    std::vector<Profile> rows;
    int n = kRings / 2;
    for (int i = 0; i <= n; ++i) {
        float t = float(i) / float(n);
        // With 6 steps the rows are 15 degrees apart: i = 2 gives 30 degrees going up and -60
        // otherwise. Either way the rows rise from bottom to top, as Lathe expects.
        float lat = (up ? t : t - 1) * Mathf::PI * 0.5f;  // -90 to 0 or 0 to 90 degrees
        rows.push_back({0.5f * std::cos(lat), cy + 0.5f * std::sin(lat), std::cos(lat), std::sin(lat),
                        v0 + (v1 - v0) * t});
    }
    return rows;
}

Mesh Box() {
    Mesh m;
    // Each face: its normal and two axes along it.
    const std::array<std::array<Vector3, 3>, 6> faces{{{{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
                                                        {{{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
                                                        {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
                                                        {{{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}},
                                                        {{{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}},
                                                        {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}}}};
    // Four new vertices for each face, 24 in all, so that a corner can carry three different
    // normals and the edges stay sharp.
    for (const auto& [n, s, t] : faces) {
        int base = int(m.vertices.size());
        Vector3 c = n * 0.5f;
        Add(m, c - s * 0.5f - t * 0.5f, n, 0, 1);
        Add(m, c + s * 0.5f - t * 0.5f, n, 1, 1);
        Add(m, c + s * 0.5f + t * 0.5f, n, 1, 0);
        Add(m, c - s * 0.5f + t * 0.5f, n, 0, 0);
        AddQuad(m, base, base + 1, base + 2, base + 3);
    }
    return m;
}

Mesh Sphere() {
    Mesh m;
    std::vector<Profile> rows = Dome(0, false, 1, 0.5f);
    std::vector<Profile> top = Dome(0, true, 0.5f, 0);
    // Both halves contain the equator, so the upper one leaves out its first row.
    rows.insert(rows.end(), top.begin() + 1, top.end());
    Lathe(m, rows);
    return m;
}

Mesh Capsule() {
    Mesh m;
    std::vector<Profile> rows = Dome(-0.5f, false, 1, 0.75f);
    std::vector<Profile> top = Dome(0.5f, true, 0.25f, 0);
    // Both equators stay here: they lie at y -0.5 and 0.5, and the band Lathe puts between them is
    // the straight side, with v from 0.75 to 0.25.
    rows.insert(rows.end(), top.begin(), top.end());
    Lathe(m, rows);
    return m;
}

Mesh Cylinder() {
    Mesh m;
    Lathe(m, {{0.5f, -1, 1, 0, 1}, {0.5f, 1, 1, 0, 0}});
    Cap(m, 1, 1);
    Cap(m, -1, -1);
    return m;
}

// `s` points to the picture's right and `t` to its top; `n` alone decides which way the face
// looks, since Orient follows it.
Mesh Flat(float size, Vector3 n, Vector3 s, Vector3 t) {
    Mesh m;
    float h = size * 0.5f;
    Add(m, s * -h + t * -h, n, 0, 1);
    Add(m, s * h + t * -h, n, 1, 1);
    Add(m, s * h + t * h, n, 1, 0);
    Add(m, s * -h + t * h, n, 0, 0);
    AddQuad(m, 0, 1, 2, 3);
    return m;
}

// Orders every triangle so that its cross product points the way its corners' normals do.
void Orient(Mesh& m) {
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const MeshVertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                         &c = m.vertices[m.indices[i + 2]];
        Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        // Swapping two corners reverses a triangle. The plane's first one, (-5, 0, -5), (5, 0,
        // -5), (5, 0, 5), has the cross product (0, -100, 0) against normals pointing up, so it is
        // turned.
        if (Vector3::Dot(face, a.normal + b.normal + c.normal) < 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
    // Measured from the object's origin, not the mesh's middle: about 0.87 for the box.
    for (const MeshVertex& v : m.vertices) m.radius = std::max(m.radius, v.position.magnitude());
    if (m.vertices.empty()) return;
    m.bottom = m.top = m.vertices.front().position.y;
    for (const MeshVertex& v : m.vertices) {
        m.bottom = std::min(m.bottom, v.position.y);
        m.top = std::max(m.top, v.position.y);
    }
}

Mesh Build(PrimitiveType shape) {
    Mesh m;
    switch (shape) {
        case PrimitiveType::Box: m = Box(); break;
        case PrimitiveType::Sphere: m = Sphere(); break;
        case PrimitiveType::Capsule: m = Capsule(); break;
        case PrimitiveType::Cylinder: m = Cylinder(); break;
        case PrimitiveType::Plane: m = Flat(10, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}); break;
        case PrimitiveType::Quad: m = Flat(1, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}); break;
    }
    Orient(m);
    return m;
}
}  // namespace

const Mesh& PrimitiveMesh(PrimitiveType shape) {
    // Built on the first call and kept. The order has to match PrimitiveType, whose value is the
    // index.
    static const std::array<Mesh, 6> meshes{Build(PrimitiveType::Box),     Build(PrimitiveType::Sphere),
                                            Build(PrimitiveType::Capsule), Build(PrimitiveType::Cylinder),
                                            Build(PrimitiveType::Plane),   Build(PrimitiveType::Quad)};
    int i = int(shape);
    // A value outside the enumeration gets the box.
    return meshes[std::size_t(i >= 0 && i < 6 ? i : 0)];
}

}  // namespace engine
