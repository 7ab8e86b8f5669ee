/*
 * Runs a story as a set of delayed calls tied to the character's MoveComplete event. Begin raises
 * IsMove and the run number before it schedules sounds and calls the member's own start, so
 * everything scheduled there belongs to the new run. Finish and Cancel both stop the coroutines
 * and raise the number again; Cancel also undoes what the run did to the character and then lets
 * the member clean up through StoryStop.
 */
#include "character/stories/StoryMember.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"

namespace {
engine::Routine Delayed(float seconds, std::function<void()> fn) {
    co_await engine::WaitForSeconds(seconds);
    fn();
}
}  // namespace

void StoryMember::Awake() {
    if (!playerControl) playerControl = engine::GameObject::FindObjectOfType<PlayerAniController>(true);
}

void StoryMember::Start() {
    if (PlayerAniController* c = character())
        c->MoveComplete.Add(this, "OnMoveComplete", [this](PlayerAniController*, int e) { OnMoveComplete(e); });
}

void StoryMember::OnDestroy() {
    if (PlayerAniController* c = character()) c->MoveComplete.Remove(this, "OnMoveComplete");
}

void StoryMember::OnMoveComplete(int e) {
    if (e == -1) {
        // The entry stops a running story even when ListensToActions is off, because this test
        // comes before that one.
        if (IsMove) Cancel(true);
        return;
    }
    if (!ListensToActions) return;
    if (e != CurrentAniType) {
        if (IsMove) Cancel(false);
        return;
    }
    if (IsMove) return;
    Begin();
}

void StoryMember::Begin() {
    IsMove = true;
    ++_run;
    StartSounds(SoundDelay());
    StoryStart();
}

void StoryMember::Finish() {
    StopAllCoroutines();
    ++_run;
    IsMove = false;
}

void StoryMember::Cancel(bool entered) {
    StopAllCoroutines();
    ++_run;
    IsMove = false;
    PlayerAniController* c = character();
    if (c && MovesCharacter) {
        engine::Tween::Kill(c->transform());
        // After an entry the character isn't put back here; only a cut by another action returns
        // it to the idle spot.
        if (!entered) c->ResetPlayerIdlePos();
    }
    if (c && TakesTouches) c->isMove = false;
    StoryStop(entered);
}

void StoryMember::After(float seconds, std::function<void()> fn) {
    // The run number is kept by value: a call scheduled in run 3 does nothing once Finish or
    // Cancel has made it 4, even if its coroutine still gets to the end of its wait.
    int run = _run;
    StartCoroutine(Delayed(seconds, [this, run, fn = std::move(fn)] {
        if (run == _run) fn();
    }));
}

void StoryMember::StartSounds(float delay) {
    // Lists of unequal length: the entries beyond the shorter one have no partner and are left out.
    size_t n = std::min(Clips.size(), ClipTime.size());
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<engine::AudioClip> clip = Clips[i];
        if (!clip) continue;
        // With a delay of 2 and a ClipTime of 1.5 the clip plays 3.5 seconds after the start. The
        // voice has one clip at a time, so a later entry replaces an earlier one.
        After(delay + ClipTime[i], [this, clip] { PlayOnVoice(clip); });
    }
}

void StoryMember::PlayOnVoice(const std::shared_ptr<engine::AudioClip>& clip) {
    PlayerAniController* c = character();
    engine::AudioSource* voice = c ? c->AudioSet.get() : nullptr;
    if (!clip || !voice) return;
    voice->clip = clip;
    voice->Play();
}

std::shared_ptr<engine::AudioClip> StoryMember::Clip(int i) const {
    return i >= 0 && i < int(Clips.size()) ? Clips[size_t(i)] : nullptr;
}

engine::Transform* StoryMember::characterTransform() const {
    PlayerAniController* c = character();
    return c ? &c->transform() : nullptr;
}

engine::Animator* StoryMember::characterAnimator() const {
    PlayerAniController* c = character();
    return c ? c->playerAni.get() : nullptr;
}

void StoryMember::SetCharacterBool(const char* name, bool on) const {
    if (engine::Animator* a = characterAnimator()) a->SetBool(name, on);
}

void StoryMember::SetCharacterTrigger(const char* name) const {
    if (engine::Animator* a = characterAnimator()) a->SetTrigger(name);
}

void StoryMember::Show(const engine::Weak<engine::GameObject>& object, bool on) {
    if (engine::GameObject* g = object.get()) g->SetActive(on);
}

void StoryMember::Publish(engine::Fields& f) const {
    f.Add("CurrentAniType", CurrentAniType);
    f.Add("IsMove", IsMove);
}
