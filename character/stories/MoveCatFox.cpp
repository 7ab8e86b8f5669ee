/*
 * Moves the character out, back and round to the camera in phases kept in _walking. Timers set in
 * StoryStart choose when Away and Back begin, and Update does the moving for the current phase.
 * Back passes to Turn and Turn to None by arrival, while Away lasts until another phase replaces
 * it. The MoveTime timer calls End whichever phase has been reached; StoryStop clears the same
 * state without Finish or the prompt.
 */
#include "character/stories/MoveCatFox.h"

#include "character/stories/StoryWalk.h"
#include "engine/core/Time.h"
#include "shell/UIShowMore.h"

namespace {
constexpr float kArriveAway = 0.1f;
constexpr float kArriveBack = 0.2f;
constexpr float kTurnRate = 2;   // fraction of the turn to the camera per second
constexpr const char* kWalkBool = "Action2_Move";
}  // namespace

MoveCatFox::MoveCatFox() { MovesCharacter = true; }

void MoveCatFox::StoryStart() {
    Show(Item, true);
    After(FoxMoveTime, [this] {
        SetCharacterBool(kWalkBool, true);
        SetWalking(Walking::Away);
    });
    After(FoxBackTime, [this] { SetWalking(Walking::Back); });
    After(MoveTime, [this] { End(); });
}

// Away expects the caller to have set the walk animation. Update enters Turn by writing _walking
// directly, so the animation stays on until None.
void MoveCatFox::SetWalking(Walking w) {
    _walking = w;
    if (w == Walking::Back) SetCharacterBool(kWalkBool, true);
    if (w == Walking::None) SetCharacterBool(kWalkBool, false);
}

void MoveCatFox::Update() {
    engine::Transform* t = characterTransform();
    if (!IsMove || !t || _walking == Walking::None) return;
    float dt = engine::Time::deltaTime();
    switch (_walking) {
        case Walking::Away:
            if (engine::GameObject* to = FoxMovePos.get())
                StoryWalk::Walk(*t, to->transform().position(), moveSpeed, rotateSpeed, dt, kArriveAway);
            break;
        case Walking::Back:
            // A missing FoxIdlePos counts as arrival, so the story still goes on to the turn
            // instead of staying in Back.
            if (engine::GameObject* to = FoxIdlePos.get();
                !to || StoryWalk::Walk(*t, to->transform().position(), moveSpeed, rotateSpeed, dt, kArriveBack))
                _walking = Walking::Turn;
            break;
        case Walking::Turn:
            if (StoryWalk::TurnTo(*t, StoryWalk::kCameraHeading, kTurnRate, dt)) SetWalking(Walking::None);
            break;
        case Walking::None:
            break;
    }
}

void MoveCatFox::End() {
    Finish();
    SetWalking(Walking::None);
    Show(Item, false);
    if (!ShowsPrompt) return;
    if (UIShowMore* more = UIShowMore::Instance.get()) more->ShowMore();
}

void MoveCatFox::StoryStop(bool) {
    SetWalking(Walking::None);
    Show(Item, false);
}

void MoveCatFox::Publish(engine::Fields& f) const {
    StoryMember::Publish(f);
    f.Add("walking", int(_walking));
}
