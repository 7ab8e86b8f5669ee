#pragma once
// A block with a coin inside: each hit earns a coin and lets a power-up fall
// from where the block stands.
#include <functional>

#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace GameBreak {

// Builds one object tree in the current scene and returns its root (a template).
using ObjectTemplate = std::function<engine::GameObject&()>;

class DropPowerUpOnHit : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(DropPowerUpOnHit)
public:
    // content
    ObjectTemplate effect_obj;  // made on each hit

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace GameBreak
