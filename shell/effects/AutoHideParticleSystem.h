#pragma once
// Hides its object once its particle system has finished.
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

class AutoHideParticleSystem : public engine::Component {
    ENGINE_TYPE(AutoHideParticleSystem)
public:
    void Start() override;
    void Update() override;

private:
    engine::Weak<engine::ParticleSystem> _system;  // found when the scene starts
};
