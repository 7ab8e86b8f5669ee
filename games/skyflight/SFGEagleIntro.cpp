/*
 * Moves a bird forward at a speed scaled by frame time, then in LateUpdate puts the camera where
 * Update has just left the bird.
 */
#include "games/skyflight/SFGEagleIntro.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace engine;

namespace SkyFlightGame {

namespace {
constexpr float kFlapChance = 0.997f;  // a draw above this plays the wing beat
}  // namespace

void SFGEagleIntro::Update() {
    transform().Translate(Vector3::forward() * (moveSpeed * Time::deltaTime()), true);
    // Going back by the full distance, not to 0, keeps the overshoot: 503 becomes 3.
    if (transform().position().z > resetDistance) transform().Translate({0, 0, -resetDistance}, true);
    if (Random::value() > kFlapChance)
        if (auto* anim = GetComponent<Animation>()) anim->Play("Flap");
}

void SFGEagleIntro::LateUpdate() {
    if (cameraObject) cameraObject->SetPosition(transform().position());
}

void SFGEagleIntro::Publish(Fields& f) const { f.Add("z", transform().position().z); }

}  // namespace SkyFlightGame
