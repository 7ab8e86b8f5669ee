/*
 * Counts removeAfter down by frame time and destroys the object on reaching zero.
 */
#include "games/roadcrossing/RCGRemoveAfter.h"

#include "engine/core/Time.h"

namespace RoadCrossing {

void RCGRemoveAfter::Update() {
    removeAfter -= engine::Time::deltaTime();
    if (removeAfter <= 0) engine::Destroy(&gameObject());
}

}  // namespace RoadCrossing
