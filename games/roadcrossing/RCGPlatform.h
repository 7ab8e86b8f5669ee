#pragma once
// Marks an object as ground the character may stand on; it does nothing itself.
#include "engine/core/Object.h"

namespace RoadCrossing {

class RCGPlatform : public engine::Component {
    ENGINE_TYPE(RCGPlatform)
};

}  // namespace RoadCrossing
