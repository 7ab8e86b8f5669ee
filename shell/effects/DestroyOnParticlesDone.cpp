/*
 * Initialize gathers weak references to the particle systems below the object, and Update polls
 * them until none is alive or holds particles, then hands the object to the pool.
 */
#include "shell/effects/DestroyOnParticlesDone.h"

#include "engine/render/ParticleSystem.h"
#include "engine/core/Pool.h"

void DestroyOnParticlesDone::Initialize() {
    _systems.clear();
    for (auto* ps : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->loop = false;
        _systems.emplace_back(ps);
    }
    _initialized = true;
}

void DestroyOnParticlesDone::Update() {
    if (!_initialized) return;
    for (auto& w : _systems)
        if (auto* ps = w.get(); ps && (ps->IsAlive() || ps->particleCount() > 0)) return;
    if (auto* pool = engine::PoolManager::Get("EffectPool")) pool->Despawn(&gameObject());
}
