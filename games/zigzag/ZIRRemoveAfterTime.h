#pragma once
// Removes its object after a while of game time (short effects).
#include "engine/core/Object.h"

namespace Zigzag {

class ZIRRemoveAfterTime : public engine::Component {
    ENGINE_TYPE(ZIRRemoveAfterTime)
public:
    // content
    float removeAfter = 1;  // seconds left

    void Update() override;
};

}  // namespace Zigzag
