#pragma once
// The guide hand: a picture that slides the way its animator's state says, one
// state per move ("Up" ... "RightDown"), from where it rests across the dancer.
#include <memory>

#include "engine/ui/AnimatedWidget.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

class GuideHand : public engine::ui::AnimatedWidget {
    ENGINE_TYPE(GuideHand)
public:
    // The hand animator: a resting state and the six moves, each entered by its trigger.
    static std::shared_ptr<engine::AnimatorController> Controller();

    // content
    float travel = 200;   // canvas units the hand slides in one swipe

    void Publish(engine::Fields& f) const override;

protected:
    engine::Vector2 OffsetFor(const engine::AnimatorStateInfo& state) const override;
};
