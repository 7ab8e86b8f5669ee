#pragma once
// Inside the engine: a collider's shape in world units, as the queries and the
// body world use it. Boxes turn with their object; spheres and capsules stay round.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;

struct WorldShape {
    enum Kind { Box, Sphere, Capsule } kind = Box;
    Vector3 center;          // world centre
    Quaternion rotation;     // world rotation (boxes and capsules)
    Vector3 half;            // box half sizes along its own axes
    float radius = 0;        // sphere and capsule
    float halfSegment = 0;   // capsule: half the length of its core segment
    int direction = 1;       // capsule: its object's axis (0 x, 1 y, 2 z)
    Vector3 axis{0, 1, 0};   // capsule: that axis in the world
};

WorldShape Describe(const Collider& c);

// What a collider's world shape is worked out from: its own sizes and the local places of its
// transform and of each parent. Same() is true while none of them changed and the parents are
// the same, so that whatever was worked out from the shape when the mark was taken still holds
// (values are compared as numbers: a NaN never reads as the same). With `placeFree`, that
// transform's own position and rotation are not compared (its scale and its parents still are):
// for a body's parts, whose place within the body does not depend on where the body is.
class ShapeMark {
public:
    bool Same(const Collider& c, const Transform* placeFree = nullptr) const;
    void Take(const Collider& c);

private:
    static constexpr int kLevels = 4;  // a deeper chain is never the same
    struct Level {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    Level _levels[kLevels];
    float _sizes[8];
    int _depth = 0;  // 0: nothing kept
};
// Every enabled collider on an active object, in the order they were switched on.
const std::vector<Collider*>& LiveColliders();

}  // namespace engine
