/*
 * On each contact, emits a burst if the object has a ParticleSystem, and clears GameBreakManager's
 * static hit chain either way.
 */
#include "games/breakout/EmitParticlesOnHit.h"

#include "engine/render/ParticleSystem.h"
#include "games/breakout/GameBreakManager.h"

using namespace engine;

namespace GameBreak {

void EmitParticlesOnHit::OnCollisionEnter(const Collision&) {
    if (auto* particles = GetComponent<ParticleSystem>()) particles->Emit(NumberOfParticles);
    GameBreakManager::touch_count = 0;
    GameBreakManager::is_touched = false;
}

}  // namespace GameBreak
