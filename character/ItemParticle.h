#pragma once
// Shows or hides an effect object when the character raises ParticleSet (1 shows, 0 hides).
#include "engine/core/Object.h"

class PlayerAniController;

class ItemParticle : public engine::Component {
    ENGINE_TYPE(ItemParticle)
public:
    // content
    engine::Weak<PlayerAniController> playerControl;  // the first in the scene when unset
    engine::Weak<engine::GameObject> ParticleSet;     // the effect

    void Start() override;
    void OnDestroy() override;

    // 1 shows the effect, 0 hides it, anything else is ignored.
    void SetParticleState(int state);
};
