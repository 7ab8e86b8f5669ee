/*
 * Keeps the table of layer names and the list of enabled colliders, and answers ray, sweep and
 * overlap queries by walking that list. A collider joins the list in OnEnable, leaves it in
 * OnDisable, and tells PhysicsWorld both times. Ray queries filter by layer and trigger, then try
 * a cached ball around the shape, and run the exact test last. Describe turns a collider and its
 * transform into the world sizes that the sphere and capsule rays, the closest points and the
 * volumes share. Live() and Bounds() run in parallel: an index must mean the same collider in
 * both.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/RayGeometry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"

namespace engine {

namespace {
// The program's layer names; the built-in ones first.
std::array<std::string, LayerMask::kCount>& Names() {
    // Built on first use and left alone by the reset hook below, so an index handed out by Define
    // stays valid across resets. Slots 3, 6 and 7 stay unnamed, as Define starts at 8.
    static std::array<std::string, LayerMask::kCount> names = [] {
        std::array<std::string, LayerMask::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "PlayerAni";  // the character's layer, whichever scene a run starts in
        return n;
    }();
    return names;
}

std::vector<Collider*>& Live() {
    // The list owns nothing and keeps the order of enabling, which decides ties in Raycast and the
    // winner in OverlapPoint.
    static std::vector<Collider*> live;
    return live;
}

// A ball around a live collider's shape as the ray tests see it, kept beside Live() (the same
// places) with the mark it was worked out under: a ray that passes it by misses the collider.
struct Bound {
    ShapeMark mark;
    Vector3 center;
    float radius = 0;
};
std::vector<Bound>& Bounds() {
    static std::vector<Bound> bounds;
    return bounds;
}

// The comma expression registers the hook during static initialisation and then yields true. Both
// lists are cleared together, or their indices would no longer match.
const bool registered = (Runtime::OnReset([] {
                             Live().clear();
                             Bounds().clear();
                             Physics::queriesHitTriggers = true;
                         }),
                         true);

bool SeesTriggers(QueryTriggerInteraction q) {
    // An explicit Collide or Ignore overrides the global switch; it is read for UseGlobal alone.
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

bool Eligible(const Collider& c, int layerMask, QueryTriggerInteraction q) {
    if (!c.alive() || !c.isActiveAndEnabled()) return false;
    int layer = c.gameObject().layer;
    // The range test comes before the shift, because shifting by a negative count or by 32 is
    // undefined. Layer 8 needs bit 256 in the mask.
    if (layer < 0 || layer >= LayerMask::kCount || !(layerMask & (1 << layer))) return false;
    return !c.isTrigger || SeesTriggers(q);
}

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Fills the hit from a distance and a world normal; false beyond `maxDistance`.
bool Report(const Collider& c, const Ray& ray, float t, Vector3 normal, float maxDistance, RaycastHit& hit) {
    // A hit exactly at maxDistance counts; a rejected one leaves `hit` as it was.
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
    // Unnamed slots hold empty strings, so without this an empty name would match slot 3.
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
    // An empty name leaves here with -1 and no warning.
    if (existing >= 0 || name.empty()) return existing;
    auto& n = Names();
    // Slot 8 is named from the start, so the first new name gets 9; with 9 to 31 filled, the 24th
    // new name finds no room.
    for (int i = 8; i < kCount; ++i)
        if (n[size_t(i)].empty()) {
            n[size_t(i)] = std::string(name);
            return i;
        }
    Log::Warning("LayerMask: no free layer for '" + std::string(name) + "'");
    return -1;
}

int LayerMask::DefineAt(std::string_view name, int index) {
    int existing = NameToLayer(name);
    // A name that has a layer keeps it, whatever index is asked for: "PlayerAni" at 12 returns 8
    // without a warning.
    if (existing >= 0 || name.empty()) return existing;
    auto& n = Names();
    if (index >= 8 && index < kCount && n[size_t(index)].empty()) {
        n[size_t(index)] = std::string(name);
        return index;
    }
    Log::Warning("LayerMask: layer " + std::to_string(index) + " is not free for '" + std::string(name) + "'");
    return Define(name);
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // "Default" and "UI" are layers 0 and 5, so their mask is 1 + 32 = 33.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

const std::string& RaycastHit::name() const {
    // Static, so that the returned reference stays valid when there is no collider.
    static const std::string none;
    return collider ? collider->gameObject().name : none;
}

Rigidbody* Collider::attachedRigidbody() const {
    // A disabled body is passed over and the walk goes on, so the collider then belongs to an
    // enabled body higher up, or to none.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* b = dynamic_cast<Rigidbody*>(c.get()); b && b->isActiveAndEnabled()) return b;
    return nullptr;
}

void Collider::OnEnable() {
    auto& live = Live();
    // A second entry would make queries report the collider twice. The two lists must grow in the
    // same step.
    if (std::find(live.begin(), live.end(), this) == live.end()) {
        live.push_back(this);
        Bounds().emplace_back();
    }
    PhysicsWorld::Get().ColliderAdded(this);
}

void Collider::OnDisable() {
    auto& live = Live();
    auto& bounds = Bounds();
    // Runs backwards, so that an erase does not shift entries still to be looked at. The same
    // index leaves both lists, which keeps each Bound beside its collider.
    for (size_t i = live.size(); i-- > 0;)
        if (live[i] == this) {
            live.erase(live.begin() + std::ptrdiff_t(i));
            bounds.erase(bounds.begin() + std::ptrdiff_t(i));
        }
    PhysicsWorld::Get().ColliderRemoved(this);
}

void Collider::OnDestroy() { PhysicsWorld::Get().ColliderRemoved(this); }

// This is the list itself, not a copy: enabling or disabling a collider while walking it
// invalidates the iterators.
const std::vector<Collider*>& LiveColliders() { return Live(); }

void Collider::Publish(Fields& f) const {
    f.Add("layer", LayerMask::LayerToName(gameObject().layer));
    f.Add("isTrigger", isTrigger);
}

bool BoxCollider::Raycast(const Ray& given, RaycastHit& hit, float maxDistance) const {
    Ray ray{given.origin, given.direction.normalized()};
    // In the object's own space the box is axis-aligned; the ray's parameter stays world distance.
    const Transform& t = transform();
    Vector3 o = t.InverseTransformPoint(ray.origin);
    // `d` must not be normalised. With x scale 2, a world ray along x from -5 gives o.x = -2.5 and
    // d.x = 0.5; it meets the unit box's face at -0.5 after 2 / 0.5 = 4, the true world distance.
    Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
    Vector3 half = size * 0.5f;
    float dist;
    Vector3 n;
    if (!geometry::RayBox(o, d, center - half, center + half, dist, n)) return false;
    // Normals go back through the inverse transpose: rotation of n / scale.
    Vector3 s = t.lossyScale();
    // Keeps an axis scaled to nothing from dividing by zero; Report brings the very long result
    // back to unit length.
    auto safe = [](float v) { return std::fabs(v) < 1e-8f ? 1e-8f : v; };
    Vector3 world = t.rotation() * Vector3{n.x / safe(s.x), n.y / safe(s.y), n.z / safe(s.z)};
    return Report(*this, ray, dist, world, maxDistance, hit);
}

// Works from the present transform on each call and caches nothing. Scales are taken as absolute
// values, so a mirrored object gets no negative extents. A shape of kind Other gets nothing but
// its rotation.
WorldShape Describe(const Collider& c) {
    const Transform& t = c.transform();
    Vector3 s = t.lossyScale();
    WorldShape w;
    w.rotation = t.rotation();
    if (c.shape() == Collider::Shape::Box) {
        auto* box = static_cast<const BoxCollider*>(&c);
        w.kind = WorldShape::Box;
        w.center = t.TransformPoint(box->center);
        w.half = {std::fabs(box->size.x * s.x) * 0.5f, std::fabs(box->size.y * s.y) * 0.5f, std::fabs(box->size.z * s.z) * 0.5f};
    } else if (c.shape() == Collider::Shape::Sphere) {
        auto* sphere = static_cast<const SphereCollider*>(&c);
        w.kind = WorldShape::Sphere;
        w.center = t.TransformPoint(sphere->center);
        // Radius 0.5 under scale (1, 2, 3) becomes 1.5.
        w.radius = sphere->radius * std::max(std::fabs(s.x), MaxAbs(s.y, s.z));
    } else if (c.shape() == Collider::Shape::Capsule) {
        auto* capsule = static_cast<const CapsuleCollider*>(&c);
        w.kind = WorldShape::Capsule;
        int axis = std::clamp(capsule->direction, 0, 2);
        Vector3 local = axis == 0 ? Vector3{1, 0, 0} : axis == 1 ? Vector3{0, 1, 0} : Vector3{0, 0, 1};
        float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
        float across = axis == 0 ? MaxAbs(s.y, s.z) : axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
        w.radius = capsule->radius * across;
        // The floor of two radii keeps halfSegment from going negative. Radius 0.5 and height 2
        // give halfSegment 0.5; with the cross axes scaled by 3 the radius is 1.5, h is raised
        // from 2 to 3, and halfSegment 0 leaves a ball.
        float h = std::max(capsule->height * std::fabs(along), 2 * w.radius);
        w.center = t.TransformPoint(capsule->center);
        w.direction = axis;
        w.axis = (w.rotation * local).normalized();
        w.halfSegment = h * 0.5f - w.radius;
    }
    return w;
}

namespace {
// The sizes a collider's shape is made from, as numbers; false for a shape of no known kind.
bool Sizes(const Collider& c, float (&out)[8]) {
    // Slots a shape does not use are zeroed, so that Same can compare all eight for each kind.
    std::fill(std::begin(out), std::end(out), 0.f);
    auto put = [&out](Vector3 v, int at) { out[at] = v.x, out[at + 1] = v.y, out[at + 2] = v.z; };
    switch (c.shape()) {
        case Collider::Shape::Box: {
            auto& box = static_cast<const BoxCollider&>(c);
            put(box.center, 0);
            put(box.size, 3);
            return true;
        }
        case Collider::Shape::Sphere: {
            auto& sphere = static_cast<const SphereCollider&>(c);
            put(sphere.center, 0);
            out[3] = sphere.radius;
            return true;
        }
        case Collider::Shape::Capsule: {
            auto& capsule = static_cast<const CapsuleCollider&>(c);
            put(capsule.center, 0);
            out[3] = capsule.radius;
            out[4] = capsule.height;
            out[5] = float(capsule.direction);
            return true;
        }
        case Collider::Shape::Other: break;
    }
    return false;
}
}  // namespace

// Compares the sizes and the local transforms of the whole parent chain with the stored copies,
// exactly and without tolerance. For `placeFree`, position and rotation may differ, but its scale
// still counts.
bool ShapeMark::Same(const Collider& c, const Transform* placeFree) const {
    if (_depth == 0) return false;
    float sizes[8];
    if (!Sizes(c, sizes)) return false;
    for (int i = 0; i < 8; ++i)
        if (!(sizes[i] == _sizes[i])) return false;
    int i = 0;
    for (const Transform* t = &c.transform(); t; t = t->parent(), ++i) {
        // The chain is longer than when the mark was taken; this also stops the read past the
        // stored levels.
        if (i == _depth) return false;
        const Level& l = _levels[i];
        if (t != l.transform || !(t->localScale == l.scale)) return false;
        if (t != placeFree && (!(t->localPosition == l.position) || !(t->localRotation == l.rotation))) return false;
    }
    // A chain that has become shorter fails here.
    return i == _depth;
}

void ShapeMark::Take(const Collider& c) {
    // Depth 0 means no mark. It stays 0 when the shape has no known kind or the chain is deeper
    // than kLevels, so Same then answers false and MayHit measures again for each ray.
    _depth = 0;
    if (!Sizes(c, _sizes)) return;
    int depth = 0;
    for (const Transform* t = &c.transform(); t; t = t->parent(), ++depth) {
        if (depth == kLevels) return;
        _levels[depth] = {t, t->localPosition, t->localRotation, t->localScale};
    }
    _depth = depth;
}

bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    WorldShape w = Describe(*this);
    float dist;
    Vector3 n;
    if (!geometry::RaySphere(ray.origin, ray.direction.normalized(), w.center, w.radius, dist, n)) return false;
    return Report(*this, ray, dist, n, maxDistance, hit);
}

bool CapsuleCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    WorldShape w = Describe(*this);
    // The centres of the two round ends; the surface lies one radius around the segment between
    // them.
    Vector3 a = w.center - w.axis * w.halfSegment, b = w.center + w.axis * w.halfSegment;
    float dist;
    Vector3 n;
    if (!geometry::RayCapsule(ray.origin, ray.direction.normalized(), a, b, w.radius, dist, n)) return false;
    return Report(*this, ray, dist, n, maxDistance, hit);
}

Vector3 BoxCollider::ClosestPoint(Vector3 p) const {
    WorldShape w = Describe(*this);
    Vector3 l = w.rotation.inverse() * (p - w.center);
    // In the box's own axes the nearest point is a clamp per axis: with half sizes of 1, (3, 0.5,
    // 0) becomes (1, 0.5, 0). A point inside is not moved.
    l = {std::clamp(l.x, -w.half.x, w.half.x), std::clamp(l.y, -w.half.y, w.half.y), std::clamp(l.z, -w.half.z, w.half.z)};
    return w.center + w.rotation * l;
}

Vector3 SphereCollider::ClosestPoint(Vector3 p) const {
    WorldShape w = Describe(*this);
    Vector3 d = p - w.center;
    float m = d.magnitude();
    // Returning an inside point unchanged also keeps a point at the centre, where m is 0, out of
    // the division.
    return m <= w.radius ? p : w.center + d * (w.radius / m);
}

Vector3 CapsuleCollider::ClosestPoint(Vector3 p) const {
    WorldShape w = Describe(*this);
    Vector3 a = w.center - w.axis * w.halfSegment, b = w.center + w.axis * w.halfSegment;
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // When the capsule has shrunk to a ball, a and b coincide and f is set to 0 instead of
    // dividing by a length of 0.
    float f = len2 < 1e-12f ? 0 : std::clamp(Vector3::Dot(p - a, ab) / len2, 0.f, 1.f);
    Vector3 c = a + ab * f, d = p - c;
    float m = d.magnitude();
    return m <= w.radius ? p : c + d * (w.radius / m);
}

float BoxCollider::Volume() const {
    Vector3 h = Describe(*this).half;
    return 8 * h.x * h.y * h.z;
}

float SphereCollider::Volume() const {
    float r = Describe(*this).radius;
    return 4.f / 3.f * Mathf::PI * r * r * r;
}

float CapsuleCollider::Volume() const {
    WorldShape w = Describe(*this);
    // A cylinder of length 2 x halfSegment plus two half balls. Radius 0.5 and halfSegment 0.5
    // give about 1.31.
    return Mathf::PI * w.radius * w.radius * (2 * w.halfSegment + 4.f / 3.f * w.radius);
}

// Overwrites any center and size set directly, since the inherited box code reads those two and
// not offset or size2D.
void BoxCollider2D::Flatten() {
    center = {offset.x, offset.y, 0};
    size = {size2D.x, size2D.y, 1};  // one unit deep, so rays from a camera meet it
}

namespace {
// The ball around the collider's shape: a box's corners lie within its half diagonal times the
// largest scale of each level (turns keep lengths); spheres and capsules as their ray tests
// describe them. A scale near 0 (the box's ray test then divides by a stand-in) gives no ball.
void Measure(const Collider& c, Bound& b) {
    // The mark and the ball must come from the same state of the transforms, or Same would vouch
    // for an outdated ball.
    b.mark.Take(c);
    if (c.shape() == Collider::Shape::Box) {
        auto& box = static_cast<const BoxCollider&>(c);
        float stretch = 1;
        for (const Transform* t = &c.transform(); t; t = t->parent()) {
            Vector3 s = t->localScale;
            // Infinity makes the radius infinite, or NaN once it meets a factor of 0; MayHit rules
            // out neither.
            if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f || std::fabs(s.z) < 1e-6f) stretch = Physics::Infinity;
            // A bound that may be too large but not too small: scale (1, 3, 1) under a parent of
            // (2, 1, 1) gives 3 x 2 = 6, so a unit box gets a radius of 0.87 x 6, about 5.2.
            stretch *= std::max(std::fabs(s.x), MaxAbs(s.y, s.z));
        }
        b.center = c.transform().TransformPoint(box.center);
        b.radius = (box.size * 0.5f).magnitude() * stretch;
    } else if (c.shape() == Collider::Shape::Other) {
        b.center = {};
        // An unknown shape is not ruled out by its ball, so its own ray test decides.
        b.radius = Physics::Infinity;
    } else {
        WorldShape w = Describe(c);
        b.center = w.center;
        // The far tip of a capsule is halfSegment plus one radius from its centre.
        b.radius = w.radius + (w.kind == WorldShape::Capsule ? w.halfSegment : 0);
    }
}

// False when the ray surely misses the collider within `maxDistance`: it passes its ball by,
// with room to spare for rounding. A NaN anywhere never rules a collider out.
bool MayHit(size_t live, const Ray& ray, Vector3 direction, float maxDistance) {
    const Collider& c = *Live()[live];
    Bound& b = Bounds()[live];
    // The ball is renewed lazily, on the first ray after a size, a transform or a parent has
    // changed.
    if (!b.mark.Same(c)) Measure(c, b);
    Vector3 to = b.center - ray.origin;
    // Picks the point within the ray's reach that is nearest the ball's centre: the origin for a
    // ball behind it, the end point for one too far ahead.
    float along = std::min(std::max(Vector3::Dot(to, direction), 0.f), std::max(maxDistance, 0.f));
    Vector3 off = to - direction * along;
    float room = b.radius + 1e-3f + 1e-4f * (b.radius + b.center.magnitude() + to.magnitude());
    // A centre 10 ahead and 3 aside with radius 2 has off = 3 against a room just over 2, so the
    // collider is skipped. Comparing squares saves the root.
    return !(off.sqrMagnitude() > room * room);
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    bool any = false;
    RaycastHit h;
    const auto& live = Live();
    Vector3 direction = ray.direction.normalized();
    for (size_t i = 0; i < live.size(); ++i) {
        Collider* c = live[i];
        if (!Eligible(*c, layerMask, triggers) || !MayHit(i, ray, direction, maxDistance)) continue;
        // `h` takes each candidate, so a farther one cannot overwrite `hit`, and `hit` stays
        // untouched when nothing is met. At equal distances the collider enabled first wins.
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
    const auto& live = Live();
    Vector3 direction = ray.direction.normalized();
    for (size_t i = 0; i < live.size(); ++i)
        if (Eligible(*live[i], layerMask, triggers) && MayHit(i, ray, direction, maxDistance) &&
            live[i]->Raycast(ray, h, maxDistance))
            hits.push_back(h);
    // Hits at equal distances come in no fixed order, as std::sort is not stable.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask, QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    float length = d.magnitude();
    // A segment this short has no usable direction, so it reports no hit even inside a collider.
    if (length < 1e-6f) return false;
    return Raycast(Ray{start, d / length}, hit, length, layerMask, triggers);
}

bool Physics::SphereCast(const Ray& given, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    Ray ray{given.origin, given.direction.normalized()};
    // The touch tolerance grows with the ball: 0.0001 up to radius 1, 0.001 at radius 10.
    float eps = 1e-4f * std::max(1.f, radius);
    bool any = false;
    for (Collider* c : Live()) {
        if (!Eligible(*c, layerMask, triggers)) continue;
        // Steps forward by the gap to the shape: never past the first touch, as the shapes are convex.
        float t = 0;
        Vector3 q = c->ClosestPoint(ray.origin);
        // The gap is how far the ball can move without touching. With radius 0.5 and a wall 5
        // ahead it is 4.5; one step closes it, and the hit distance is 4.5.
        float gap = Vector3::Distance(ray.origin, q) - radius;
        if (gap <= 0) continue;  // overlapping at the start
        // A grazing approach shrinks the gap slowly, so the steps are capped; a gap still above
        // eps after 64 counts as a miss.
        for (int i = 0; i < 64 && gap > eps; ++i) {
            t += gap;
            if (t > maxDistance || (any && t >= hit.distance)) break;
            q = c->ClosestPoint(ray.GetPoint(t));
            gap = Vector3::Distance(ray.GetPoint(t), q) - radius;
        }
        // The loop can end by touch, by range, by a nearer hit or by the cap, so each reason is
        // tested again here.
        if (gap > eps || t > maxDistance || (any && t >= hit.distance)) continue;
        hit.collider = c;
        // This is how far the ball's centre has travelled, not the distance to `hit.point`.
        hit.distance = t;
        hit.point = q;
        hit.normal = (ray.GetPoint(t) - q).normalized();
        any = true;
    }
    return any;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> found;
    // ClosestPoint returns an inside point itself, so a centre within the shape measures 0. A
    // shape that just touches the ball counts.
    for (Collider* c : Live())
        if (Eligible(*c, layerMask, triggers) && (c->ClosestPoint(center) - center).sqrMagnitude() <= radius * radius)
            found.push_back(c);
    return found;
}

Collider* Physics::OverlapPoint(Vector2 point, int layerMask) {
    for (Collider* c : Live()) {
        // Triggers are found here whatever queriesHitTriggers says.
        if (!Eligible(*c, layerMask, QueryTriggerInteraction::Collide)) continue;
        if (!dynamic_cast<BoxCollider2D*>(c) && !dynamic_cast<CircleCollider2D*>(c)) continue;
        // The depth does not count: the point is taken at the collider's own depth.
        Vector3 at{point.x, point.y, Describe(*c).center.z};
        Vector3 q = c->ClosestPoint(at);
        // A point over the shape comes back unchanged except for rounding, hence the small
        // tolerance. With overlapping colliders the one enabled first wins, not the one in front.
        if (std::fabs(q.x - at.x) < 1e-5f && std::fabs(q.y - at.y) < 1e-5f) return c;
    }
    return nullptr;
}

// Layer pairs and gravity are held by PhysicsWorld. The queries above do not consult the ignored
// pairs; they go by their layer mask.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().IgnoreLayers(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().IgnoresLayers(a, b); }
Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(Vector3 g) { PhysicsWorld::Get().SetGravity(g); }

}  // namespace engine
