/*
 * Drives a sideways shake from the progress of an animator state, with one controller built on
 * first use and shared by all callers.
 */
#include "games/dance/ButtonWobble.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/ui/UI.h"

using namespace engine;

std::shared_ptr<AnimatorController> ButtonWobble::Controller() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->State("Idle", "", 1).Loop();
        c->State("Button", "", 0.6f);
        c->Transition("Button", "Idle").ExitTime(1);
        return c;
    }();
    return controller;
}

Vector2 ButtonWobble::OffsetFor(const AnimatorStateInfo& state) const {
    if (!state.IsName("Button")) return {0, 0};
    const float t = std::min(1.f, state.normalizedTime);
    // Three full sine waves under a linear fade: with amplitude 18, t = 1/12 gives 16.5, and t = 1
    // gives 0, so the return to "Idle" makes no jump.
    return {amplitude * (1 - t) * std::sin(t * 6 * 3.14159265f), 0};
}
