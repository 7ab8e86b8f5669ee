/*
 * Takes geometry from object space to the pixels of one camera. Affine::Of and the CameraView
 * constructor build the matrices, Then joins two of them, and DrawPolygon cuts a polygon at the
 * near and far planes before projecting it and drawing it as triangles. The cut must come first,
 * since Project divides by z in perspective. The half-extents set in the constructor serve
 * culling, pixel scale and projection alike.
 */
#include "engine/render/CameraView.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

float Affine::Determinant() const {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

float Affine::MaxScale() const {
    float best = 0;
    for (int c = 0; c < 3; ++c) best = std::max(best, Vector3{m[0][c], m[1][c], m[2][c]}.magnitude());
    return best;
}

Affine Affine::NormalTransform() const {
    // The cofactor matrix: the inverse transposed, up to a positive factor once the sign of the determinant is applied.
    Affine n;
    float s = Determinant() < 0 ? -1.f : 1.f;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Cyclic indices give each cofactor its sign without a separate factor. A scale of (2,
            // 1, 1) yields the diagonal (1, 2, 2), which is twice the inverse (0.5, 1, 1).
            int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            n.m[r][c] = s * (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]);
        }
    return n;
}

Affine Affine::Then(const Affine& first) const {
    Affine out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.m[r][c] = m[r][0] * first.m[0][c] + m[r][1] * first.m[1][c] + m[r][2] * first.m[2][c];
    out.t = Point(first.t);
    return out;
}

Affine Affine::Of(const Transform& t) {
    Affine a;
    a.t = t.TransformPoint({});
    // Subtracting the mapped origin leaves only the direction of each unit axis, which becomes a
    // column of the matrix.
    const Vector3 axes[3] = {t.TransformPoint({1, 0, 0}) - a.t, t.TransformPoint({0, 1, 0}) - a.t,
                             t.TransformPoint({0, 0, 1}) - a.t};
    for (int c = 0; c < 3; ++c) {
        a.m[0][c] = axes[c].x;
        a.m[1][c] = axes[c].y;
        a.m[2][c] = axes[c].z;
    }
    return a;
}

CameraView::CameraView(const Camera& camera, PixelRect viewport)
    : _viewport(viewport), _ortho(camera.orthographic) {
    const Transform& t = camera.transform();
    Quaternion inv = t.rotation().inverse();
    const Vector3 axes[3] = {inv * Vector3{1, 0, 0}, inv * Vector3{0, 1, 0}, inv * Vector3{0, 0, 1}};
    for (int c = 0; c < 3; ++c) {
        _view.m[0][c] = axes[c].x;
        _view.m[1][c] = axes[c].y;
        _view.m[2][c] = axes[c].z;
    }
    // Needs the finished matrix above; it makes the camera's own position map to the origin. The
    // camera's scale plays no part.
    _view.t = -_view.Direction(t.position());
    float vw = float(std::max(1, viewport.x1 - viewport.x0)), vh = float(std::max(1, viewport.y1 - viewport.y0));
    float aspect = camera.aspectOverride > 0 ? camera.aspectOverride : vw / vh;
    _halfH = _ortho ? camera.orthographicSize : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    _halfW = _halfH * aspect;
    // Perspective keeps the near plane above zero because Project divides by z; the far plane then
    // stays beyond it, so the depth range is never empty.
    _near = _ortho ? camera.nearClipPlane : std::max(1e-3f, camera.nearClipPlane);
    _far = std::max(_near + 1e-3f, camera.farClipPlane);
}

bool CameraView::MayBeSeen(Vector3 c, float r) const {
    if (c.z + r < _near || c.z - r > _far) return false;
    if (_ortho) return std::fabs(c.x) - r <= _halfW && std::fabs(c.y) - r <= _halfH;
    // Distance outside each side plane (their normals are not normalised: scale the radius).
    float kw = std::sqrt(1 + _halfW * _halfW), kh = std::sqrt(1 + _halfH * _halfH);
    // With a half-width slope of 1, a sphere at x 12, z 10 and radius 2 is 12 - 10 = 2 outside,
    // within 2 * 1.41, so it is kept.
    return std::fabs(c.x) - c.z * _halfW <= r * kw && std::fabs(c.y) - c.z * _halfH <= r * kh;
}

bool CameraView::FacesCamera(Vector3 corner, Vector3 cross) const {
    // In perspective the line of sight differs per corner, so the corner itself, seen from the
    // origin, is the direction tested. A face seen edge-on gives 0 and does not count as facing.
    return _ortho ? cross.z < 0 : Vector3::Dot(cross, corner) < 0;
}

float CameraView::PixelsPerUnit(float distance) const {
    float vh = float(_viewport.y1 - _viewport.y0);
    // With 600 rows and an orthographic half-height of 5, a unit spans 60 pixels at any distance.
    return _ortho ? vh / (2 * _halfH) : vh / (2 * _halfH * std::max(distance, _near));
}

RasterVertex CameraView::Project(const ViewVertex& v) const {
    RasterVertex r;
    float nx, ny;
    if (_ortho) {
        nx = v.p.x / _halfW;
        ny = v.p.y / _halfH;
        // Depth grows towards the camera in both modes: -z here, 1/z in perspective.
        r.depth = -v.p.z;
        r.q = 1;
    } else {
        float iz = 1.f / v.p.z;
        nx = v.p.x * iz / _halfW;
        ny = v.p.y * iz / _halfH;
        r.depth = iz;
        r.q = iz;
    }
    float vw = float(_viewport.x1 - _viewport.x0), vh = float(_viewport.y1 - _viewport.y0);
    r.x = float(_viewport.x0) + (nx + 1) * 0.5f * vw;
    // Rows count downwards while ny points up, so ny = 1 lands on the viewport's first row, y0.
    r.y = float(_viewport.y0) + (1 - ny) * 0.5f * vh;
    r.u = v.u;
    r.v = v.v;
    r.light = v.light;
    r.color = v.color;
    return r;
}

namespace {
ViewVertex Mix(const ViewVertex& a, const ViewVertex& b, float t) {
    ViewVertex o;
    o.p = a.p + (b.p - a.p) * t;
    o.u = a.u + (b.u - a.u) * t;
    o.v = a.v + (b.v - a.v) * t;
    o.light = a.light + (b.light - a.light) * t;
    o.color = {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
               a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t};
    return o;
}

// Keeps the part of the polygon where sign * (z - plane) >= 0.
int ClipZ(const ViewVertex* in, int n, ViewVertex* out, float plane, float sign) {
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const ViewVertex& a = in[i];
        const ViewVertex& b = in[(i + 1) % n];
        float da = sign * (a.p.z - plane), db = sign * (b.p.z - plane);
        if (da >= 0) out[k++] = a;
        // The edge crosses the plane, so da and db differ and the division is sound. For plane 0.3
        // and z from 0.1 to 0.7, t is -0.2 / -0.6 = 1/3, giving z 0.3.
        if ((da >= 0) != (db >= 0)) out[k++] = Mix(a, b, da / (da - db));
    }
    return k;
}
}  // namespace

void CameraView::DrawPolygon(FrameBuffer& target, const ViewVertex* corners, int count,
                             const RasterStyle& style) const {
    // Each of the two cuts adds at most one corner to a convex polygon, so six corners in can
    // become eight.
    constexpr int kMax = 8;
    if (count < 3 || count > kMax - 2) return;
    ViewVertex a[kMax], b[kMax];
    const ViewVertex* poly = corners;
    int n = count;
    bool needNear = false, needFar = false;
    for (int i = 0; i < count; ++i) {
        needNear |= corners[i].p.z < _near;
        needFar |= corners[i].p.z > _far;
    }
    if (needNear) {
        n = ClipZ(poly, n, a, _near, 1);
        poly = a;
    }
    if (needFar && n >= 3) {
        // Writes to a second buffer, since `poly` may already be `a` and ClipZ reads its input
        // while writing.
        n = ClipZ(poly, n, b, _far, -1);
        poly = b;
    }
    if (n < 3) return;
    RasterVertex r[kMax];
    for (int i = 0; i < n; ++i) r[i] = Project(poly[i]);
    RasterStyle s = style;
    s.clip = style.clip.Intersect(_viewport);
    // A fan around corner 0, which relies on the polygon being convex: five corners give three
    // triangles.
    for (int i = 1; i + 1 < n; ++i) DrawTriangle(target, r[0], r[i], r[i + 1], s);
}

}  // namespace engine
