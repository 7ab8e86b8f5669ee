#pragma once
// Makes each copy of a decoration look a little different: a turn, a size and
// a colour drawn when the scene starts.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Zigzag {

class ZIRRandomizeTransform : public engine::Component {
    ENGINE_TYPE(ZIRRandomizeTransform)
public:
    // content: ranges from x to y
    engine::Vector2 rotationRangeX{0, 360};  // degrees
    engine::Vector2 rotationRangeY{0, 360};
    engine::Vector2 rotationRangeZ{0, 360};
    engine::Vector2 scaleRangeX{1, 1.3f};
    engine::Vector2 scaleRangeY{1, 1.3f};
    engine::Vector2 scaleRangeZ{1, 1.3f};
    bool uniformScale = true;                // every axis draws from the x range
    std::vector<engine::Color> colorList;    // one is given to every renderer below

    void Start() override;
};

}  // namespace Zigzag
