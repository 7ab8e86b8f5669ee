#pragma once
// The backdrop that darkens the board while the next level loads: its animator
// runs the "Running" state while shown; the panel's dimness follows that state.
#include <memory>

#include "engine/core/Object.h"

namespace engine {
class Animator;
class AnimatorController;
namespace ui {
class Panel;
}
}  // namespace engine

class BlackArea : public engine::Component {
    ENGINE_TYPE(BlackArea)
public:
    // content
    float maxAlpha = 0.75f;   // dimness once faded in
    float fadeSeconds = 0.3f; // length of the fade in

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void Publish(engine::Fields& f) const override;

    // Fades the backdrop in.
    void Show();
    // Takes it away.
    void Hide();
    // The controller every backdrop plays: "Hidden", and "Running" while the flag is on.
    static std::shared_ptr<const engine::AnimatorController> Controller();

private:
    engine::Animator* _animator = nullptr;
    engine::ui::Panel* _panel = nullptr;
};
