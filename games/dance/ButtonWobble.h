#pragma once
// A button that wobbles when its animator plays the state "Button" (the locked
// move's buy or free button asking to be pressed): it shakes sideways and settles.
#include <memory>

#include "engine/ui/AnimatedWidget.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

class ButtonWobble : public engine::ui::AnimatedWidget {
    ENGINE_TYPE(ButtonWobble)
public:
    // "Idle", and "Button" (0.6 s) that goes back to it.
    static std::shared_ptr<engine::AnimatorController> Controller();

    // content
    float amplitude = 18;   // canvas units of the first shake


protected:
    engine::Vector2 OffsetFor(const engine::AnimatorStateInfo& state) const override;
};
