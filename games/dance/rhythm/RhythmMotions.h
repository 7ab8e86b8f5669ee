#pragma once
// The rhythm game dancer's animator: the swipe dance's six moves and end pose
// (games/dance/DanceMotions.h) and the stage's states, each entered by the trigger
// of its name from any state: "DanceBegin" (a bouncing wait, the default),
// "DanceReady" (crouched, ready), "Dance1" (a four-bar dance that does not loop),
// "Miss" (a stumble), "Win" (jumps with arms up), "DanceEndReady" (a bow).
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace Rhythm::RhythmMotions {

std::shared_ptr<engine::AnimatorController> Controller();

}  // namespace Rhythm::RhythmMotions
