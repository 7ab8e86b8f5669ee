#pragma once
// One camera's projection for the renderer: world to camera space (x right,
// y up, z ahead), culling, clipping at the near and far planes, and projection
// of polygons onto the camera's pixels.
#include "engine/render/Rasterizer.h"

namespace engine {

class Camera;
class Transform;

// A point-and-direction transform: out = m * (x, y, z) + t.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 t;
    Vector3 Point(Vector3 p) const { return Direction(p) + t; }
    Vector3 Direction(Vector3 d) const {
        return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
                m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
    }
    float Determinant() const;
    // The longest of the three axes (how much a sphere grows).
    float MaxScale() const;
    // Turns object-space normals into this transform's space (unnormalised).
    Affine NormalTransform() const;
    // `this` after `first`.
    Affine Then(const Affine& first) const;
    // The object's local space to world space.
    static Affine Of(const Transform& t);
};

// A corner in camera space with what the rasterizer interpolates.
struct ViewVertex {
    Vector3 p;
    float u = 0, v = 0, light = 1;
    Color color = Color::white();
};

class CameraView {
public:
    CameraView() = default;
    CameraView(const Camera& camera, PixelRect viewport);
    const Affine& worldToView() const { return _view; }
    // False when the sphere (camera space) lies wholly outside the view.
    bool MayBeSeen(Vector3 centre, float radius) const;
    // True when a face with this corner and cross product (camera space) faces the camera.
    bool FacesCamera(Vector3 corner, Vector3 cross) const;
    // How many pixels one world unit spans at `distance` ahead.
    float PixelsPerUnit(float distance) const;
    // Clips the convex polygon to the near and far planes, projects and draws it.
    void DrawPolygon(FrameBuffer& target, const ViewVertex* corners, int count, const RasterStyle& style) const;
    PixelRect viewport() const { return _viewport; }
    // True when the point lies nearer than the near plane or beyond the far one (it needs clipping).
    bool OutsideDepth(Vector3 p) const { return p.z < _near || p.z > _far; }
    // The point on the camera's pixels (with what the rasterizer interpolates); only for points within depth.
    RasterVertex Project(const ViewVertex& v) const;

private:
    Affine _view;
    PixelRect _viewport;
    bool _ortho = false;
    float _near = 0.1f, _far = 1000, _halfW = 1, _halfH = 1;  // view half-extents: slopes (perspective) or units (orthographic)
};

}  // namespace engine
