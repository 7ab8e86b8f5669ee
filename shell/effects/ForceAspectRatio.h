#pragma once
// Keeps its camera at a fixed width-to-height ratio.
#include "engine/core/Object.h"

class ForceAspectRatio : public engine::Component {
    ENGINE_TYPE(ForceAspectRatio)
public:
    // content
    float horizontal = 16;
    float vertical = 9;

    void Update() override;
};
