/*
 * On each contact, adds one coin through GameBreakManager's instance, then builds effect_obj's
 * tree where the block stands, with no rotation.
 */
#include "games/breakout/DropPowerUpOnHit.h"

#include "games/breakout/GameBreakManager.h"

using namespace engine;

namespace GameBreak {

void DropPowerUpOnHit::OnCollisionEnter(const Collision&) {
    if (GameBreakManager* game = GameBreakManager::instance.get()) game->SetCoin(1);
    // Without a template the hit still earns its coin.
    if (!effect_obj) return;
    const Vector3 at = transform().position();
    BuildScope scope;  // its components wake in place, content set
    GameObject& effect = effect_obj();
    effect.transform().SetPosition(at);
    effect.transform().SetRotation(Quaternion::identity());
}

}  // namespace GameBreak
