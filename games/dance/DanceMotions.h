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

// The dancer's parts that the motions move, by path below its object.
inline constexpr const char* kBody = "Body";
inline constexpr const char* kHead = "Body/Head";
inline constexpr const char* kArmL = "Body/ArmL";
inline constexpr const char* kArmR = "Body/ArmR";
inline constexpr const char* kFootL = "Body/LeftFeet";
inline constexpr const char* kFootR = "Body/RightFeet";
inline constexpr const char* kTail = "Body/TailRoot";

std::shared_ptr<engine::AnimatorController> Controller();

}  // namespace DanceMotions
