/*
 * Finds the particle system once and holds it weakly, so if it is missing or destroyed Update does
 * nothing.
 */
#include "shell/effects/AutoHideParticleSystem.h"

#include "engine/render/ParticleSystem.h"

void AutoHideParticleSystem::Start() { _system = GetComponent<engine::ParticleSystem>(); }

void AutoHideParticleSystem::Update() {
    if (auto* ps = _system.get(); ps && !ps->IsAlive()) gameObject().SetActive(false);
}
