/*
 * Counts removeAfter down by each frame's time and destroys the object when it reaches zero.
 */
#include "games/zigzag/ZIRRemoveAfterTime.h"

#include "engine/core/Time.h"

using namespace engine;

namespace Zigzag {

void ZIRRemoveAfterTime::Update() {
    removeAfter -= Time::deltaTime();
    if (removeAfter <= 0) Destroy(&gameObject());
}

}  // namespace Zigzag
