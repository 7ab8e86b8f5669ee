#pragma once
// The bird of the sky flight's menu: flies on over the ground for ever, jumping
// back when it has gone far, flapping now and then, with its camera alongside.
#include "engine/core/Object.h"

namespace SkyFlightGame {

class SFGEagleIntro : public engine::Component {
    ENGINE_TYPE(SFGEagleIntro)
public:
    // content
    float moveSpeed = 10;                      // forward, units per second
    float resetDistance = 500;                 // how far it flies before it jumps back
    engine::Transform* cameraObject = nullptr; // takes the bird's position after every frame

    void Update() override;
    void LateUpdate() override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace SkyFlightGame
