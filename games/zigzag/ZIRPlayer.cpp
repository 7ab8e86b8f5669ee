/*
 * Drives the car by its own transform. SetTurn stores a target heading; Update blends the current
 * heading towards it, steps forward and leans the car by the turn still to go. Heading and lean
 * are kept as private angles that Pose writes to the transform. Awake has to run before Update,
 * since it fills the transform pointer and reads the starting angles.
 */
#include "games/zigzag/ZIRPlayer.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using namespace engine;

namespace Zigzag {

ZIRPlayer::ZIRPlayer() {
    Bind("SetTurn", &ZIRPlayer::SetTurn);
    Bind("SetRestartposition", &ZIRPlayer::SetRestartposition);
    Bind("Die", &ZIRPlayer::Die);
    Bind("Victory", &ZIRPlayer::Victory);
}

void ZIRPlayer::Awake() {
    thisTransform = &transform();
    gameController = GameObject::FindWithTag("GameController");
    if (!soundSourceTag.empty()) soundSource = GameObject::FindWithTag(soundSourceTag);
    // The heading and lean are kept here as plain angles, so that a turn never
    // goes the long way round through an angle read back as 359.99.
    const Vector3 e = thisTransform->localEulerAngles();
    _heading = Mathf::DeltaAngle(0, e.y);
    _roll = Mathf::DeltaAngle(0, e.z);
    turnDirection = _heading;
}

void ZIRPlayer::Update() {
    if (Time::timeScale() <= 0 || isVictorious) return;
    const float dt = Time::deltaTime();
    // Clamped so that a long frame cannot swing past the target: at 12 per second a 0.05 s frame
    // gives 0.6, and a 0.1 s frame gives 1.
    const float t = Mathf::Clamp01(turnSpeed * dt);
    // A blend alone would only creep up on the target, so the last 5 degrees are taken at once:
    // from 0 to 90 at 0.6 the frames give 54, 75.6, 84.24, 87.7 and then 90.
    if (std::fabs(Mathf::DeltaAngle(_heading, turnDirection)) > 5)
        _heading = _heading + (turnDirection - _heading) * t;
    else
        _heading = turnDirection;
    // The new heading is posed before the move, so this frame's step already follows it.
    Pose();
    thisTransform->Translate(Vector3::forward() * (speed * dt));
    // Half of the turn still to go: with 36 degrees left the lean aims at 18, and it returns to 0
    // once the heading is reached.
    const float lean = (turnDirection - _heading) * 0.5f;
    _roll = _roll + Mathf::DeltaAngle(_roll, lean) * t;
    Pose();
}

void ZIRPlayer::Pose() { thisTransform->localRotation = Quaternion::Euler(0, _heading, _roll); }

void ZIRPlayer::SetTurn(float direction) {
    turnDirection = direction;
    if (soundSource && !soundTurn.empty())
        if (auto* player = soundSource->GetComponent<AudioSource>())
            player->PlayOneShot(soundTurn[size_t(Random::Range(0, int(soundTurn.size())))]);
}

void ZIRPlayer::SetRestartposition(float direction) {
    turnDirection = direction;
    // A new heading of 0 steps back on x and one of 90 on z, in each case the axis the new heading
    // does not run along.
    if (direction < 45)
        thisTransform->localPosition.x -= 1;
    else
        thisTransform->localPosition.z -= 1;
}

void ZIRPlayer::Die() {
    // Without a tagged controller the car still leaves its effect and hides.
    if (gameController) gameController->SendMessage("GameOver", 2.f);
    if (!deathEffect.empty()) Templates::Instantiate(deathEffect, transform().position(), transform().rotation());
    gameObject().SetActive(false);
}

void ZIRPlayer::Victory() {
    isVictorious = true;
    if (auto* anim = GetComponent<Animation>(); anim && !animationVictory.empty()) anim->Play(animationVictory);
}

void ZIRPlayer::Publish(Fields& f) const {
    f.Add("speed", speed);
    f.Add("turnDirection", turnDirection);
    f.Add("heading", _heading);
    f.Add("isVictorious", isVictorious);
}

}  // namespace Zigzag
