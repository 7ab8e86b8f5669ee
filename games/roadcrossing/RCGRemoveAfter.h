#pragma once
// Removes its object after a while of game time (effects).
#include "engine/core/Object.h"

namespace RoadCrossing {

class RCGRemoveAfter : public engine::Component {
    ENGINE_TYPE(RCGRemoveAfter)
public:
    float removeAfter = 1;  // seconds left

    void Update() override;
};

}  // namespace RoadCrossing
