/*
 * Each frame takes x from the touched point on the board, at the paddle's own height, and clamps
 * it: with freedom 19.25, a touch at 25 gives 19.25.
 */
#include "games/breakout/Paddle.h"

#include "engine/input/Input.h"
#include "games/breakout/BoardTouch.h"

using namespace engine;

namespace GameBreak {

void Paddle::Update() {
    Vector3 at = transform().position();
    Vector3 hit;
    if (Input::GetMouseButton(0) && !isFirstTap && TouchOnBoard(at.y, hit)) at.x = hit.x;
    at.x = Mathf::Clamp(at.x, -freedom, freedom);
    transform().SetPosition(at);
    // Cleared after the move, so the launching tap has no effect even in its last frame.
    if (Input::GetMouseButtonUp(0) && isFirstTap) isFirstTap = false;
}

void Paddle::Publish(Fields& f) const {
    f.Add("x", transform().position().x);
    f.Add("isFirstTap", isFirstTap);
}

}  // namespace GameBreak
