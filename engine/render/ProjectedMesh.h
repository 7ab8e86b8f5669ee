#pragma once
// A mesh drawn through a camera in two steps: ProjectMesh moves its vertices
// into the view, lights and projects each once and marks the faces that face the
// camera with the rows they may touch; DrawProjectedMesh then draws those faces
// into any band of rows. Drawn straight the two follow each other; a recorded
// frame projects its meshes on the drawing threads and draws them in its bands.
// A face that crosses the near or far plane is clipped where it is drawn.
// A swaying mesh (MeshDraw::sway, from its material's "_ForceGlobal") bends as
// fur or a tail does: each vertex moves by the sway times the square of how far
// up the mesh it is, from 0 at its root (its lowest y) to 1 at its tip, so the
// root stays put and the tip moves the whole sway.
#include <cstddef>
#include <vector>

#include "engine/render/CameraView.h"

namespace engine {

struct Mesh;

// A light as a mesh's vertices see it.
struct MeshLight {
    Vector3 toLight;  // of length 1
    float intensity = 1;
};

// What the meshes seen by one camera share.
struct MeshView {
    CameraView view;
    std::vector<MeshLight> lights;
    float ambient = 0, diffuse = 0;  // the scene's lighting
};

// Where a texture lands on a mesh.
struct MeshMapping {
    Vector2 offset{0, 0}, scale{1, 1};  // the material's
    bool quadCorners = false;           // a quad's own corners, `corners`, v up, in the order of MeshRenderer::uv
    Vector2 corners[4];
    bool plain = true;                  // the shape's own coordinates, untouched
};

// One mesh to draw.
struct MeshDraw {
    // --- content ---
    const Mesh* mesh = nullptr;
    Affine world;   // the object's space to the world (its normals follow it)
    Affine toView;  // the object's space to the camera's
    MeshMapping mapping;
    RasterStyle style;
    Vector3 sway;   // in the camera's space: how far the tip moves (zero: it stands still)
    // --- state: the rows its faces touch, set by ProjectMesh ---
    int y0 = 0, y1 = 0;
};

// A triangle of a projected mesh: the rows it may touch (none when it faces away), and
// whether it crosses the near or far plane.
struct ProjectedFace {
    int y0 = 0, y1 = 0;
    bool clipped = false;
};

// How far a swaying mesh's tip moves for a force of length 1, in the mesh's own heights.
inline constexpr float kSwayReach = 0.5f;

// Where vertex `position` (object space) of `mesh` sways to, in the camera's space, from `p` there.
Vector3 Swayed(const Mesh& mesh, const MeshDraw& draw, Vector3 position, Vector3 p);

// Lights and projects `mesh`'s vertices into `vertices` (one per mesh vertex) and fills `faces`
// (one per triangle); `scratch` holds the vertices in the view meanwhile.
void ProjectMesh(MeshDraw& mesh, const MeshView& view, RasterVertex* vertices, ProjectedFace* faces,
                 std::vector<ViewVertex>& scratch);

// Draws the faces of a projected mesh that touch rows y0 <= y < y1, in the mesh's order.
void DrawProjectedMesh(FrameBuffer& target, const MeshDraw& mesh, const MeshView& view, const RasterVertex* vertices,
                       const ProjectedFace* faces, int y0, int y1);

}  // namespace engine
