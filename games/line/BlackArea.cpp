/*
 * Fades a black panel in and out of the way by copying the animator's progress into the panel's
 * alpha. Show and Hide only flip the animator's "Running" flag; LateUpdate reads the resulting
 * state and sets the dimness and touch blocking from it.
 */
#include "games/line/BlackArea.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/ui/UI.h"

using namespace engine;

std::shared_ptr<const AnimatorController> BlackArea::Controller() {
    // Built on the first call and then shared by the backdrops.
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->Bool("Running");
        c->State("Hidden", "", 1.f).Loop();
        c->State("Running", "", 1.f);
        c->Transition("Hidden", "Running").When("Running");
        c->Transition("Running", "Hidden").WhenNot("Running");
        return c;
    }();
    return controller;
}

void BlackArea::Awake() {
    _animator = GetComponent<Animator>();
    _panel = GetComponent<ui::Panel>();
}

void BlackArea::OnEnable() { Hide(); }

// The flag of the same name is the animator's switch; setting it starts the fade in.
void BlackArea::Show() {
    if (_animator) _animator->SetBool("Running", true);
}

void BlackArea::Hide() {
    if (_animator) _animator->SetBool("Running", false);
}

void BlackArea::LateUpdate() {
    if (!_panel || !_animator) return;
    const AnimatorStateInfo state = _animator->GetCurrentAnimatorStateInfo();
    const bool running = state.IsName("Running");
    const float seconds = running ? state.normalizedTime * state.length : 0.f;
    // With the defaults, 0.15 seconds into the state gives 0.75 * 0.5 = 0.375, and from 0.3
    // seconds on it holds 0.75. The lower bound on fadeSeconds avoids a division by zero.
    _panel->color.a = running ? maxAlpha * std::min(1.f, seconds / std::max(fadeSeconds, 1e-3f)) : 0.f;
    _panel->raycastTarget = running;  // while the next level loads, the board takes no touches
}

void BlackArea::Publish(Fields& f) const {
    const bool running = _animator && _animator->GetCurrentAnimatorStateInfo().IsName("Running");
    f.Add("Running", running);
}
