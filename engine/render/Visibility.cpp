/*
 * Tells listeners when their object comes into or goes out of view. Listeners enter a shared list
 * on construction and leave it on destruction; at each frame's end the pass gathers the active
 * cameras, tests a ball around each renderer on a listener's object against them, and calls the
 * listener when the answer differs from its stored flag.
 */
#include "engine/render/Visibility.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
// Built on first use, so a listener constructed during static initialisation finds a ready list.
std::vector<VisibilityListener*>& Listeners() {
    static std::vector<VisibilityListener*> all;
    return all;
}

// A ball around what the renderer draws: its centre and radius.
bool Bounds(const Component& r, Vector3& center, float& radius) {
    const Transform& t = r.transform();
    Vector3 s = t.lossyScale();
    float big = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
    center = t.position();
    if (auto* m = dynamic_cast<const MeshRenderer*>(&r)) {
        if (!m->visible || !m->isActiveAndEnabled()) return false;
        float unit = m->shape == PrimitiveType::Plane ? 7.1f : m->shape == PrimitiveType::Capsule || m->shape == PrimitiveType::Cylinder ? 1.0f : 0.87f;
        radius = unit * big;
        return true;
    }
    if (auto* sp = dynamic_cast<const SpriteRenderer*>(&r)) {
        if (!sp->visible || !sp->isActiveAndEnabled()) return false;
        // Half the rectangle's diagonal: size 3 by 4 at scale 2 gives radius 5.
        radius = 0.5f * std::sqrt(sp->size.x * sp->size.x + sp->size.y * sp->size.y) * big;
        return true;
    }
    return false;
}

bool Sees(const Camera& cam, const GameObject& g, Vector3 center, float radius) {
    if (!(cam.cullingMask & (1 << (g.layer & 31)))) return false;
    Vector3 p = cam.WorldToScreenPoint(center);  // pixels, and depth in front
    // The ball passes if any part of it lies between the clip planes, even when its centre does
    // not.
    if (p.z + radius < cam.nearClipPlane || p.z - radius > cam.farClipPlane) return false;
    float w = float(cam.pixelWidth()), h = float(cam.pixelHeight());
    if (w <= 0 || h <= 0) return false;
    // Pixels per world unit: an orthographic size of 5 on 600 pixels gives 60. In perspective the
    // depth is held at the near plane or beyond, so a nearer centre cannot inflate or flip the
    // scale.
    float perUnit = cam.orthographic ? h / (2 * cam.orthographicSize)
                                     : h / (2 * std::max(p.z, cam.nearClipPlane) * std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad));
    float r = radius * perUnit;
    float x0 = cam.viewport.x * float(Screen::width()), y0 = cam.viewport.y * float(Screen::height());
    return p.x + r >= x0 && p.x - r <= x0 + w && p.y + r >= y0 && p.y - r <= y0 + h;
}
}  // namespace

// Stays outside the unnamed namespace because VisibilityListener names engine::VisibilityPass as
// its friend, which opens `_visible` to it.
struct VisibilityPass : System {
    // Kept from frame to frame, so that a pass allocates nothing once they have grown.
    std::vector<Camera*> cameras;
    std::vector<VisibilityListener*> now;

    void EndFrame() override {
        if (Listeners().empty()) return;
        cameras.clear();
        for (GameObject* g : AllObjects())
            if (g->alive() && g->activeInHierarchy())
                for (const auto& c : g->components())
                    if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && c->alive() && cam->isActiveAndEnabled()) cameras.push_back(cam);
        // A copy: a call may add or remove listeners.
        now.assign(Listeners().begin(), Listeners().end());
        for (VisibilityListener* l : now) {
            auto& all = Listeners();
            // An earlier call in this loop may have destroyed this listener, so its pointer is
            // looked for in the live list before anything is read through it.
            if (std::find(all.begin(), all.end(), l) == all.end()) continue;
            auto* comp = dynamic_cast<Component*>(l);
            if (!comp || !comp->alive()) continue;
            bool seen = false;
            for (const auto& c : comp->gameObject().components()) {
                Vector3 center;
                float radius;
                if (!c->alive() || !Bounds(*c, center, radius)) continue;
                for (Camera* cam : cameras)
                    if (Sees(*cam, comp->gameObject(), center, radius)) seen = true;
                if (seen) break;
            }
            if (seen == l->_visible) continue;
            // Stored before the call, so isVisible() already gives the new state inside the
            // handler.
            l->_visible = seen;
            // A component that is switched off gets no visible call, though its flag has changed;
            // the invisible call still reaches it.
            if (!comp->isActiveAndEnabled() && seen) continue;
            if (seen) l->OnBecameVisible();
            else l->OnBecameInvisible();
        }
    }
};

namespace {
VisibilityPass pass;
const bool registered = (Runtime::AddSystem(&pass), true);
}  // namespace

VisibilityListener::VisibilityListener() {
    (void)registered;
    Listeners().push_back(this);
}
// EndFrame relies on this removal to recognise listeners that are gone.
VisibilityListener::~VisibilityListener() {
    auto& all = Listeners();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

}  // namespace engine
