#pragma once
// Destroys its object once its particle system has finished.
#include "engine/core/Object.h"

class AutoDestroyParticleSystem : public engine::Component {
    ENGINE_TYPE(AutoDestroyParticleSystem)
public:
    void Update() override;
};
