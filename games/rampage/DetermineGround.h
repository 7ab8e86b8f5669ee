#pragma once
// The monster's ground probe: its settings (grown with the monster's level) and
// what the last probe found.
#include "engine/core/Math.h"

namespace DestroySpace {

struct DetermineGround {
    // content
    int CollisionLayers = ~((1 << 2) | (1 << 4) | (1 << 8));  // what the probe lines hit
    float maxGroundedRadius = 0.2f;    // ring of the probe lines
    float maxGroundedHeight = 0.2f;    // lines start this far above the origin (along the monster's up)
    float maxGroundedDistance = 0.2f;  // and end this far below it
    // state
    bool currentlyCollision = true;    // the last probe found ground
    engine::Vector3 maxGroundedHeight2;       // up x maxGroundedHeight
    float maxGroundedRadius2 = 0;             // maxGroundedRadius - 0.0075
    engine::Vector3 maxGroundedDistanceDown;  // world down x maxGroundedDistance
};

}  // namespace DestroySpace
