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

class AnimatedWidget : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

protected:
    // Where the widget stands, in canvas units from its resting place, in `state`.
    virtual engine::Vector2 OffsetFor(const engine::AnimatorStateInfo& state) const = 0;
    engine::Animator* _animator = nullptr;

private:
    engine::Vector2 _rest;     // the layout's place, taken on the first frame
    bool _haveRest = false;
};
