/*
 * Starts the timed removal on each enable; with pools on but no "EffectPool" found, the object
 * simply stays.
 */
#include "shell/effects/Destroy.h"

#include "engine/core/Pool.h"

void Destroy::OnEnable() {
    if (IsUsePools) {
        if (auto* pool = engine::PoolManager::Get("EffectPool")) pool->Despawn(&gameObject(), time);
    } else {
        engine::Destroy(&gameObject(), time);
    }
}
