#pragma once
// A power-up that brings one more ball into play, launched from where it was caught.
#include "games/breakout/DropPowerUpOnHit.h"
#include "games/breakout/PowerUpBase.h"

namespace GameBreak {

class ExtraBall : public PowerUpBase {
    ENGINE_TYPE(ExtraBall)
public:
    // content
    ObjectTemplate BallPrefab;  // the ball made on pickup

    void OnPickup() override;
};

}  // namespace GameBreak
