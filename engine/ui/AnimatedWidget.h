#pragma once
// The base of a widget moved by its own animator: each frame it stands at its
// resting place plus the offset that the animator's current state asks for
// (widgets are placed by their layout, which the animator's curves do not move).
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
struct AnimatorStateInfo;
}  // namespace engine

namespace engine::ui {

class AnimatedWidget : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

protected:
    // Where the widget stands, in canvas units from its resting place, in `state`.
    virtual Vector2 OffsetFor(const AnimatorStateInfo& state) const = 0;
    Animator* _animator = nullptr;

private:
    Vector2 _rest;     // the layout's place, taken on the first frame
    bool _haveRest = false;
};

}  // namespace engine::ui
