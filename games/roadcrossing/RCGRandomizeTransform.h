#pragma once
// Turns, sizes and colours its object at random at the scene's start, so no
// two trees or rocks look alike.
#include <vector>

#include "engine/core/Object.h"

namespace RoadCrossing {

class RCGRandomizeTransform : public engine::Component {
    ENGINE_TYPE(RCGRandomizeTransform)
public:
    // content: ranges (x to y) of the local rotation angles and scales
    engine::Vector2 rotationRangeX{0, 360}, rotationRangeY{0, 360}, rotationRangeZ{0, 360};
    engine::Vector2 scaleRangeX{1, 1.3f}, scaleRangeY{1, 1.3f}, scaleRangeZ{1, 1.3f};
    bool uniformScale = true;  // every axis draws from the x range
    std::vector<engine::Color> colorList;

    void Start() override;
};

}  // namespace RoadCrossing
