/*
 * Drives a jump by hand in Update: up until TopHeight, down until LandHeight, then a timed End.
 * IsFalling picks the direction and _landed stops the movement. Subclasses add their effects
 * through OnLand and OnEnd.
 */
#include "character/stories/MoveFoxJump.h"

#include "engine/core/Time.h"

namespace {
constexpr float kReferenceFps = 60;   // the rates are given per frame at this rate
constexpr float kEndAfterLanding = 1;
}  // namespace

MoveFoxJump::MoveFoxJump() { MovesCharacter = true; }

void MoveFoxJump::StoryStart() {
    IsFalling = false;
    _landed = false;
    SetCharacterBool("Fall", false);
    SetCharacterBool("Land", false);
}

void MoveFoxJump::Update() {
    engine::Transform* t = characterTransform();
    if (!IsMove || !t || _landed) return;
    // Turns the frame time into 60 Hz frames: at 30 fps deltaTime is 1/30, frames is 2, and a
    // MoveUp of 0.15 lifts the character by 0.3.
    float frames = engine::Time::deltaTime() * kReferenceFps;
    if (!IsFalling) {
        t->localPosition += MoveUp * frames;
        if (t->localPosition.y >= TopHeight) {
            IsFalling = true;
            SetCharacterBool("Fall", true);
        }
        return;
    }
    t->localPosition += MoveDown * frames;
    if (t->localPosition.y > LandHeight) return;
    // From here Update returns early, so OnLand and the End timer are not started again on the
    // next frame.
    _landed = true;
    SetCharacterBool("Land", true);
    OnLand();
    After(kEndAfterLanding, [this] { End(); });
}

void MoveFoxJump::End() {
    Finish();
    SetCharacterBool("Fall", false);
    SetCharacterBool("Land", false);
    if (PlayerAniController* c = character()) c->ResetPlayerIdlePos();
    OnEnd();
}

// A stop can come before the landing, so OnEnd must cope with no OnLand before it.
void MoveFoxJump::StoryStop(bool) {
    SetCharacterBool("Fall", false);
    SetCharacterBool("Land", false);
    OnEnd();
}

void MoveFoxJump::Publish(engine::Fields& f) const {
    StoryMember::Publish(f);
    f.Add("IsFalling", IsFalling);
}
