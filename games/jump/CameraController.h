#pragma once
// The jump game's camera: follows the character forward, catching up only
// when it trails by more than one hop, and stops following once the run ends.
#include "engine/core/Object.h"

namespace GameJump {

class GameJumpManager;

class CameraController : public engine::Component {
    ENGINE_TYPE(CameraController)
public:
    // content
    engine::Transform* parentPlayer = nullptr;  // the character
    GameJumpManager* manager = nullptr;
    float jumpDistance = 3;                     // one hop

    // state
    float originalDeltaZ = 0;                   // camera z minus character z at the start

    void Start() override;
    void LateUpdate() override;
    void Publish(engine::Fields& f) const override;

private:
    engine::Weak<engine::GameObject> _player;
};

}  // namespace GameJump
