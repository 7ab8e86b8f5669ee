/*
 * With the default weights and speed, each Update adds 5 degrees about y.
 */
#include "games/park/RotatingScript.h"

namespace Park {

void RotatingScript::Update() {
    transform().Rotate({xRotation * SpeedRotation, yRotation * SpeedRotation, zRotation * SpeedRotation});
}

}  // namespace Park
