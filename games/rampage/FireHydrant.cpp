/*
 * Passes on hits until the hydrant has been knocked off its spot; the distance is tested on
 * collision events, not in Damage.
 */
#include "games/rampage/FireHydrant.h"

#include "engine/core/Time.h"
#include "shell/Loader.h"

using namespace engine;

namespace DestroySpace {

void FireHydrant::Awake() { startPosition = transform().position(); }

void FireHydrant::Damage(const ProjectileData& p) {
    if (fountainSpawned) return;
    if (!Debounce(p, 0.5f)) return;
    hydrantDamageTime = lastDamageTime;
    SoundAndReward();
}

void FireHydrant::CheckFountain() {
    if (fountainSpawned) return;
    if (Vector3::Distance(transform().position(), startPosition) < 1) return;
    fountainSpawned = true;
    // The fountain rises at the starting x and z, at a fixed height, wherever the hydrant lies
    // now.
    Loader::LoadEffect("Water", {startPosition.x, 0.193f, startPosition.z}, false);
}

void FireHydrant::Publish(Fields& f) const {
    Props::Publish(f);
    f.Add("fountainSpawned", fountainSpawned);
}

}  // namespace DestroySpace
