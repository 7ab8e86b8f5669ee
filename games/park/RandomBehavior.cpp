#include "games/park/RandomBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace Park {

void DrawVariant(engine::Animator& animator, const std::string& parameter, int range) {
    if (range <= 0) return;
    // The last draw lives in the animator's own parameter: the behaviour is shared by every animal.
    const int previous = animator.GetInteger(parameter);
    int draw = engine::Random::Range(0, range);
    if (draw == previous) draw = (draw + 1) % range;
    animator.SetInteger(parameter, draw);
}

void RandomBehavior::OnStateMachineEnter(engine::Animator& animator, std::string_view) {
    DrawVariant(animator, Parameter, Range);
}

}  // namespace Park
