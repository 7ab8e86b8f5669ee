#pragma once
// Colliders and physics queries. A collider is a solid shape on a scene object,
// placed and sized by the object's transform; its object's `layer` decides which
// queries see it. Layers have names in one table for the whole program:
//
//   int layer = engine::LayerMask::Define("PlayerAni");   // the same index every time
//   belly.layer = layer;
//   engine::RaycastHit hit;
//   if (engine::Physics::Raycast(camera.ScreenPointToRay(p), hit, 800, engine::LayerMask::GetMask("PlayerAni")))
//       Handle(hit.name());
//
// Only colliders that are enabled on active objects take part. Boxes follow
// their transform exactly (rotation and non-uniform scale of every parent);
// a sphere's radius grows with the largest axis of its object's scale, and a
// capsule's radius with the larger of its two cross axes and its height with its
// own axis, so both stay round. Flat (2D) colliders lie in their object's x-y
// plane and are thin boxes to everything else. A mesh is given a BoxCollider of
// its bounds. Ray casts are exact against these shapes; bodies, joints and
// contacts are in Rigidbody.h, Joint.h and Contacts.h.
//
// Layers 0 "Default", 2 "Ignore Raycast", 4 "Water", 5 "UI" and 8 "PlayerAni"
// are named from start-up; Define() names the others (9 to 31) on first use.
#include <initializer_list>
#include <memory>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The names of the 32 layers, and masks (one bit per layer) made from them.
class LayerMask {
public:
    static constexpr int kCount = 32;
    // The layer with this name; -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The name of a layer; "" when it has none.
    static std::string LayerToName(int layer);
    // The layer named `name`, naming the first free user layer (8 to 31) after it
    // when none has it yet; -1 (and a warning) when all are taken.
    static int Define(std::string_view name);
    // The layer named `name`, naming layer `index` (8 to 31) after it when none has it yet;
    // when that layer is taken or out of range, a warning and Define(name).
    static int DefineAt(std::string_view name, int index);
    // The bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
};

class Collider;
class Rigidbody;
class PhysicMaterial;

// What a ray hit: the collider, where and how far along the ray.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Transform* transform() const;
    // The name of the object the collider is on.
    const std::string& name() const;
};

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// A solid shape on an object. Derived shapes implement the ray test.
class Collider : public Component {
    ENGINE_TYPE(Collider)
public:
    // content
    bool isTrigger = false;  // reports entries instead of blocking; queries see it when asked to
    std::shared_ptr<PhysicMaterial> sharedMaterial;  // bounce and friction; none: the defaults

    // The nearest hit of `ray` on this collider within `maxDistance`.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
    // The point of the shape nearest to `point` (the point itself when inside).
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;
    // The shape's volume in world units (for Rigidbody::SetDensity).
    virtual float Volume() const = 0;
    // The body that moves this collider: the nearest enabled Rigidbody on its object or above.
    Rigidbody* attachedRigidbody() const;
    // Which of the shapes below this is (a BoxCollider2D is a box), read without a cast.
    enum class Shape : unsigned char { Box, Sphere, Capsule, Other };
    Shape shape() const { return _shape; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Publish(Fields& f) const override;

protected:
    Collider() = default;
    explicit Collider(Shape shape) : _shape(shape) {}

private:
    Shape _shape = Shape::Other;
};

// A box of `size` around `center`, in the object's local space.
class BoxCollider : public Collider {
    ENGINE_TYPE(BoxCollider)
public:
    BoxCollider() : Collider(Shape::Box) {}
    Vector3 center;
    Vector3 size{1, 1, 1};
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    float Volume() const override;
};

// A ball of `radius` around `center`, in the object's local space.
class SphereCollider : public Collider {
    ENGINE_TYPE(SphereCollider)
public:
    SphereCollider() : Collider(Shape::Sphere) {}
    Vector3 center;
    float radius = 0.5f;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    float Volume() const override;
};

// A capsule along a local axis: `height` end to end (at least 2 x radius).
class CapsuleCollider : public Collider {
    ENGINE_TYPE(CapsuleCollider)
public:
    CapsuleCollider() : Collider(Shape::Capsule) {}
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // 0: x, 1: y, 2: z
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    Vector3 ClosestPoint(Vector3 point) const override;
    float Volume() const override;
};

// A flat box of `size` around `offset` in the object's x-y plane (2D games).
class BoxCollider2D : public BoxCollider {
    ENGINE_TYPE(BoxCollider2D)
public:
    Vector2 offset;
    Vector2 size2D{1, 1};
    void Awake() override { Flatten(); }
    // Copies `offset` and `size2D` into the box (call after changing them).
    void Flatten();
};

// A flat disc of `radius` around `offset` in the object's x-y plane (2D games).
class CircleCollider2D : public SphereCollider {
    ENGINE_TYPE(CircleCollider2D)
public:
    Vector2 offset;
    void Awake() override { center = {offset.x, offset.y, 0}; }
};

class Physics {
public:
    // Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Whether queries that do not say otherwise see trigger colliders.
    static bool queriesHitTriggers;

    // The nearest collider on a layer of `layerMask` that the ray enters within `maxDistance`.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same from a point along a direction (of any length).
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every such collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider on the segment from `start` to `end`.
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first collider a ball of `radius` touches when swept along the ray; `hit.point`
    // is on that collider. Colliders the ball already overlaps at the start are skipped.
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                           int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders that touch or lie inside the ball at `center`.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first flat (2D) collider under a point of the x-y plane; nullptr when none.
    static Collider* OverlapPoint(Vector2 point, int layerMask = AllLayers);

    // Whether colliders on layers `a` and `b` pass through each other instead of touching (all
    // touch at the start of a run). A body counts on the layer of its first collider's object.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    // Acceleration of every body that uses gravity.
    static Vector3 gravity();
    static void SetGravity(Vector3 g);
};

}  // namespace engine
