/*
 * Adds a frame-time-scaled step to the local Euler angles on each enabled update.
 */
#include "games/pipes/Rotate.h"

#include "engine/core/Time.h"

namespace Pipes {

void Rotate::Update() {
    if (!Enabled) return;
    auto& t = transform();
    t.SetLocalEulerAngles(t.localEulerAngles() + direction * speed * engine::Time::smoothDeltaTime());
}

}  // namespace Pipes
