#pragma once
// The dancer's animator: the cat's body (character/CharacterBody.h) dancing the
// six swipe moves, each a pose a child can tell apart, and the end pose.
//
// States: "Idle" (a bouncing wait, the default); "Up", "Down", "Left", "Right",
// "LeftDown", "RightDown" (entered by the trigger of the same name from any
// state, back to "Idle" when done); "End" (the flag "End": arms up, held).
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace DanceMotions {

std::shared_ptr<engine::AnimatorController> Controller();

}  // namespace DanceMotions
