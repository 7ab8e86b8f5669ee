#include "games/rampage/WheelRotation.h"

#include <cmath>

using namespace engine;

namespace DestroySpace {

void WheelRotation::Update() {
    if (!target) return;
    float heading = std::fmod(target->eulerAngles().y, 360.f);
    if (heading < 0) heading += 360;
    transform().localRotation = Quaternion::Euler(0, 0, -heading);
}

}  // namespace DestroySpace
