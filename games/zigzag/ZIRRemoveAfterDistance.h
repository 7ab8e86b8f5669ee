#pragma once
// Removes its object once the camera has gone far enough on along x (road
// tiles and what stands on them, left behind).
#include "engine/core/Object.h"

namespace Zigzag {

class ZIRRemoveAfterDistance : public engine::Component {
    ENGINE_TYPE(ZIRRemoveAfterDistance)
public:
    // content
    float distance = 10;  // world units behind the camera's x

    void Update() override;
};

}  // namespace Zigzag
