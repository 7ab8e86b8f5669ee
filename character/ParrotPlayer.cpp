/*
 * Makes the second parrot echo the first by turning the numbers in PlayerAniController's events
 * into animator parameters. OnEnable finds the first parrot and takes its idle spot, Start
 * subscribes to its events and OnDestroy unsubscribes.
 */
#include "character/ParrotPlayer.h"

#include "character/PlayerAniController.h"
#include "engine/anim/Animator.h"

namespace {
constexpr const char* kHandler = "ParrotPlayer";
}

void ParrotPlayer::OnEnable() {
    if (!playerControl) playerControl = engine::GameObject::FindObjectOfType<PlayerAniController>();
    PlayerAniController* first = playerControl.get();
    if (!first || !first->PlayerPos) return;
    transform().SetPosition(first->PlayerPos->transform().position());
    transform().SetRotation({});
}

void ParrotPlayer::Start() {
    PlayerAniController* first = playerControl.get();
    if (!first) return;
    // Remembers whose events were subscribed to, so OnDestroy leaves the right controller even if
    // playerControl has changed since.
    _listening = first;
    first->MoveComplete.Add(this, kHandler, [this](PlayerAniController*, int e) { MoveComplete(e); });
    first->TouchCall.Add(this, kHandler, [this](PlayerAniController*, int e) { TouchCall(e); });
    first->ListenCall.Add(this, kHandler, [this](PlayerAniController*, int e) { ListenCall(e); });
}

void ParrotPlayer::OnDestroy() {
    if (PlayerAniController* first = _listening.get()) {
        first->MoveComplete.Remove(this, kHandler);
        first->TouchCall.Remove(this, kHandler);
        first->ListenCall.Remove(this, kHandler);
    }
}

bool ParrotPlayer::Busy() const {
    engine::Animator* a = PlayerAni.get();
    if (!a) return true;
    return a->GetCurrentAnimatorStateInfo().IsTag("BigAction") ||
           (a->IsInTransition() && a->GetNextAnimatorStateInfo().IsTag("BigAction"));
}

void ParrotPlayer::MoveComplete(int e) {
    engine::Animator* a = PlayerAni.get();
    // The controller also raises -1 on entry and numbers such as 20 and 33, which have no action
    // here.
    if (!a || e < 1 || e > 5) return;
    // During a big action only the number changes; no second entry is requested.
    if (!Busy()) a->SetTrigger("EnterAction");
    a->SetInteger("ActionType", e);
    engine::Animator* stick = StickAni.get();
    if (!stick) return;
    // Actions 2 to 4 have no perch motion, so they only calm a perch that is not idling already.
    if (e == 1 || e == 5) stick->SetTrigger(e == 1 ? "action_1" : "action_5");
    else if (!stick->GetCurrentAnimatorStateInfo().IsTag("Idle")) stick->SetTrigger("idle");
}

void ParrotPlayer::TouchCall(int e) {
    engine::Animator* a = PlayerAni.get();
    // Type 8, a tap on the leg or tail, is left out.
    if (!a || e < 1 || e > 7) return;
    a->SetInteger("TouchType", e);
    a->SetTrigger("EnterTouch");
}

void ParrotPlayer::ListenCall(int e) {
    engine::Animator* a = PlayerAni.get();
    if (!a) return;
    // Even numbers switch a pose on, odd ones switch it off.
    switch (e) {
        case 0: a->SetBool("Listen", true); break;
        case 1: a->SetBool("Listen", false); break;
        case 2: a->SetBool("Speak", true); break;
        case 3: a->SetBool("Speak", false); break;
        default: break;
    }
}
