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
// own axis, so both stay round. Rigid bodies are not part of this module yet.
#include <initializer_list>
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
    // The bits of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(Names... names) {
        return GetMask({std::string_view(names)...});
    }
};

class Collider;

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

    // The nearest hit of `ray` on this collider within `maxDistance`.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Publish(Fields& f) const override;
};

// A box of `size` around `center`, in the object's local space.
class BoxCollider : public Collider {
    ENGINE_TYPE(BoxCollider)
public:
    Vector3 center;
    Vector3 size{1, 1, 1};
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
};

// A ball of `radius` around `center`, in the object's local space.
class SphereCollider : public Collider {
    ENGINE_TYPE(SphereCollider)
public:
    Vector3 center;
    float radius = 0.5f;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
};

// A capsule along a local axis: `height` end to end (at least 2 x radius).
class CapsuleCollider : public Collider {
    ENGINE_TYPE(CapsuleCollider)
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // 0: x, 1: y, 2: z
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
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
};

}  // namespace engine
