#pragma once
// Turns its object every frame by (xRotation, yRotation, zRotation) x SpeedRotation degrees.
#include "engine/core/Object.h"

namespace Park {

class RotatingScript : public engine::Component {
    ENGINE_TYPE(RotatingScript)
public:
    // content
    float xRotation = 0, yRotation = 1, zRotation = 0;  // axis weights
    float SpeedRotation = 5;                            // degrees per frame

    void Update() override;
};

}  // namespace Park
