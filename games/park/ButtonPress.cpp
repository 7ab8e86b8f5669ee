/*
 * Supplies the states of the press animation and turns its progress into a vertical offset for the
 * button.
 */
#include "games/park/ButtonPress.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"

using namespace engine;

namespace Park {

// Built once, on the first call, and shared by all callers.
std::shared_ptr<AnimatorController> ButtonPress::Controller() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->Trigger("Press");
        c->State("Idle", "", 1).Loop();
        c->State("Press", "", kPressLength);
        c->AnyState("Press").When("Press");
        c->Transition("Press", "Idle").ExitTime(1);
        return c;
    }();
    return controller;
}

Vector2 ButtonPress::OffsetFor(const AnimatorStateInfo& state) const {
    if (!state.IsName("Press")) return {0, 0};
    // Down fast in the first quarter, then a springy way back up.
    const float t = std::clamp(state.normalizedTime, 0.f, 1.f);
    // With depth 14: t = 0.125 gives -7, 0.25 gives -14, 0.5 gives 0, 0.75 rises about 4.7 above
    // rest, and 1 ends at 0.
    const float sink = t < 0.25f ? t / 0.25f : std::cos((t - 0.25f) / 0.75f * 1.5f * 3.14159265f) * (1 - t) / 0.75f;
    return {0, -depth * sink};
}

}  // namespace Park
