#include "character/stories/MoveKingKongHand.h"

using engine::AvatarIKGoal;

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
        float weight = IsSetIK && h.target ? 1.f : 0.f;
        a->SetIKPositionWeight(h.goal, weight);
        a->SetIKRotationWeight(h.goal, weight);
        if (weight == 0) continue;
        a->SetIKPosition(h.goal, h.target->transform().position());
        a->SetIKRotation(h.goal, h.target->transform().rotation());
    }
}

void MoveKingKongHand::Publish(engine::Fields& f) const { f.Add("IsSetIK", IsSetIK); }
