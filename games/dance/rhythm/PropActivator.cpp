/*
 * Registers ActivateProps under the name StageDirector broadcasts, and answers by activating
 * direct children only, not their descendants' own flags.
 */
#include "games/dance/rhythm/PropActivator.h"

namespace Rhythm {

void PropActivator::Awake() { Bind("ActivateProps", &PropActivator::ActivateProps); }

void PropActivator::ActivateProps() {
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(true);
}

}  // namespace Rhythm
