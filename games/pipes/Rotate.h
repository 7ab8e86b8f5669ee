#pragma once
// A spinning decoration: while enabled it turns about `direction` by `speed`
// degrees per second (smoothed frame time).
#include "engine/core/Object.h"

namespace Pipes {

class Rotate : public engine::Component {
    ENGINE_TYPE(Rotate)
public:
    // content
    float speed = 10;                        // degrees per second
    bool Enabled = false;                    // spins only when set
    engine::Vector3 direction{0, 0, 1};      // the axis (and sense) of the turn

    void Update() override;
};

}  // namespace Pipes
