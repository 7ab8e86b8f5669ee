#pragma once
// A small aim solver: turns a part (a head, a gun arm) so that one of its local
// axes points at a target, after the animation has posed it. The owner calls
// Solve() each frame after the animation (from its LateUpdate); a switched-off
// solver leaves the pose alone.
//
//   aim.bone = head;  aim.axis = {0, 0, 1};  aim.target = ball;  aim.weight = 1;
//   aim.Solve();
#include "engine/core/Object.h"

namespace engine {

class AimSolver : public Component {
    ENGINE_TYPE(AimSolver)
public:
    // content
    Weak<GameObject> bone;           // the part turned (the solver's own object when absent)
    Weak<GameObject> target;         // what it aims at
    Vector3 axis{0, 0, 1};           // the part's local axis that points at the target
    float weight = 1;                // 0: the pose as animated, 1: right on the target
    float maxAngle = 90;             // degrees the part may turn away from its pose

    // Turns the part towards the target (nothing when switched off or without a target).
    void Solve();
    // Degrees between the aimed axis and the direction to the target.
    float AngleToTarget() const;
};

}  // namespace engine
