#pragma once
// Where the pointer lands on the board: the main camera's ray through it meets
// the horizontal plane at a height.
#include "engine/core/Math.h"

namespace GameBreak {

// The point of the plane y = `height` under the pointer; false when the ray meets it
// behind the camera or never (or there is no main camera).
bool TouchOnBoard(float height, engine::Vector3& hit);

}  // namespace GameBreak
