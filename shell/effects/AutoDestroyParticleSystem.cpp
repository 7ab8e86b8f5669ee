/*
 * Looks the particle system up afresh each frame; an object without one is never destroyed here.
 */
#include "shell/effects/AutoDestroyParticleSystem.h"

#include "engine/render/ParticleSystem.h"

void AutoDestroyParticleSystem::Update() {
    auto* ps = GetComponent<engine::ParticleSystem>();
    if (ps && !ps->IsAlive()) engine::Destroy(&gameObject());
}
