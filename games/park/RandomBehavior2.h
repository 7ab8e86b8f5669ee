#pragma once
// Picks one of `Range` variants each time its animator state is entered, as
// RandomBehavior does for a group: never the same number twice running.
#include <string>

#include "engine/anim/StateMachineBehaviour.h"

namespace Park {

class RandomBehavior2 : public engine::StateMachineBehaviour {
public:
    // content
    int Range = 3;                          // how many variants
    std::string Parameter = "PrologueType"; // the integer it writes

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace Park
