#pragma once
// The cat's animator in the eating scene and the poses that show it: at rest,
// the mouth wide open for a food, closing empty, chewing, and one trick per
// action number (each state tagged "Action_" + its number).
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace EatCatAnimator {

// A trick the tricks panel offers.
struct Trick {
    int number;            // its action number
    const char* caption;   // the button's word
    float seconds;         // how long the pose lasts
};
// The tricks, in button order.
const std::vector<Trick>& Tricks();

// States: "idle" (Idle, the default), "open" (Open), "closeNull" (Idle), "eat"
// (Eat), "action1" ... (Action_1 ...). Triggers "Open", "CloseNull",
// "CloseEat", "EnterAction"; the integer "ActionType".
std::shared_ptr<engine::AnimatorController> Build();

}  // namespace EatCatAnimator
