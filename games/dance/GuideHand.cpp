#include "games/dance/GuideHand.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/ui/UI.h"
#include "games/dance/DanceAction.h"

using namespace engine;

namespace {
constexpr float kSwipeSeconds = 1.2f;   // one swipe of the hand

// The direction of a move on screen (y up).
Vector2 DirectionOf(std::string_view move) {
    const float s = 0.7071f;
    if (move == "Up") return {0, 1};
    if (move == "Down") return {0, -1};
    if (move == "Left") return {-1, 0};
    if (move == "Right") return {1, 0};
    if (move == "LeftDown") return {-s, -s};
    if (move == "RightDown") return {s, -s};
    return {0, 0};
}
}  // namespace

std::shared_ptr<AnimatorController> GuideHand::Controller() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->State("Rest", "", 1).Loop();
        for (int m = 0; m < DanceAction::kMoves; ++m) {
            const char* name = DanceAction::Name(DanceAction::DanceType(m));
            c->Trigger(name);
            c->State(name, "", kSwipeSeconds).Loop();
            c->AnyState(name).When(name).ToSelf();
        }
        return c;
    }();
    return controller;
}

// Slides over the first three quarters of each cycle, then waits at the end.
Vector2 GuideHand::OffsetFor(const AnimatorStateInfo& state) const {
    const float t = state.normalizedTime - std::floor(state.normalizedTime);
    return DirectionOf(state.name) * (std::min(1.f, t / 0.75f) * travel);
}

void GuideHand::Publish(Fields& f) const {
    f.Add("move", _animator ? std::string(_animator->GetCurrentAnimatorStateInfo().name) : std::string());
}
