#pragma once
// The swing's tap target: while the character stands at the swing (its guide
// hand shows), a press whose ray meets anything on the layer "Ignore Raycast"
// (the swing's own tap box) sends the character to the swing.
#include "engine/core/Object.h"

namespace Park {

class SwingControl;

class TouchSwing : public engine::Component {
    ENGINE_TYPE(TouchSwing)
public:
    static constexpr float kRayLength = 100;

    // content
    SwingControl* SwingSet = nullptr;   // the swing

    void Update() override;
};

}  // namespace Park
