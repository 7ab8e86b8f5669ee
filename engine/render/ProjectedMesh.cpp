/*
 * Turns a mesh into lit screen triangles and fills them one band of rows at a time. ProjectMesh
 * has to run first: it fills the caller's vertex and face arrays and stores in the MeshDraw the
 * rows its faces touch. DrawProjectedMesh reads those results without changing them, so the same
 * arrays can serve several bands. Both walk the index list in the same way, so face f belongs to
 * indices 3f to 3f + 2.
 */
#include "engine/render/ProjectedMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PrimitiveMesh.h"

namespace engine {

namespace {
// The quad's corners run lower left, lower right, upper right, upper left.
constexpr int kQuadCorner[4] = {0, 1, 3, 2};

// Vertex `i` of the mesh in the camera's space, with its texture coordinates and light.
ViewVertex InView(const MeshDraw& m, const Affine& normals, const MeshView& view, std::size_t i) {
    const MeshVertex& v = m.mesh->vertices[i];
    // A mapping with quadCorners fits only a mesh of up to four vertices, because the vertex index
    // goes straight into kQuadCorner.
    const MeshMapping& mapping = m.mapping;
    ViewVertex o;
    o.p = m.toView.Point(v.position);
    if (m.sway != Vector3{}) o.p = Swayed(*m.mesh, m, v.position, o.p);
    if (mapping.plain) {
        o.u = v.u;
        o.v = v.v;
    } else {
        // Texture coordinates with v up, moved and scaled, then back to v from the top.
        Vector2 uv = mapping.quadCorners ? mapping.corners[kQuadCorner[i]] : Vector2{v.u, 1 - v.v};
        o.u = uv.x * mapping.scale.x + mapping.offset.x;
        // With scale 2 and offset 0.25, a v of 0.25 from the top is 0.75 up, becomes 1.75 and is
        // stored as -0.75, which a repeating texture reads as 0.25.
        o.v = 1 - (uv.y * mapping.scale.y + mapping.offset.y);
    }
    // Normals are turned into world space, not the camera's, so each toLight must be a world
    // direction too.
    Vector3 n = normals.Direction(v.normal).normalized();
    float lit = 0;
    for (const MeshLight& l : view.lights) lit += l.intensity * std::max(0.f, Vector3::Dot(n, l.toLight));
    // Lights behind the surface add nothing. Ambient 0.5 and diffuse 0.55 under one full light sum
    // to 1.05, which is cut to 1.
    o.light = std::min(1.f, view.ambient + view.diffuse * lit);
    return o;
}

// The rows a draw of `style` through the view may touch.
PixelRect Clip(const MeshDraw& m, const MeshView& view) { return m.style.clip.Intersect(view.view.viewport()); }
}  // namespace

Vector3 Swayed(const Mesh& mesh, const MeshDraw& draw, Vector3 position, Vector3 p) {
    const float height = mesh.top - mesh.bottom;
    // A mesh without height has no root or tip, and the division below would be by zero.
    if (height <= 0) return p;
    const float up = std::clamp((position.y - mesh.bottom) / height, 0.f, 1.f);
    // Halfway up, a vertex moves a quarter of the sway.
    return p + draw.sway * (up * up);
}

void ProjectMesh(MeshDraw& m, const MeshView& view, RasterVertex* vertices, ProjectedFace* faces,
                 std::vector<ViewVertex>& scratch) {
    const Mesh& mesh = *m.mesh;
    const Affine normals = m.world.NormalTransform();
    scratch.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        scratch[i] = InView(m, normals, view, i);
        // A vertex outside the depth range leaves its slot unwritten; faces that use it are marked
        // clipped or dropped, so the slot is not read.
        if (!view.view.OutsideDepth(scratch[i].p)) vertices[i] = view.view.Project(scratch[i]);
    }
    const PixelRect clip = Clip(m, view);
    // The range starts inside out, so the first face that is kept sets both ends.
    m.y0 = clip.y1;
    m.y1 = clip.y0;
    const bool mirrored = m.toView.Determinant() < 0;
    for (std::size_t i = 0, f = 0; i + 2 < mesh.indices.size(); i += 3, ++f) {
        const std::size_t k[3] = {std::size_t(mesh.indices[i]), std::size_t(mesh.indices[i + 1]),
                                  std::size_t(mesh.indices[i + 2])};
        const Vector3 &p0 = scratch[k[0]].p, &p1 = scratch[k[1]].p, &p2 = scratch[k[2]].p;
        Vector3 cross = Vector3::Cross(p1 - p0, p2 - p0);
        // A mirroring transform, such as a scale of -1 on x, reverses the corner order, so the
        // normal is turned back outwards.
        if (mirrored) cross = -cross;
        ProjectedFace& face = faces[f];
        // The empty row range makes DrawProjectedMesh skip the face unless rows are set below.
        face = {};
        if (!view.view.FacesCamera(p0, cross)) continue;
        face.clipped = view.view.OutsideDepth(p0) || view.view.OutsideDepth(p1) || view.view.OutsideDepth(p2);
        // At least one corner has no projected position, so the whole clip height is assumed.
        if (face.clipped) {
            face.y0 = clip.y0;
            face.y1 = clip.y1;
        } else {
            // The rows DrawTriangle draws: those whose centre lies between the corners.
            const float top = std::min({vertices[k[0]].y, vertices[k[1]].y, vertices[k[2]].y});
            const float bottom = std::max({vertices[k[0]].y, vertices[k[1]].y, vertices[k[2]].y});
            // Corners from y 2.3 to 5.7 give rows 2 to 5, with 6 as the excluded end. This must
            // match the rounding in DrawTriangle, or a band could skip a row the triangle needs.
            face.y0 = std::max(clip.y0, int(std::ceil(top - 0.5f)));
            face.y1 = std::min(clip.y1, int(std::ceil(bottom - 0.5f)));
        }
        if (face.y0 >= face.y1) continue;
        m.y0 = std::min(m.y0, face.y0);
        m.y1 = std::max(m.y1, face.y1);
    }
}

void DrawProjectedMesh(FrameBuffer& target, const MeshDraw& m, const MeshView& view, const RasterVertex* vertices,
                       const ProjectedFace* faces, int y0, int y1) {
    if (m.y0 >= y1 || m.y1 <= y0) return;
    const Mesh& mesh = *m.mesh;
    // A copy, so that narrowing the clip to this band leaves the shared MeshDraw as it was.
    RasterStyle style = m.style;
    style.clip = Clip(m, view);
    style.clip.y0 = std::max(style.clip.y0, y0);
    style.clip.y1 = std::min(style.clip.y1, y1);
    for (std::size_t i = 0, f = 0; i + 2 < mesh.indices.size(); i += 3, ++f) {
        const ProjectedFace& face = faces[f];
        if (face.y0 >= face.y1 || face.y0 >= y1 || face.y1 <= y0) continue;
        const std::size_t k[3] = {std::size_t(mesh.indices[i]), std::size_t(mesh.indices[i + 1]),
                                  std::size_t(mesh.indices[i + 2])};
        if (!face.clipped) {
            DrawTriangle(target, vertices[k[0]], vertices[k[1]], vertices[k[2]], style);
            continue;
        }
        // Rare: the corners are worked out again, as they were when projected, and clipped.
        const Affine normals = m.world.NormalTransform();
        // InView repeats the sway and lighting too, so the draw and the view must be unchanged
        // since ProjectMesh.
        const ViewVertex corners[3] = {InView(m, normals, view, k[0]), InView(m, normals, view, k[1]),
                                       InView(m, normals, view, k[2])};
        view.view.DrawPolygon(target, corners, 3, style);
    }
}

}  // namespace engine
