/*
 * Shows one prop while the character performs the matching action, then puts it away. EatControl
 * raises ActionCall with a number, and OnAction either starts the prop, with one coroutine per
 * sound and a delayed HideItem, or cuts it short through StopItem. IsMove blocks a second start
 * while the first still runs.
 */
#include "games/eating/EatItem.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "games/eating/EatControl.h"

EatItem::EatItem() { Bind("HideItem", &EatItem::HideItem); }

void EatItem::Awake() {
    if (!playerControl) playerControl = engine::GameObject::FindObjectOfType<EatControl>(true);
    if (EatControl* c = playerControl.get()) c->ActionCall.Add(this, "OnAction", [this](int e) { OnAction(e); });
    if (clips.size() != clipTimes.size())
        engine::Log::Warning("EatItem " + gameObject().name + ": " + std::to_string(clips.size()) + " clips but " +
                             std::to_string(clipTimes.size()) + " times; the extra ones are left out");
}

void EatItem::OnDestroy() {
    if (EatControl* c = playerControl.get()) c->ActionCall.Remove(this, "OnAction");
}

void EatItem::OnAction(int action) {
    const bool shown = ChildItem && ChildItem->activeSelf();
    if (action == CurrentAniType) {
        if (IsMove) return;  // already on: its first timer and sounds go on
        IsMove = true;
        if (ChildItem) ChildItem->SetActive(true);
        // Clips and times are paired up to the shorter list: 3 clips with 2 times give 2 sounds.
        const size_t n = std::min(clips.size(), clipTimes.size());
        for (size_t i = 0; i < n; ++i) _routines.push_back(StartCoroutine(PlayClip(i)));
        Invoke("HideItem", MoveTime);
    } else if ((action != -1 && shown) || (action == -1 && IsMove)) {
        StopItem();
    }
}

void EatItem::HideItem() {
    IsMove = false;
    if (ChildItem) ChildItem->SetActive(false);
}

void EatItem::StopItem() {
    IsMove = false;
    // A HideItem left pending would cut a later showing short: with MoveTime 3, a prop stopped at
    // 1 s and started again at 2 s would vanish at 3 s.
    CancelInvoke();
    if (ChildItem) ChildItem->SetActive(false);
    for (int id : _routines) StopCoroutine(id);
    _routines.clear();
}

engine::Routine EatItem::PlayClip(size_t index) {
    co_await engine::WaitForSeconds(clipTimes[index]);
    if (AudioSet && clips[index]) {
        AudioSet->clip = clips[index];
        AudioSet->Play();
    }
}

void EatItem::Publish(engine::Fields& f) const {
    f.Add("CurrentAniType", CurrentAniType);
    f.Add("IsMove", IsMove);
}
