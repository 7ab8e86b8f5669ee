/*
 * Each update writes the target's yaw, negated, to the local z rotation.
 */
#include "games/rampage/WheelRotation.h"

#include <cmath>

using namespace engine;

namespace DestroySpace {

void WheelRotation::Update() {
    if (!target) return;
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below.
    float heading = std::fmod(target->eulerAngles().y, 360.f);
    if (heading < 0) heading += 360;
    transform().localRotation = Quaternion::Euler(0, 0, -heading);
}

void WheelRotation::Publish(Fields& f) const {
    f.Add("target", target ? target->gameObject().name : std::string("none"));
    f.Add("turn", transform().localEulerAngles().z);
}

}  // namespace DestroySpace
