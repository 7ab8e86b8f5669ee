/*
 * Builds a ball from BallPrefab at the power-up's position and launches it.
 */
#include "games/breakout/ExtraBall.h"

#include "games/breakout/Ball.h"

using namespace engine;

namespace GameBreak {

void ExtraBall::OnPickup() {
    if (!BallPrefab) return;
    const Vector3 at = transform().position();
    Ball* ball = nullptr;
    {
        BuildScope scope;
        GameObject& made = BallPrefab();
        made.transform().SetPosition(at);
        made.transform().SetRotation(Quaternion::identity());
        ball = made.GetComponent<Ball>();
    }
    // Launched after the scope has closed, so the ball's components have woken by then.
    if (ball) ball->Launch();
}

}  // namespace GameBreak
