#pragma once
// Gives its object back to "EffectPool" once every particle system on it and
// its children has finished (looping is turned off at set-up, so loops end too).
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
}

class DestroyOnParticlesDone : public engine::Component {
    ENGINE_TYPE(DestroyOnParticlesDone)
public:
    // Collects the particle systems (inactive ones too) and turns their looping off.
    void Initialize();
    void Update() override;

private:
    std::vector<engine::Weak<engine::ParticleSystem>> _systems;
    bool _initialized = false;
};
