#pragma once
// Hand targets for the animator's IK pass: while IsSetIK is on, both hands are
// placed and turned to their scene points with full weight (holding a swing, a
// ride's bar); otherwise the animation's own hands are left as they are. Put it
// on the animator's object, whose animator has the IK pass and the arm chains.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"

class MoveKingKongHand : public engine::Component, public engine::AnimatorIKHandler {
    ENGINE_TYPE(MoveKingKongHand)
public:
    // content
    engine::Weak<engine::Animator> animator;        // the same object's animator when absent
    engine::Weak<engine::GameObject> LeftHandPos;   // where the left hand holds on
    engine::Weak<engine::GameObject> RightHandPos;
    // state
    bool IsSetIK = false;                           // the hands hold on

    // Elbows and hands on the arms "Body/ArmL" and "Body/ArmR" below the animator's object (those
    // it has), the IK pass on, and the hand targets that hold `leftGrip` and `rightGrip`.
    static MoveKingKongHand& AddTo(engine::Animator& animator, engine::GameObject& leftGrip,
                                   engine::GameObject& rightGrip);

    void Awake() override;
    void OnAnimatorIK(int layerIndex) override;
    void Publish(engine::Fields& f) const override;
};
