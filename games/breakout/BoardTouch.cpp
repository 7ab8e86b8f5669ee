/*
 * Casts the main camera's ray through the pointer onto a level plane; `hit` is written only when
 * the result is true, so callers must check that first.
 */
#include "games/breakout/BoardTouch.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace GameBreak {

bool TouchOnBoard(float height, Vector3& hit) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    float enter = 0;
    if (!Plane({0, 1, 0}, {0, height, 0}).Raycast(ray, enter)) return false;
    hit = ray.GetPoint(enter);
    return true;
}

}  // namespace GameBreak
