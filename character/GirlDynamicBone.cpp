/*
 * Switches the collected bones off when the character's MoveComplete event reports the chosen
 * action, and on again through a timed call to OpenBone. Awake gathers the bones, inactive
 * children included, Start subscribes, and OnDestroy unsubscribes with the same owner and handler
 * name, which therefore have to match.
 */
#include "character/GirlDynamicBone.h"

#include "character/PlayerAniController.h"

namespace {
constexpr const char* kOpenBone = "OpenBone";
constexpr const char* kHandler = "OnMoveComplete";
}  // namespace

GirlDynamicBone::GirlDynamicBone() { Bind(kOpenBone, &GirlDynamicBone::OpenBone); }

void GirlDynamicBone::Awake() {
    if (!playerControl) playerControl = engine::GameObject::FindObjectOfType<PlayerAniController>();
    PlayerAniController* c = playerControl.get();
    engine::GameObject& character = c ? c->gameObject() : gameObject();
    for (engine::DynamicBone* b : character.GetComponentsInChildren<engine::DynamicBone>(true)) _bones.push_back(b);
}

void GirlDynamicBone::Start() {
    if (PlayerAniController* c = playerControl.get())
        c->MoveComplete.Add(this, kHandler, [this](PlayerAniController*, int value) { OnMoveComplete(value); });
}

void GirlDynamicBone::OnDestroy() {
    if (PlayerAniController* c = playerControl.get()) c->MoveComplete.Remove(this, kHandler);
}

void GirlDynamicBone::OnMoveComplete(int value) {
    // A report that arrives while the timer is pending is dropped, not restarted: with MoveTime
    // 10, a second one after 4 seconds still leaves 6 to wait.
    if (value != CurrentAniType || IsInvoking(kOpenBone)) return;
    SetBones(false);
    Invoke(kOpenBone, MoveTime);
}

void GirlDynamicBone::OpenBone() { SetBones(true); }

void GirlDynamicBone::SetBones(bool on) {
    for (auto& b : _bones)
        if (engine::DynamicBone* bone = b.get()) bone->SetEnabled(on);
}

void GirlDynamicBone::Publish(engine::Fields& f) const { f.Add("paused", IsInvoking(kOpenBone)); }
