/*
 * Runs the roar as a chain of phases: Forward, Roar, Wait, Back, None. Update ends the two gliding
 * phases on arrival, while SetPhase starts timers that end Roar and Wait, so the whole length
 * depends on the distances. StoryStop goes straight to None from whichever phase is current.
 */
#include "character/stories/MoveItemTyran1.h"

#include "character/stories/StoryWalk.h"
#include "engine/core/Time.h"

namespace {
constexpr float kGlideRate = 4;
constexpr float kTurnForward = 5, kTurnBack = 2.5f;
constexpr float kArriveForward = 0.5f, kArriveBack = 0.2f;
constexpr float kBackHeading = 200;
}  // namespace

MoveItemTyran1::MoveItemTyran1() { MovesCharacter = true; }

void MoveItemTyran1::StoryStart() {
    SetCharacterBool("Action1_Roaring", false);
    SetCharacterBool("Action1_Back", true);
    if (ShakeCamera* s = CameraShake.get()) {
        // The length is set before shake() so that it is in place when the shake starts.
        s->setShakeTime = ShakeTime;
        s->shake();
    }
    SetPhase(Phase::Forward);
}

// Does the work of entering a phase. Forward and Back need none here, as Update moves the
// character. With the defaults, Back begins 5.5 seconds after the arrival at Target: 4 of roar and
// 1.5 of delay.
void MoveItemTyran1::SetPhase(Phase p) {
    _phase = p;
    switch (p) {
        case Phase::Roar:
            SetCharacterBool("Action1_Roaring", true);
            After(MaxRoraingTime, [this] { SetPhase(Phase::Wait); });
            break;
        case Phase::Wait:
            SetCharacterBool("Action1_Roaring", false);
            // Cuts off a shake that outlasts the roar, for example when the glide to Target was
            // short.
            if (ShakeCamera* s = CameraShake.get()) s->StopShake();
            After(BackDelay, [this] { SetPhase(Phase::Back); });
            break;
        case Phase::None:
            SetCharacterBool("Action1_Back", false);
            break;
        default:
            break;
    }
}

void MoveItemTyran1::Update() {
    engine::Transform* t = characterTransform();
    if (!IsMove || !t) return;
    float dt = engine::Time::deltaTime();
    if (_phase == Phase::Forward) {
        // Turn and glide run side by side, but the glide alone decides when the phase ends, so the
        // turn may be unfinished. A missing Target counts as arrival and the roar happens on the
        // spot.
        StoryWalk::TurnTo(*t, StoryWalk::kCameraHeading, kTurnForward, dt);
        engine::GameObject* to = Target.get();
        if (!to || StoryWalk::Glide(*t, to->transform().position(), kGlideRate, dt, kArriveForward)) SetPhase(Phase::Roar);
    } else if (_phase == Phase::Back) {
        StoryWalk::TurnTo(*t, kBackHeading, kTurnBack, dt);
        engine::GameObject* to = IdlePos.get();
        if (!to || StoryWalk::Glide(*t, to->transform().position(), kGlideRate, dt, kArriveBack)) {
            Finish();
            SetPhase(Phase::None);
        }
    }
}

void MoveItemTyran1::StoryStop(bool) {
    SetCharacterBool("Action1_Roaring", false);
    if (ShakeCamera* s = CameraShake.get()) s->StopShake();
    // None also clears Action1_Back, which StoryStart set for the whole run.
    SetPhase(Phase::None);
}

void MoveItemTyran1::Publish(engine::Fields& f) const {
    StoryMember::Publish(f);
    f.Add("phase", int(_phase));
}
