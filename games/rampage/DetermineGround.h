#pragma once
// The monster's ground probe: its settings (grown with the monster's level) and
// what the last probe found.
#include <array>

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

    // The horizontal offsets of the 17 probe lines, in the order they are tested, for the
    // monster's forward `f` and right `r`: the centre, then rings at half, 0.75 and the
    // whole of `maxGroundedRadius2`.
    std::array<engine::Vector3, 17> Offsets(engine::Vector3 f, engine::Vector3 r) const {
        const float r2 = maxGroundedRadius2;
        const engine::Vector3 back = f * -1, left = r * -1;
        return {{
            {},
            f * (-r2 / 2), f * (r2 / 2), r * (-r2 / 2), r * (r2 / 2),
            (back + left) * (r2 / 2), (f + r) * (r2 / 2), (back + r) * (r2 / 2), (f + left) * (r2 / 2),
            f * -r2, f * r2, r * -r2, r * r2,
            (back + left) * (0.75f * r2), (f + r) * (0.75f * r2), (back + r) * (0.75f * r2), (f + left) * (0.75f * r2),
        }};
    }
};

}  // namespace DestroySpace
