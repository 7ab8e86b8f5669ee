#include "games/eating/EatControl.h"

#include <algorithm>
#include <string_view>

#include "character/stories/AimBoxing.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

using engine::GameObject;
using engine::Vector3;

namespace {
std::string ActionTag(int index) { return "Action_" + std::to_string(index); }

// Sets one of the mouth's triggers and clears the others, so that a trigger the
// animator has not taken yet never fires after the mouth has moved on.
void Mouth(engine::Animator* animator, const char* trigger) {
    if (!animator) return;
    for (const char* t : {"Open", "CloseNull", "CloseEat"})
        if (std::string_view(t) != trigger) animator->ResetTrigger(t);
    animator->SetTrigger(trigger);
}
}  // namespace

EatControl::EatControl() {
    Bind("MoveEnd", &EatControl::MoveEnd);
    Bind("PlayAction", &EatControl::PlayAction);
}

void EatControl::Start() {
    if (engine::Camera* cam = engine::Camera::main()) screenSpace = cam->WorldToScreenPoint(DragDepthPoint);
}

void EatControl::Update() {
    GameObject* food = CurrentFood.get();
    if (!food) return;
    if (engine::Input::GetMouseButton(0)) {
        if (IsStart) {
            IsStart = false;
            MoveBegin(&food->transform());
        }
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        engine::Vector2 finger = engine::Input::mousePosition();
        MovePos = {finger.x, finger.y, screenSpace.z};
        Vector3 at = cam->ScreenToWorldPoint(MovePos);
        at.x = std::clamp(at.x, MinX, MaxX);
        at.y = std::clamp(at.y, MinY, MaxY);
        food->transform().SetPosition(at);
        if (AimBoxing* aim = AimControl.get()) aim->TargetPos = at;  // the aim point follows the food
    } else if (engine::Input::GetMouseButtonUp(0)) {
        MoveEnd();
    }
}

void EatControl::TakeFood(GameObject* food) {
    GameObject* held = CurrentFood.get();
    CurrentFood = food;
    if (!held) {
        IsStart = true;  // the drag begins on the next held frame
        return;
    }
    engine::Destroy(held);  // its mouth contact ends without an exit call
    if (CanEatFood) Mouth(PlayerAnimator, "CloseNull");
    // The drag goes on with the new food, retargeted now: it may appear right at the
    // mouth, and its entry there must not be undone by a later MoveBegin.
    if (!IsStart) MoveBegin(food ? &food->transform() : nullptr);
    CanEatFood = false;
}

void EatControl::MoveBegin(engine::Transform* trans) {
    if (AimBoxing* aim = AimControl.get()) {
        aim->SetEnabled(true);
        if (trans) aim->TargetPos = trans->position();
        aim->IsBack = false;
    }
    CanEatFood = false;
    if (engine::AimSolver* rig = AimIKSet.get()) rig->SetEnabled(true);
}

void EatControl::MoveEnd() {
    IsStart = true;
    if (AimBoxing* aim = AimControl.get()) aim->IsBack = true;
    if (CanEatFood) {
        Mouth(PlayerAnimator, "CloseEat");
        if (AudioSet && EatClip) {
            AudioSet->clip = EatClip;
            AudioSet->Play();
        }
    }
    CanEatFood = false;
    if (GameObject* food = CurrentFood.get()) engine::Destroy(food);
    CurrentFood.reset();
}

bool EatControl::HasAction(int index) const {
    if (!PlayerAnimator || !PlayerAnimator->controller) return false;
    const std::string tag = ActionTag(index);
    const auto& states = PlayerAnimator->controller->states;
    return std::any_of(states.begin(), states.end(), [&](const auto& s) { return s.tag == tag; });
}

void EatControl::PlayAction(int index) {
    if (!PlayerAnimator) return;
    const std::string tag = ActionTag(index);
    if (PlayerAnimator->GetCurrentAnimatorStateInfo(0).IsTag(tag) || PlayerAnimator->GetNextAnimatorStateInfo(0).IsTag(tag))
        return;  // already playing
    PlayerAnimator->SetInteger("ActionType", index);
    PlayerAnimator->SetTrigger("EnterAction");
    ActionCall.Raise(index);
}

void EatControl::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != FoodTag) return;
    CanEatFood = true;
    Mouth(PlayerAnimator, "Open");
}

void EatControl::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag != FoodTag) return;
    CanEatFood = false;
    Mouth(PlayerAnimator, "CloseNull");
}

void EatControl::Publish(engine::Fields& f) const {
    f.Add("CanEatFood", CanEatFood);
    f.Add("IsStart", IsStart);
    GameObject* food = CurrentFood.get();
    f.Add("CurrentFood", food ? food->name : std::string());
}
