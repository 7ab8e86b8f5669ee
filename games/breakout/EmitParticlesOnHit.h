#pragma once
// Sparks where the ball touches a chain-resetting object (the paddle): the hit
// chain starts again from 5.
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace GameBreak {

class EmitParticlesOnHit : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(EmitParticlesOnHit)
public:
    // content
    int NumberOfParticles = 30;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace GameBreak
