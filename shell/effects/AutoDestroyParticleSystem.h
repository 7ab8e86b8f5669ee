#pragma once
// Destroys its object once its particle system has finished.
#include "engine/Object.h"

class AutoDestroyParticleSystem : public engine::Component {
    ENGINE_TYPE(AutoDestroyParticleSystem)
public:
    void Update() override;
};
