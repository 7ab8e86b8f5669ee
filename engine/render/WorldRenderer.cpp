#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawRecording.h"
#include "engine/render/Fonts.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ProjectedMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
// Something drawn after the solid shapes: by order, then the farther first.
struct SeeThrough {
    enum class Kind { Mesh, Flat, Ribbon, Particles };
    Kind kind = Kind::Flat;
    int order = 0;
    float distance = 0;
    Color color;
    std::shared_ptr<const Image> picture;  // a mesh's texture or a flat's picture (null: none)
    ViewVertex corners[4];                 // a flat's
    const engine::Mesh* mesh = nullptr;    // a mesh's shape,
    const MeshRenderer* renderer = nullptr;  // its renderer
    Affine world, toView;                    // and its place in the world and in the view
    std::size_t first = 0, count = 0;        // a ribbon's corners in the lists' `ribbons`
    const ParticleSystem* particles = nullptr;
};

// One particle drawn as a small round sprite.
struct Dot {
    float distance;
    Vector3 centre;
    float radius;
    Color color;
};

// The buffers of a view's drawing, kept from frame to frame so that a warm frame asks for no memory.
struct DrawLists {
    std::vector<SeeThrough> later;
    std::vector<std::size_t> laterOrder;  // `later` sorted for drawing
    std::vector<ViewVertex> scratch;      // a mesh's vertices in the view
    std::vector<RasterVertex> projected;  // and projected
    std::vector<ProjectedFace> faces;     // its faces
    std::vector<ViewVertex> ribbons;      // the lines' corners, four per segment
    std::vector<Vector3> points;          // a line's points in the world
    std::vector<float> along;             // and its length up to each
    std::vector<Dot> dots;
    std::vector<std::size_t> dotOrder;
    MeshView meshView;  // the camera and the lights the meshes are drawn with
    bool inUse = false;  // a view drawn while another is (a picture drawn for a scene) gets its own
};

class ViewDrawer {
public:
    ViewDrawer(const Camera& camera, FrameBuffer& target, PixelRect viewport, DrawLists& lists)
        : _camera(camera), _target(target), _view(camera, viewport), _lists(lists) {
        _lists.later.clear();
        _lists.ribbons.clear();
        MeshView& mv = _lists.meshView;
        mv.view = _view;
        mv.lights.clear();
        mv.ambient = SceneLighting().ambient;
        mv.diffuse = SceneLighting().diffuse;
        // Light components, once the scene has any (switched on or not), stand in for the default light.
        bool anyLight = false;
        for (const GameObject* g : AllObjects()) {
            if (!g->alive()) continue;
            for (const auto& c : g->components()) {
                const auto* l = dynamic_cast<const Light*>(c.get());
                if (!l || !l->alive()) continue;
                anyLight = true;
                if (l->isActiveAndEnabled()) mv.lights.push_back({-l->transform().forward(), l->intensity});
            }
        }
        if (!anyLight) mv.lights.push_back({-SceneLighting().direction.normalized(), 1});
    }

    void Run() {
        for (GameObject* g : AllObjects()) {
            if (!g->activeInHierarchy() || !InMask(*g)) continue;
            for (const auto& c : g->components()) {
                if (!c->alive() || !c->enabled()) continue;
                if (auto* m = dynamic_cast<const MeshRenderer*>(c.get()))
                    Mesh(*m);
                else if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get()))
                    Sprite(*s);
                else if (auto* l = dynamic_cast<const LineRenderer*>(c.get()))
                    Line(*l);
                else if (auto* t = dynamic_cast<const TextMesh*>(c.get()))
                    Text(*t);
                else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get()))
                    Particles(*p);
            }
        }
        // By order, then the farther first, then in the order met (a sort that needs no buffer).
        const std::vector<SeeThrough>& later = _lists.later;
        std::vector<std::size_t>& order = _lists.laterOrder;
        order.resize(later.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&later](std::size_t a, std::size_t b) {
            const SeeThrough &x = later[a], &y = later[b];
            if (x.order != y.order) return x.order < y.order;
            if (x.distance != y.distance) return x.distance > y.distance;
            return a < b;
        });
        for (std::size_t i : order) Draw(later[i]);
        _lists.later.clear();  // the pictures are not held past the frame
    }

private:
    bool InMask(const GameObject& g) const {
        return g.layer < 0 || g.layer > 31 || (_camera.cullingMask & (1 << g.layer)) != 0;
    }

    RasterStyle Style(Color color, const Image* texture, bool seeThrough) const {
        RasterStyle s;
        s.color = color;
        s.texture = texture;
        s.blend = seeThrough;
        s.depthWrite = !seeThrough;
        s.clip = _view.viewport();
        const RenderSettings& settings = SceneRenderSettings();
        if (settings.fog) s.fog = &settings;
        s.orthographic = _camera.orthographic;
        return s;
    }

    void Draw(const SeeThrough& s) {
        _target.Hold(s.picture);  // the list lets go of it before a recorded frame is drawn
        switch (s.kind) {
        case SeeThrough::Kind::Mesh:
            DrawMesh(*s.mesh, *s.renderer, s.world, s.toView, s.color, s.picture.get(), true);
            break;
        case SeeThrough::Kind::Flat: {
            RasterStyle style = Style(s.color, s.picture.get(), true);
            style.clampTexture = true;
            _view.DrawPolygon(_target, s.corners, 4, style);
            break;
        }
        case SeeThrough::Kind::Ribbon: {
            RasterStyle style = Style(Color::white(), nullptr, true);
            style.vertexColors = true;
            for (std::size_t i = s.first; i + 3 < s.first + s.count; i += 4)
                _view.DrawPolygon(_target, &_lists.ribbons[i], 4, style);
            break;
        }
        case SeeThrough::Kind::Particles:
            DrawParticles(*s.particles);
            break;
        }
    }

    void Mesh(const MeshRenderer& mr) {
        if (!mr.visible) return;
        const engine::Mesh& mesh = PrimitiveMesh(mr.shape);
        const Affine world = Affine::Of(mr.transform());
        const Affine toView = _view.worldToView().Then(world);
        Vector3 centre = toView.t;
        const Vector3 sway = Sway(mr, mesh, world);
        if (!_view.MayBeSeen(centre, mesh.radius * toView.MaxScale() + sway.magnitude())) return;
        Color color = mr.effectiveColor();
        const Image* texture = nullptr;
        if (mr.material && mr.material->texture && mr.material->texture->image &&
            mr.material->texture->image->Valid())
            texture = mr.material->texture->image.get();
        bool seeThrough = color.a < 0.999f;
        if (!seeThrough) {
            DrawMesh(mesh, mr, world, toView, color, texture, false);
            return;
        }
        SeeThrough& s = Later(SeeThrough::Kind::Mesh, 0, centre.magnitude());
        s.mesh = &mesh;
        s.renderer = &mr;
        s.world = world;
        s.toView = toView;
        s.color = color;
        if (texture) s.picture = mr.material->texture->image;
    }

    // A new entry of the see-through list, its fields as a fresh one has them.
    SeeThrough& Later(SeeThrough::Kind kind, int order, float distance) {
        SeeThrough& s = _lists.later.emplace_back();
        s.kind = kind;
        s.order = order;
        s.distance = distance;
        return s;
    }

    // How far a mesh whose material has the force "_ForceGlobal" (a world direction, at most 1 long)
    // moves its tip, in the camera's space: the force times kSwayReach of the mesh's height in the world.
    Vector3 Sway(const MeshRenderer& mr, const engine::Mesh& mesh, const Affine& world) const {
        static const std::string kForce = "_ForceGlobal";
        if (!mr.material || !mr.material->HasVector(kForce)) return {};
        const Vector4 f = mr.material->GetVector(kForce);
        const float height = world.Direction({0, mesh.top - mesh.bottom, 0}).magnitude();
        return _view.worldToView().Direction(Vector3{f.x, f.y, f.z} * (kSwayReach * height));
    }

    // Where a renderer's texture lands on its shape: the material's offset and scale, and a
    // quad's own corners.
    static MeshMapping TextureMapping(const MeshRenderer& mr, const engine::Mesh& mesh) {
        MeshMapping m;
        if (mr.material) {
            m.offset = mr.material->mainTextureOffset;
            m.scale = mr.material->mainTextureScale;
        }
        if (mr.shape == PrimitiveType::Quad && mr.uv.size() == 4 && mesh.vertices.size() == 4) {
            m.quadCorners = true;
            std::copy(mr.uv.begin(), mr.uv.end(), m.corners);
        }
        m.plain = !m.quadCorners && m.offset == Vector2{0, 0} && m.scale == Vector2{1, 1};
        return m;
    }

    // A mesh's vertices lit and projected, then its faces drawn; while the target records, the
    // mesh is kept whole and projected on the drawing threads.
    void DrawMesh(const engine::Mesh& mesh, const MeshRenderer& mr, const Affine& world, const Affine& toView,
                  Color color, const Image* texture, bool seeThrough) {
        MeshDraw draw;
        draw.mesh = &mesh;
        draw.world = world;
        draw.toView = toView;
        draw.mapping = TextureMapping(mr, mesh);
        draw.style = Style(color, texture, seeThrough);
        draw.sway = Sway(mr, mesh, world);
        if (DrawRecording* recording = _target.recording()) {
            if (!_recordedView) _recordedView = recording->AddView(_lists.meshView);
            recording->AddMesh(draw, *_recordedView);
            return;
        }
        _lists.projected.resize(mesh.vertices.size());
        _lists.faces.resize(mesh.indices.size() / 3);
        ProjectMesh(draw, _lists.meshView, _lists.projected.data(), _lists.faces.data(), _lists.scratch);
        DrawProjectedMesh(_target, draw, _lists.meshView, _lists.projected.data(), _lists.faces.data(), 0,
                          _target.height());
    }

    // A sprite's rectangle of its texture, sized by its pixels, its pivot on the object's origin.
    void PartOfTexture(const SpriteRenderer& s, const engine::Sprite& sprite) {
        if (!sprite.texture || !sprite.texture->image || !sprite.texture->image->Valid()) return;
        std::shared_ptr<const Image> image = sprite.texture->image;
        float tw = float(image->width), th = float(image->height);
        Vector2 size = sprite.size();
        float x0 = -sprite.pivot.x * size.x, y0 = -sprite.pivot.y * size.y;
        // Texture coordinates, v from the top of the picture.
        Rect uv{sprite.rect.x / tw, 1 - (sprite.rect.y + sprite.rect.height) / th, sprite.rect.width / tw,
                sprite.rect.height / th};
        Flat(s.transform(), x0, y0, x0 + size.x, y0 + size.y, s.flipX, s.flipY, s.sortingOrder, s.color, image, uv);
    }

    // A flat rectangle in an object's x-y plane from (x0, y0) to (x1, y1), the picture's top at y1;
    // `uv` is the part of the picture it shows (v from the top).
    void Flat(const Transform& t, float x0, float y0, float x1, float y1, bool flipX, bool flipY, int order,
              Color color, std::shared_ptr<const Image> picture, Rect uv = {0, 0, 1, 1}) {
        Affine toView = _view.worldToView().Then(Affine::Of(t));
        Vector3 centre = toView.Point({(x0 + x1) / 2, (y0 + y1) / 2, 0});
        float radius = Vector3{x1 - x0, y1 - y0, 0}.magnitude() / 2 * toView.MaxScale();
        if (!_view.MayBeSeen(centre, radius)) return;
        float left = uv.x, right = uv.x + uv.width, top = uv.y, bottom = uv.y + uv.height;
        float u0 = flipX ? right : left, u1 = flipX ? left : right, v0 = flipY ? top : bottom, v1 = flipY ? bottom : top;
        ViewVertex q[4];
        q[0].p = toView.Point({x0, y0, 0}), q[0].u = u0, q[0].v = v0;
        q[1].p = toView.Point({x1, y0, 0}), q[1].u = u1, q[1].v = v0;
        q[2].p = toView.Point({x1, y1, 0}), q[2].u = u1, q[2].v = v1;
        q[3].p = toView.Point({x0, y1, 0}), q[3].u = u0, q[3].v = v1;
        SeeThrough& s = Later(SeeThrough::Kind::Flat, order, centre.magnitude());
        std::copy(q, q + 4, s.corners);
        s.color = color;
        s.picture = std::move(picture);

    }

    void Sprite(const SpriteRenderer& s) {
        if (!s.visible) return;
        if (s.picture) {
            PartOfTexture(s, *s.picture);
            return;
        }
        std::shared_ptr<const Image> picture;
        if (s.texture && s.texture->image && s.texture->image->Valid())
            picture = s.texture->image;
        else
            picture = FindSprite(s.sprite);
        float w = s.size.x / 2, h = s.size.y / 2;
        Flat(s.transform(), -w, -h, w, h, s.flipX, s.flipY, s.sortingOrder, s.color, picture);
    }

    void Text(const TextMesh& t) {
        if (!t.visible || t.text.empty()) return;
        float line = t.lineHeight() * std::max(0.f, t.transform().lossyScale().y);
        Vector3 centre = _view.worldToView().Point(t.transform().position());
        // Letters drawn at about the size they show, in steps so that the cache keeps few sizes.
        int px = int(std::clamp(_view.PixelsPerUnit(centre.z) * line, 12.f, 160.f)) / 8 * 8;
        static constexpr Fonts::Align aligns[] = {Fonts::Align::Left, Fonts::Align::Center, Fonts::Align::Right};
        auto mask = Fonts::Render(t.text, px, t.bold, 0, aligns[int(t.alignment)]);
        if (!mask || mask->lineHeight <= 0) return;
        float unit = t.lineHeight() / float(mask->lineHeight);
        float w = float(mask->width) * unit, h = float(mask->height) * unit;
        int a = int(t.anchor);
        float fx = float(a % 3) / 2, fy = float(a / 3) / 2;  // 0 left / top, 1 right / bottom
        float x0 = -w * fx, y1 = h * fy;
        std::shared_ptr<const Image> picture(mask, &mask->picture());
        Flat(t.transform(), x0, y1 - h, x0 + w, y1, false, false, t.sortingOrder, t.color, picture);
    }

    void Line(const LineRenderer& l) {
        if (!l.visible || l.positionCount() < 2) return;
        std::vector<Vector3>& pts = _lists.points;
        pts.clear();
        for (const Vector3& p : l.positions) pts.push_back(l.useWorldSpace ? p : l.transform().TransformPoint(p));
        if (l.loop) pts.push_back(pts.front());
        std::vector<float>& along = _lists.along;
        along.assign(pts.size(), 0);
        for (std::size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(pts[i - 1], pts[i]);
        float total = std::max(along.back(), 1e-6f);
        std::vector<ViewVertex>& ribbon = _lists.ribbons;
        const std::size_t first = ribbon.size();
        Vector3 mid;
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            Vector3 a = _view.worldToView().Point(pts[i]), b = _view.worldToView().Point(pts[i + 1]);
            mid += (a + b) * (0.5f / float(pts.size() - 1));
            Vector3 look = _camera.orthographic ? Vector3{0, 0, 1} : (a + b) * 0.5f;
            Vector3 side = Vector3::Cross(b - a, look).normalized();
            float ta = along[i] / total, tb = along[i + 1] / total;
            float wa = (l.startWidth + (l.endWidth - l.startWidth) * ta) / 2;
            float wb = (l.startWidth + (l.endWidth - l.startWidth) * tb) / 2;
            auto corner = [&](Vector3 p, float t) {
                ViewVertex v;
                v.p = p;
                v.color = {l.startColor.r + (l.endColor.r - l.startColor.r) * t,
                           l.startColor.g + (l.endColor.g - l.startColor.g) * t,
                           l.startColor.b + (l.endColor.b - l.startColor.b) * t,
                           l.startColor.a + (l.endColor.a - l.startColor.a) * t};
                return v;
            };
            ribbon.push_back(corner(a - side * wa, ta));
            ribbon.push_back(corner(b - side * wb, tb));
            ribbon.push_back(corner(b + side * wb, tb));
            ribbon.push_back(corner(a + side * wa, ta));
        }
        SeeThrough& s = Later(SeeThrough::Kind::Ribbon, l.sortingOrder, mid.magnitude());
        s.first = first;
        s.count = ribbon.size() - first;
    }

    void Particles(const ParticleSystem& ps) {
        if (ps.particleCount() == 0) return;
        Vector3 origin = _view.worldToView().Point(ps.transform().position());
        Later(SeeThrough::Kind::Particles, 0, origin.magnitude()).particles = &ps;
    }

    // Each particle as a small round sprite facing the camera, the farther first; it fades out near its end.
    void DrawParticles(const ParticleSystem& ps) {
        std::vector<Dot>& dots = _lists.dots;
        dots.clear();
        for (const auto& p : ps.particles()) {
            Vector3 c = _view.worldToView().Point(p.position);
            float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
            Color color = p.color;
            color.a *= std::clamp((1 - life) / 0.3f, 0.f, 1.f);
            dots.push_back({c.magnitude(), c, p.size / 2, color});
        }
        std::vector<std::size_t>& order = _lists.dotOrder;
        order.resize(dots.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&dots](std::size_t a, std::size_t b) {
            return dots[a].distance != dots[b].distance ? dots[a].distance > dots[b].distance : a < b;
        });
        auto disc = FindSprite(kCircleSprite);
        _target.Hold(disc);
        const float du[4] = {-1, 1, 1, -1}, dv[4] = {-1, -1, 1, 1};
        for (std::size_t i : order) {
            const Dot& d = dots[i];
            ViewVertex q[4];
            for (int k = 0; k < 4; ++k) {
                q[k].p = d.centre + Vector3{du[k] * d.radius, dv[k] * d.radius, 0};
                q[k].u = (du[k] + 1) / 2;
                q[k].v = (1 - dv[k]) / 2;
            }
            RasterStyle s = Style(d.color, disc.get(), true);
            s.clampTexture = true;
            _view.DrawPolygon(_target, q, 4, s);
        }
    }

    const Camera& _camera;
    FrameBuffer& _target;
    CameraView _view;
    DrawLists& _lists;
    std::optional<std::size_t> _recordedView;  // the view's number in the target's recording, once kept
};
}  // namespace

void DrawCameraView(const Camera& camera, FrameBuffer& target, PixelRect viewport, bool clearColor) {
    viewport = viewport.Intersect(target.bounds());
    if (viewport.empty()) return;
    const RenderSettings& settings = SceneRenderSettings();
    if (clearColor) target.Fill(viewport, settings.sky && camera.drawSky ? settings.skyColor : camera.backgroundColor);
    target.ClearDepth(viewport);
    static DrawLists kept;
    if (kept.inUse) {
        DrawLists own;
        ViewDrawer(camera, target, viewport, own).Run();
        return;
    }
    kept.inUse = true;
    ViewDrawer(camera, target, viewport, kept).Run();
    kept.inUse = false;
}

}  // namespace engine
