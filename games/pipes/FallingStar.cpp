/*
 * Moves and turns a widget by its own velocity each frame.
 */
#include "games/pipes/FallingStar.h"

#include "engine/core/Time.h"
#include "engine/ui/UI.h"

namespace Pipes {

void FallingStar::Update() {
    float dt = engine::Time::deltaTime();
    // Velocity changes before the position uses it: from rest, a 0.1 second frame at -1800 gives
    // -180 and moves the star 18 units down.
    velocity.y += gravity * dt;
    angle += angularVelocity * dt;
    transform().SetLocalEulerAngles({0, 0, angle});
    if (auto* w = GetComponent<engine::ui::Widget>()) w->anchoredPosition = w->anchoredPosition + velocity * dt;
}

void FallingStar::Publish(engine::Fields& f) const {
    auto* w = GetComponent<engine::ui::Widget>();
    f.Add("y", w ? w->anchoredPosition.y : 0.f);
    f.Add("angle", angle);
}

}  // namespace Pipes
