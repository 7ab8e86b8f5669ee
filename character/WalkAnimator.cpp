/*
 * Builds a walking character's animation graph in code and a body that plays it. Build declares
 * the parameters, then the states, then the transitions, and whoever moves the character drives
 * the graph by setting those parameters. An idle chooser adds two idle variants, selected by
 * PrologueType. BuildWalker joins the graph to a generated body.
 */
#include "character/WalkAnimator.h"

#include "character/CharacterBody.h"
#include "character/CharacterMotions.h"
#include "engine/anim/Animator.h"

namespace M = CharacterMotions;

namespace WalkAnimator {

std::shared_ptr<engine::AnimatorController> Build(std::shared_ptr<engine::StateMachineBehaviour> idleChooser) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorController& c = *controller;
    c.Bool("Move").Float("MoveSpeed").Bool("Grounded", true).Trigger("Jump").Trigger("DoubleJump");
    auto idle = c.State("idle", "Idle", 2.4f).Loop().Motion(M::Idle());
    c.State("walk", "Move", kStepLength).Loop().Motion(M::Story(M::StoryPose::Walk))
        .Event(0.25f, "OnStepCall").Event(0.75f, "OnStepCall");
    c.State("jump", "Jump", 0.5f).Motion(M::JumpUp());
    c.State("doubleJump", "Jump", 0.6f).Motion(M::Turn(true));
    c.State("fall", "Jump", 0.8f).Loop().Motion(M::Story(M::StoryPose::Fall));

    c.Transition("idle", "walk").When("Move").Duration(0.15f);
    c.Transition("walk", "idle").WhenNot("Move").Duration(0.2f);
    c.AnyState("jump").When("Jump").Duration(0.1f);
    c.AnyState("doubleJump").When("DoubleJump").Duration(0.1f);
    c.Transition("jump", "fall").ExitTime(1).Duration(0.2f);
    c.Transition("doubleJump", "fall").ExitTime(1).Duration(0.2f);
    // Landing leads to idle even while Move is set; the walk then follows from idle.
    c.Transition("fall", "idle").When("Grounded").Duration(0.15f);
    // A short hop skips the fall: once grounded, the jump may end from 0.6 of its 0.5 seconds,
    // that is after 0.3. The double jump has no such way out and reaches idle through the fall.
    c.Transition("jump", "idle").ExitTime(0.6f).When("Grounded").Duration(0.15f);
    if (idleChooser) {
        c.Int("PrologueType");
        c.State("idleTail", "Idle", 1.2f).Motion(M::TailWag(false));
        c.State("idleLook", "Idle", 1.6f).Motion(M::Listen());
        for (const auto& [variant, number] : {std::pair{"idleTail", 1}, std::pair{"idleLook", 2}}) {
            // A variant starts only as an idle cycle ends, and returns to idle at its own end.
            c.Transition("idle", variant).ExitTime(1).Equals("PrologueType", number).Duration(0.2f);
            c.Transition(variant, "idle").ExitTime(1).Duration(0.2f);
            // No exit time here, so walking need not wait for the variant to finish.
            c.Transition(variant, "walk").When("Move").Duration(0.15f);
        }
        idle.Behaviour(std::move(idleChooser));
    }
    return controller;
}

engine::Animator& BuildWalker(engine::GameObject& root, PlayerAniController::PlayerType type,
                              std::shared_ptr<engine::StateMachineBehaviour> idleChooser) {
    BodyParts parts = BuildBody(root, LookOf(type));
    // The bodies face their local -z; a walker goes along +z.
    if (parts.body) parts.body->transform().localRotation = engine::Quaternion::Euler(0, 180, 0);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller = Build(std::move(idleChooser));
    return animator;
}

}  // namespace WalkAnimator
