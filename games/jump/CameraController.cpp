/*
 * Records the camera's z gap to the character once, then closes any excess over one hop a little
 * each frame.
 */
#include "games/jump/CameraController.h"

#include "engine/core/Time.h"
#include "games/jump/GameJumpManager.h"

using namespace engine;

namespace GameJump {

void CameraController::Start() {
    if (parentPlayer) _player = &parentPlayer->gameObject();
    if (GameObject* p = _player.get()) originalDeltaZ = transform().position().z - p->transform().position().z;
}

void CameraController::LateUpdate() {
    GameObject* p = _player.get();
    if (!p || (manager && manager->gameOver)) return;
    const float d = transform().position().z - p->transform().position().z;
    const float trail = originalDeltaZ - jumpDistance;
    // With a starting gap of -8 and a hop of 3, trail is -11: at d = -12 the camera moves 1 *
    // smoothDeltaTime, slowing as it nears.
    if (d < trail) transform().Translate({0, 0, (trail - d) * Time::smoothDeltaTime()}, true);
}

void CameraController::Publish(Fields& f) const { f.Add("originalDeltaZ", originalDeltaZ); }

}  // namespace GameJump
