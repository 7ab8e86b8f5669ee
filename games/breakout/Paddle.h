#pragma once
// The paddle: follows the finger along x while the screen is held, within
// ±freedom. The tap that launches the ball does not move it.
#include "engine/core/Object.h"

namespace GameBreak {

class Paddle : public engine::Component {
    ENGINE_TYPE(Paddle)
public:
    // content
    float freedom = 19.25f;  // largest |x|
    // state
    bool isFirstTap = true;  // the launching tap has not been let go yet

    void Update() override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace GameBreak
