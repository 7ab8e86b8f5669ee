/*
 * Chains path tweens, with the completion of one starting the next. Land is the hub: it counts
 * landings and sends the character up and down again or, on the third, out along PathOut to
 * WalkIn. WalkIn ends by a timer that calls End, which puts back the character's rotation and
 * touch state.
 */
#include "character/stories/MoveItemClownJump.h"

#include "character/stories/StoryWalk.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"

namespace {
constexpr int kBounceOnStart = 6;   // waypoint of PathStart where the trampoline gives
constexpr int kBounceOnDown = 3;    // waypoint of PathDown
constexpr int kLandings = 3;
}  // namespace

MoveItemClownJump::MoveItemClownJump() { MovesCharacter = true; }

// Reads the marker positions once, at the start of the tween, so markers moved later do not bend
// the path. Lost markers are left out, which moves later points up in the list. Without a
// character the result is an empty Tween.
engine::Tween MoveItemClownJump::Follow(const Points& path, float seconds) {
    engine::Transform* t = characterTransform();
    if (!t) return {};
    std::vector<engine::Vector3> points;
    points.reserve(path.size());
    for (const auto& p : path)
        if (engine::GameObject* g = p.get()) points.push_back(g->transform().position());
    return engine::Tween::Path(*t, std::move(points), seconds);
}

void MoveItemClownJump::StoryStart() {
    // The count outlives a run; left at 3, the next run would jump off at its first landing.
    Landings = 0;
    Show(ChildItem, true);
    if (PlayerAniController* c = character()) {
        if (TakesTouches) c->isMove = true;
        c->PlayAudio(JumpSounds, true, JumpSoundsOneShot);
    }
    Follow(PathStart, PathStartTime)
        .OnWaypointChange([this](int i) {
            if (i == kBounceOnStart) BounceTrampoline();
        })
        .OnComplete([this] { Land(); });
}

void MoveItemClownJump::BounceTrampoline() {
    if (engine::Animator* a = ChildItemAni.get()) a->SetTrigger("Bounce");
}

void MoveItemClownJump::Land() {
    ++Landings;
    PlayOnVoice(Bounce);
    // The end of PathStart makes Landings 1 and the two rounds of PathUp and PathDown make it 2
    // and 3, so the third landing takes PathOut.
    if (Landings >= kLandings) {
        Follow(PathOut, JumpTime).OnComplete([this] { WalkIn(); });
        return;
    }
    Follow(PathUp, JumpTime)
        .SetEase(engine::Ease::InOutQuad)
        .OnWaypointChange([this](int i) {
            if (i == 0) SetCharacterTrigger("Jump");
        })
        .OnComplete([this] {
            Follow(PathDown, JumpTime)
                .SetEase(engine::Ease::InOutQuad)
                .OnWaypointChange([this](int i) {
                    if (i == kBounceOnDown) BounceTrampoline();
                })
                .OnComplete([this] { Land(); });
        });
}

void MoveItemClownJump::WalkIn() {
    engine::Transform* t = characterTransform();
    if (!t) return End();
    // Placed before Follow starts, so the walk begins at StartPos and not where PathOut ended.
    if (engine::GameObject* s = StartPos.get()) t->SetPosition(s->transform().position());
    SetCharacterBool("Move", true);
    Show(ChildItem, false);
    Follow(PathIn, WalkInTime).SetLookAt(0.01f, true, StoryWalk::kFrontYaw);
    After(WalkInTime, [this] { End(); });
}

void MoveItemClownJump::End() {
    Finish();
    PlayerAniController* c = character();
    SetCharacterBool("Move", false);
    Show(ChildItem, false);
    if (!c) return;
    // The End timer and the PathIn tween have the same length, so the tween may still be running.
    // It is killed before the rotation is restored, or its look-at could turn the character again.
    engine::Tween::Kill(c->transform());
    c->transform().localRotation = c->startRatate;
    c->ResetPlayerIdlePos();
    if (TakesTouches) c->isMove = false;
}

void MoveItemClownJump::StoryStop(bool) {
    SetCharacterBool("Move", false);
    Show(ChildItem, false);
}

void MoveItemClownJump::Publish(engine::Fields& f) const {
    StoryMember::Publish(f);
    f.Add("Landings", Landings);
}
