#pragma once
// The controller of a character walking about a scene by itself (the park): bool
// "Move" and float "MoveSpeed" (walking, its pace follows the speed), bool
// "Grounded", triggers "Jump" and "DoubleJump". The walk cycle sends "OnStepCall"
// at each footfall, twice a cycle. Given an idle chooser (a behaviour of the
// idle state that writes int "PrologueType"), the idle now and then turns into
// a tail wag (1) or a look about (2).
#include <memory>

#include "character/PlayerAniController.h"
#include "engine/anim/AnimatorController.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace WalkAnimator {

constexpr float kStepLength = 0.6f;  // seconds of one walk cycle (two steps)

std::shared_ptr<engine::AnimatorController> Build(std::shared_ptr<engine::StateMachineBehaviour> idleChooser = nullptr);
// The body of `type` under `root`, turned to face the root's forward (+z), with an animator
// playing the walk controller on `root`.
engine::Animator& BuildWalker(engine::GameObject& root, PlayerAniController::PlayerType type,
                              std::shared_ptr<engine::StateMachineBehaviour> idleChooser = nullptr);

}  // namespace WalkAnimator
