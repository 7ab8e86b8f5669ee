#pragma once
// Picks one of `Range` variants each time its group of animator states is
// entered from outside (a sub-state machine): a random whole number from 0 to
// Range - 1 that differs from the one before (a repeat becomes the next number,
// wrapping to 0), written to the animator's integer `Parameter`.
#include <string>

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {
class Animator;
}

namespace Park {

// The draw both random behaviours make: never the value `Parameter` holds now.
void DrawVariant(engine::Animator& animator, const std::string& parameter, int range);

class RandomBehavior : public engine::StateMachineBehaviour {
public:
    // content
    int Range = 3;                          // how many variants
    std::string Parameter = "PrologueType"; // the integer it writes

    void OnStateMachineEnter(engine::Animator& animator, std::string_view group) override;
};

}  // namespace Park
