/*
 * Runs the ball game as two stages of tweens: the jump along PathStart, whose completion calls
 * Roll, and then separate paths for character and ball. Both rolling tweens report to End, and the
 * first to finish closes the game for both. End and StoryStop share StopBall for the ball's side
 * of the clean-up.
 */
#include "character/stories/MoveItemEleBall.h"

#include "character/stories/StoryWalk.h"
#include "engine/anim/Animator.h"

namespace {
constexpr int kBounceWaypoint = 6;

// Lost markers are skipped, so the result can be shorter than the path and later points take lower
// indexes.
std::vector<engine::Vector3> Positions(const MoveItemEleBall::Points& path) {
    std::vector<engine::Vector3> points;
    points.reserve(path.size());
    for (const auto& p : path)
        if (engine::GameObject* g = p.get()) points.push_back(g->transform().position());
    return points;
}
}  // namespace

MoveItemEleBall::MoveItemEleBall() {
    MovesCharacter = true;
    TakesTouches = true;
}

void MoveItemEleBall::Awake() {
    StoryMember::Awake();
    // Kept because Roll moves the ball away; StoryStart puts it back here before showing it.
    if (engine::GameObject* b = ChildItem.get()) _ballHome = b->transform().position();
}

void MoveItemEleBall::StoryStart() {
    if (engine::GameObject* b = ChildItem.get()) b->transform().SetPosition(_ballHome);
    Show(ChildItem, true);
    PlayerAniController* c = character();
    if (!c) return;
    c->isMove = true;
    engine::Tween::Path(c->transform(), Positions(PathStart), PathStartTime)
        .OnWaypointChange([this](int i) {
            if (i != kBounceWaypoint) return;
            PlayOnVoice(Bounce);
            if (engine::Animator* a = ChildItemAni.get()) a->SetTrigger("Bounce");
        })
        .OnComplete([this] { Roll(); });
}

void MoveItemEleBall::Roll() {
    PlayerAniController* c = character();
    if (!c) return;
    SetCharacterBool("Move", true);
    if (engine::Animator* a = ChildItemAni.get()) a->SetBool("Move", true);
    c->PlayAudio(MoveSound, true, false);
    // Speed-based, so the time follows from the length: 3 units at a RollSpeed of 1.5 take 2
    // seconds. PathMove and ItemMove may therefore end at different times.
    engine::Tween::Path(c->transform(), Positions(PathMove), RollSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetLookAt(0.1f, true, StoryWalk::kFrontYaw)
        .OnComplete([this] { End(); });
    if (engine::GameObject* b = ChildItem.get())
        engine::Tween::Path(b->transform(), Positions(ItemMove), RollSpeed)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { End(); });
}

void MoveItemEleBall::StopBall() {
    if (engine::GameObject* b = ChildItem.get()) engine::Tween::Kill(b->transform());
    if (engine::Animator* a = ChildItemAni.get()) a->SetBool("Move", false);
    SetCharacterBool("Move", false);
    Show(ChildItem, false);
}

void MoveItemEleBall::End() {
    // Both rolling tweens call End, so a call that comes when the story is not running must do
    // nothing.
    if (!IsMove) return;
    Finish();
    StopBall();
    PlayerAniController* c = character();
    if (!c) return;
    // The character's tween may be the one still under way when the ball arrives first. It has to
    // stop before the rotation and idle position are reset, or it would go on moving the
    // character.
    engine::Tween::Kill(c->transform());
    c->transform().localRotation = c->startRatate;
    c->ResetPlayerIdlePos();
    c->isMove = false;
}

void MoveItemEleBall::StoryStop(bool) { StopBall(); }
