/*
 * Redraws on each entry to the state itself, through the DrawVariant that RandomBehavior uses.
 */
#include "games/park/RandomBehavior2.h"

#include "games/park/RandomBehavior.h"

namespace Park {

void RandomBehavior2::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    DrawVariant(animator, Parameter, Range);
}

}  // namespace Park
