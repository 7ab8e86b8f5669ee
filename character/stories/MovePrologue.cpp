/*
 * Walks the character in whenever it enters. Subscribe() hooks both entry events, OnEntry() claims
 * the entry number so that one entry starts one walk, and Begin() leads to StoryStart(). From
 * there a coroutine moves the character along the path while a timer of MoveTime seconds calls
 * WalkEnd().
 */
#include "character/stories/MovePrologue.h"

#include "character/stories/StoryWalk.h"
#include "engine/tween/Tween.h"

MovePrologue::MovePrologue() {
    ListensToActions = false;
    MovesCharacter = true;
}

void MovePrologue::Start() { Subscribe(); }

void MovePrologue::Subscribe() {
    PlayerAniController* c = character();
    if (!c) return;
    // Removing first keeps a repeated Subscribe() from leaving two handlers for the same event.
    c->MoveComplete.Remove(this, "OnMoveComplete");
    c->MovePrologue.Remove(this, "OnEntry");
    c->MoveComplete.Add(this, "OnMoveComplete", [this](PlayerAniController*, int e) { OnMoveComplete(e); });
    c->MovePrologue.Add(this, "OnEntry", [this](PlayerAniController*, int) { OnEntry(); });
    // Subscribed after the character already came in: this entry is walked now.
    if (c->entryNumber() > 0) OnEntry();
}

void MovePrologue::OnDestroy() {
    StoryMember::OnDestroy();
    if (PlayerAniController* c = character()) c->MovePrologue.Remove(this, "OnEntry");
}

void MovePrologue::OnMoveComplete(int e) {
    // Only -1 stands for an entry here; other values are ignored, so action buttons leave the walk
    // alone.
    if (e != -1) return;
    if (IsMove) Cancel(true);
    OnEntry();
}

void MovePrologue::OnEntry() {
    PlayerAniController* c = character();
    // Both entry events arrive for each entry; the first one heard starts the walk.
    if (!c || !c->ClaimEntry(_seenEntry)) return;
    Begin();
}

void MovePrologue::StoryStart() {
    SetCharacterBool("Prologue", true);
    // An older tween on the character would fight the new path over its position.
    if (engine::Transform* t = characterTransform()) engine::Tween::Kill(*t);
    OnWalkStart();
    StartCoroutine(Walk());
    After(MoveTime, [this] { WalkEnd(); });
}

// One frame later: the entry puts the character back on its start position after the events.
engine::Routine MovePrologue::Walk() {
    co_await engine::WaitFrames(1);
    engine::Transform* t = characterTransform();
    if (!t) co_return;
    if (engine::GameObject* start = StartPos.get()) t->SetPosition(start->transform().position());
    std::vector<engine::Vector3> points;
    points.reserve(Path.size());
    for (const auto& p : Path)
        if (engine::GameObject* g = p.get()) points.push_back(g->transform().position());
    // With no usable waypoint the character stays at StartPos until the timer ends the walk.
    if (points.empty()) co_return;
    engine::Tween::Path(*t, std::move(points), MoveTime).SetEase(PathEase()).SetLookAt(0.01f, true, StoryWalk::kFrontYaw);
}

void MovePrologue::WalkEnd() {
    PlayerAniController* c = character();
    Finish();
    SetCharacterBool("Prologue", false);
    if (!c) return;
    // The path starts a frame later than the timer and lasts as long, so it can still be running
    // here; it is killed before the rotation and idle position are restored, or it would overwrite
    // them.
    engine::Tween::Kill(c->transform());
    c->transform().localRotation = c->startRatate;
    c->ResetPlayerIdlePos();
    OnWalkEnd();
}

void MovePrologue::StoryStop(bool) { SetCharacterBool("Prologue", false); }
