#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/RayGeometry.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// The program's layer names; the built-in ones first.
std::array<std::string, LayerMask::kCount>& Names() {
    static std::array<std::string, LayerMask::kCount> names = [] {
        std::array<std::string, LayerMask::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

std::vector<Collider*>& Live() {
    static std::vector<Collider*> live;
    return live;
}
const bool registered = (Runtime::OnReset([] {
                             Live().clear();
                             Physics::queriesHitTriggers = true;
                         }),
                         true);

bool SeesTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

bool Eligible(const Collider& c, int layerMask, QueryTriggerInteraction q) {
    if (!c.alive() || !c.isActiveAndEnabled()) return false;
    int layer = c.gameObject().layer;
    if (layer < 0 || layer >= LayerMask::kCount || !(layerMask & (1 << layer))) return false;
    return !c.isTrigger || SeesTriggers(q);
}

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Fills the hit from a distance and a world normal; false beyond `maxDistance`.
bool Report(const Collider& c, const Ray& ray, float t, Vector3 normal, float maxDistance, RaycastHit& hit) {
    if (t > maxDistance) return false;
    hit.collider = const_cast<Collider*>(&c);
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = normal.normalized();
    return true;
}
}  // namespace

bool Physics::queriesHitTriggers = true;

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& n = Names();
    for (int i = 0; i < kCount; ++i)
        if (n[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return "";
    return Names()[size_t(layer)];
}

int LayerMask::Define(std::string_view name) {
    int existing = NameToLayer(name);
    if (existing >= 0 || name.empty()) return existing;
    auto& n = Names();
    for (int i = 8; i < kCount; ++i)
        if (n[size_t(i)].empty()) {
            n[size_t(i)] = std::string(name);
            return i;
        }
    Log::Warning("LayerMask: no free layer for '" + std::string(name) + "'");
    return -1;
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

const std::string& RaycastHit::name() const {
    static const std::string none;
    return collider ? collider->gameObject().name : none;
}

void Collider::OnEnable() {
    auto& live = Live();
    if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
}

void Collider::OnDisable() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void Collider::Publish(Fields& f) const {
    f.Add("layer", LayerMask::LayerToName(gameObject().layer));
    f.Add("isTrigger", isTrigger);
}

bool BoxCollider::Raycast(const Ray& given, RaycastHit& hit, float maxDistance) const {
    Ray ray{given.origin, given.direction.normalized()};
    // In the object's own space the box is axis-aligned; the ray's parameter stays world distance.
    const Transform& t = transform();
    Vector3 o = t.InverseTransformPoint(ray.origin);
    Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    Vector3 half = size * 0.5f;
    float dist;
    Vector3 n;
    if (!geometry::RayBox(o, d, center - half, center + half, dist, n)) return false;
    // Normals go back through the inverse transpose: rotation of n / scale.
    Vector3 s = t.lossyScale();
    auto safe = [](float v) { return std::fabs(v) < 1e-8f ? 1e-8f : v; };
    Vector3 world = t.rotation() * Vector3{n.x / safe(s.x), n.y / safe(s.y), n.z / safe(s.z)};
    return Report(*this, ray, dist, world, maxDistance, hit);
}

bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    float r = radius * std::max(std::fabs(s.x), MaxAbs(s.y, s.z));
    float dist;
    Vector3 n;
    if (!geometry::RaySphere(ray.origin, ray.direction.normalized(), t.TransformPoint(center), r, dist, n))
        return false;
    return Report(*this, ray, dist, n, maxDistance, hit);
}

bool CapsuleCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    int axis = std::clamp(direction, 0, 2);
    Vector3 local = axis == 0 ? Vector3{1, 0, 0} : axis == 1 ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
    float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
    float across = axis == 0 ? MaxAbs(s.y, s.z) : axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
    float r = radius * across;
    float h = std::max(height * std::fabs(along), 2 * r);
    Vector3 c = t.TransformPoint(center);
    Vector3 dir = (t.rotation() * local).normalized();
    float half = h * 0.5f - r;
    float dist;
    Vector3 n;
    if (!geometry::RayCapsule(ray.origin, ray.direction.normalized(), c - dir * half, c + dir * half, r, dist, n))
        return false;
    return Report(*this, ray, dist, n, maxDistance, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    bool any = false;
    RaycastHit h;
    for (Collider* c : Live()) {
        if (!Eligible(*c, layerMask, triggers)) continue;
        if (c->Raycast(ray, h, maxDistance) && (!any || h.distance < hit.distance)) {
            hit = h;
            any = true;
        }
    }
    return any;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(Ray{origin, direction.normalized()}, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    RaycastHit h;
    for (Collider* c : Live())
        if (Eligible(*c, layerMask, triggers) && c->Raycast(ray, h, maxDistance)) hits.push_back(h);
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
