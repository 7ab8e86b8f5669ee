/*
 * Lets an animated character hold on to scene points. AddTo() prepares a character in code by
 * building the missing arm joints, registering them as limb chains and switching the IK pass on;
 * OnAnimatorIK() then feeds the hand targets to the animator according to IsSetIK, which the
 * stories switch.
 */
#include "character/stories/MoveKingKongHand.h"

using engine::AvatarIKGoal;

MoveKingKongHand& MoveKingKongHand::AddTo(engine::Animator& animator, engine::GameObject& leftGrip,
                                          engine::GameObject& rightGrip) {
    engine::Transform& root = animator.transform();
    for (int side : {-1, 1}) {
        const std::string arm = side < 0 ? "Body/ArmL" : "Body/ArmR";
        engine::Transform* shoulder = root.Find(arm);
        if (!shoulder) continue;
        engine::GameObject& elbow = engine::GameObject::Create("Elbow", shoulder);
        // The sign mirrors the elbow: x is -0.05 on the left and 0.05 on the right. Elbow and hand
        // hang 0.3 each, so the hand ends 0.6 below the shoulder in the arm's own space.
        elbow.transform().localPosition = {0.05f * float(side), -0.3f, 0};
        engine::GameObject::Create("Hand", &elbow.transform()).transform().localPosition = {0, -0.3f, 0};
        auto goal = side < 0 ? AvatarIKGoal::LeftHand : AvatarIKGoal::RightHand;
        animator.limbs[int(goal)] = {arm, arm + "/Elbow", arm + "/Elbow/Hand"};
    }
    animator.ikPass = true;
    auto& hands = animator.gameObject().AddComponent<MoveKingKongHand>();
    hands.animator = &animator;
    hands.LeftHandPos = &leftGrip;
    hands.RightHandPos = &rightGrip;
    return hands;
}

void MoveKingKongHand::Awake() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void MoveKingKongHand::OnAnimatorIK(int) {
    engine::Animator* a = animator.get();
    if (!a) return;
    struct Hand {
        AvatarIKGoal goal;
        engine::GameObject* target;
    };
    for (Hand h : {Hand{AvatarIKGoal::LeftHand, LeftHandPos.get()}, Hand{AvatarIKGoal::RightHand, RightHandPos.get()}}) {
        // The weight is written on every pass, even when it is 0, so a hand lets go once IsSetIK
        // is off. A hand without a target stays free while the other one still holds.
        float weight = IsSetIK && h.target ? 1.f : 0.f;
        a->SetIKPositionWeight(h.goal, weight);
        a->SetIKRotationWeight(h.goal, weight);
        if (weight == 0) continue;
        a->SetIKPosition(h.goal, h.target->transform().position());
        a->SetIKRotation(h.goal, h.target->transform().rotation());
    }
}

void MoveKingKongHand::Publish(engine::Fields& f) const { f.Add("IsSetIK", IsSetIK); }
