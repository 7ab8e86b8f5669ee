#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Fonts.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
// Something drawn after the solid shapes: by order, then the farther first.
struct SeeThrough {
    int order = 0;
    float distance = 0;
    std::function<void()> draw;
};

class ViewDrawer {
public:
    ViewDrawer(const Camera& camera, FrameBuffer& target, PixelRect viewport)
        : _camera(camera), _target(target), _view(camera, viewport) {
        // Light components, once the scene has any, stand in for the default light.
        const Lighting& light = SceneLighting();
        auto lights = GameObject::FindObjectsOfType<Light>(true);
        if (lights.empty()) _lights.push_back({-light.direction.normalized(), 1});
        for (const Light* l : lights)
            if (l->isActiveAndEnabled()) _lights.push_back({-l->transform().forward(), l->intensity});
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
        std::stable_sort(_later.begin(), _later.end(), [](const SeeThrough& a, const SeeThrough& b) {
            return a.order != b.order ? a.order < b.order : a.distance > b.distance;
        });
        for (const SeeThrough& s : _later) s.draw();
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

    void Mesh(const MeshRenderer& mr) {
        if (!mr.visible) return;
        const engine::Mesh& mesh = PrimitiveMesh(mr.shape);
        Affine toView = _view.worldToView().Then(Affine::Of(mr.transform()));
        Vector3 centre = toView.t;
        if (!_view.MayBeSeen(centre, mesh.radius * toView.MaxScale())) return;
        Color color = mr.effectiveColor();
        std::shared_ptr<const Image> texture;
        if (mr.material && mr.material->texture && mr.material->texture->image &&
            mr.material->texture->image->Valid())
            texture = mr.material->texture->image;
        bool seeThrough = color.a < 0.999f;
        auto draw = [this, &mesh, toView, color, texture, seeThrough, &mr] {
            DrawMesh(mesh, toView, Affine::Of(mr.transform()).NormalTransform(), Style(color, texture.get(), seeThrough),
                     TextureMapping(mr, mesh));
        };
        if (seeThrough)
            _later.push_back({0, centre.magnitude(), draw});
        else
            draw();
    }

    // Where a renderer's texture lands on its shape: the material's offset and scale, and a
    // quad's own corners.
    struct Mapping {
        Vector2 offset{0, 0}, scale{1, 1};
        const std::vector<Vector2>* corners = nullptr;  // v up, in the order of MeshRenderer::uv
        bool plain = true;                               // the shape's own coordinates, untouched
    };
    static Mapping TextureMapping(const MeshRenderer& mr, const engine::Mesh& mesh) {
        Mapping m;
        if (mr.material) {
            m.offset = mr.material->mainTextureOffset;
            m.scale = mr.material->mainTextureScale;
        }
        if (mr.shape == PrimitiveType::Quad && mr.uv.size() == 4 && mesh.vertices.size() == 4) m.corners = &mr.uv;
        m.plain = !m.corners && m.offset == Vector2{0, 0} && m.scale == Vector2{1, 1};
        return m;
    }

    void DrawMesh(const engine::Mesh& mesh, const Affine& toView, const Affine& normals, const RasterStyle& style,
                  const Mapping& mapping) {
        const Lighting& light = SceneLighting();
        // The quad's corners run lower left, lower right, upper right, upper left.
        static constexpr int kQuadCorner[4] = {0, 1, 3, 2};
        _scratch.resize(mesh.vertices.size());
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const MeshVertex& v = mesh.vertices[i];
            ViewVertex& o = _scratch[i];
            o.p = toView.Point(v.position);
            if (mapping.plain) {
                o.u = v.u;
                o.v = v.v;
            } else {
                // Texture coordinates with v up, moved and scaled, then back to v from the top.
                Vector2 uv = mapping.corners ? (*mapping.corners)[std::size_t(kQuadCorner[i])] : Vector2{v.u, 1 - v.v};
                o.u = uv.x * mapping.scale.x + mapping.offset.x;
                o.v = 1 - (uv.y * mapping.scale.y + mapping.offset.y);
            }
            Vector3 n = normals.Direction(v.normal).normalized();
            float lit = 0;
            for (const LightRay& l : _lights) lit += l.intensity * std::max(0.f, Vector3::Dot(n, l.toLight));
            o.light = std::min(1.f, light.ambient + light.diffuse * lit);
        }
        bool mirrored = toView.Determinant() < 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            ViewVertex tri[3] = {_scratch[std::size_t(mesh.indices[i])], _scratch[std::size_t(mesh.indices[i + 1])],
                                 _scratch[std::size_t(mesh.indices[i + 2])]};
            Vector3 cross = Vector3::Cross(tri[1].p - tri[0].p, tri[2].p - tri[0].p);
            if (mirrored) cross = -cross;
            if (!_view.FacesCamera(tri[0].p, cross)) continue;
            _view.DrawPolygon(_target, tri, 3, style);
        }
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
        _later.push_back({order, centre.magnitude(), [this, q0 = q[0], q1 = q[1], q2 = q[2], q3 = q[3], color, picture] {
                              ViewVertex corners[4] = {q0, q1, q2, q3};
                              RasterStyle s = Style(color, picture.get(), true);
                              s.clampTexture = true;
                              _view.DrawPolygon(_target, corners, 4, s);
                          }});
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
        std::vector<Vector3> pts = l.WorldPositions();
        if (l.loop) pts.push_back(pts.front());
        std::vector<float> along(pts.size(), 0);
        for (std::size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vector3::Distance(pts[i - 1], pts[i]);
        float total = std::max(along.back(), 1e-6f);
        std::vector<ViewVertex> ribbon;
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
            ribbon.insert(ribbon.end(), {corner(a - side * wa, ta), corner(b - side * wb, tb), corner(b + side * wb, tb),
                                         corner(a + side * wa, ta)});
        }
        _later.push_back({l.sortingOrder, mid.magnitude(), [this, ribbon = std::move(ribbon)] {
                              RasterStyle s = Style(Color::white(), nullptr, true);
                              s.vertexColors = true;
                              for (std::size_t i = 0; i + 3 < ribbon.size(); i += 4)
                                  _view.DrawPolygon(_target, &ribbon[i], 4, s);
                          }});
    }

    void Particles(const ParticleSystem& ps) {
        if (ps.particleCount() == 0) return;
        Vector3 origin = _view.worldToView().Point(ps.transform().position());
        _later.push_back({0, origin.magnitude(), [this, &ps] { DrawParticles(ps); }});
    }

    // Each particle as a small round sprite facing the camera, the farther first; it fades out near its end.
    void DrawParticles(const ParticleSystem& ps) {
        struct Dot {
            float distance;
            Vector3 centre;
            float radius;
            Color color;
        };
        std::vector<Dot> dots;
        for (const auto& p : ps.particles()) {
            Vector3 c = _view.worldToView().Point(p.position);
            float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
            Color color = p.color;
            color.a *= std::clamp((1 - life) / 0.3f, 0.f, 1.f);
            dots.push_back({c.magnitude(), c, p.size / 2, color});
        }
        std::stable_sort(dots.begin(), dots.end(), [](const Dot& a, const Dot& b) { return a.distance > b.distance; });
        auto disc = FindSprite(kCircleSprite);
        const float du[4] = {-1, 1, 1, -1}, dv[4] = {-1, -1, 1, 1};
        for (const Dot& d : dots) {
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
    std::vector<SeeThrough> _later;
    std::vector<ViewVertex> _scratch;
    struct LightRay {
        Vector3 toLight;  // of length 1
        float intensity;
    };
    std::vector<LightRay> _lights;
};
}  // namespace

void DrawCameraView(const Camera& camera, FrameBuffer& target, PixelRect viewport, bool clearColor) {
    viewport = viewport.Intersect(target.bounds());
    if (viewport.empty()) return;
    const RenderSettings& settings = SceneRenderSettings();
    if (clearColor) target.Fill(viewport, settings.sky && camera.drawSky ? settings.skyColor : camera.backgroundColor);
    target.ClearDepth(viewport);
    ViewDrawer(camera, target, viewport).Run();
}

}  // namespace engine
