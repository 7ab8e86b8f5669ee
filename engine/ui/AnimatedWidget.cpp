/*
 * Captures the widget's anchored position once and rebuilds the position from that base on later
 * updates, so successive offsets replace one another instead of adding up.
 */
#include "engine/ui/AnimatedWidget.h"

#include "engine/anim/Animator.h"
#include "engine/ui/UI.h"

namespace engine::ui {

void AnimatedWidget::Awake() { _animator = GetComponent<Animator>(); }

void AnimatedWidget::LateUpdate() {
    auto* w = GetComponent<Widget>();
    if (!w || !_animator) return;
    if (!_haveRest) {
        _rest = w->anchoredPosition;
        _haveRest = true;
    }
    w->anchoredPosition = _rest + OffsetFor(_animator->GetCurrentAnimatorStateInfo());
}

}  // namespace engine::ui
