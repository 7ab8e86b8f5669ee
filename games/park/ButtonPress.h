#pragma once
// A button that sinks and springs back when its animator is told "Press" (a
// ride's exit button), so the child sees the tap take.
#include <memory>

#include "engine/ui/AnimatedWidget.h"

namespace engine {
class AnimatorController;
}

namespace Park {

class ButtonPress : public engine::ui::AnimatedWidget {
    ENGINE_TYPE(ButtonPress)
public:
    static constexpr float kPressLength = 0.4f;   // seconds of the press
    // "Idle", and "Press" (entered by its trigger) that goes back to it.
    static std::shared_ptr<engine::AnimatorController> Controller();

    // content
    float depth = 14;   // canvas units the button sinks

protected:
    engine::Vector2 OffsetFor(const engine::AnimatorStateInfo& state) const override;
};

}  // namespace Park
