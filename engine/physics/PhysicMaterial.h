#pragma once
// How a collider bounces and rubs. Two touching colliders combine their values
// by the higher-ranked of their two modes (Maximum over Multiply over Minimum
// over Average). A body takes the material of its first collider that has one.
//
//   auto bouncy = std::make_shared<engine::PhysicMaterial>();
//   bouncy->bounciness = 1; bouncy->dynamicFriction = bouncy->staticFriction = 0;
//   bouncy->bounceCombine = engine::PhysicMaterialCombine::Maximum;
//   ball.sharedMaterial = bouncy;
#include "engine/data/Resource.h"

namespace engine {

enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Also a resource, so content can load one by path ("PhysicMaterials/...").
class PhysicMaterial : public Resource {
public:
    float dynamicFriction = 0.6f;   // friction while sliding (the one the simulation uses)
    float staticFriction = 0.6f;    // friction at rest (kept for content; the sliding value is used)
    float bounciness = 0;           // 0: no bounce, 1: leaves as fast as it came
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // The value two touching colliders use.
    static float Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb);
};

}  // namespace engine
