/*
 * Replays a pop-up as two tweens started together, a short spring in size and a longer fade.
 */
#include "games/dance/rhythm/DanceFontEffect.h"

#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace Rhythm {

void DanceFontEffect::SetCurrentNum(int num) {
    if (_label) _label->text = "X" + std::to_string(num);
}

void DanceFontEffect::Publish(Fields& f) const { f.Add("_label", _label ? _label->text : std::string()); }

void DanceFontEffect::Replay(std::function<void()> finished) {
    transform().localScale = {0.4f, 0.4f, 1};
    // The spring takes 0.8 * 0.4 = 0.32 seconds, so full size is reached well before the fade ends
    // at 0.8.
    Tween::Scale(transform(), {1, 1, 1}, kSeconds * 0.4f).SetEase(Ease::OutBack);
    // The word and its number fade out together.
    std::vector<ui::Widget*> widgets = GetComponentsInChildren<ui::Widget>(true);
    // The longer tween carries `finished`. The widgets are gathered once per replay, so one added
    // during the fade keeps its own alpha.
    Tween::Float(gameObject(), 1, 0, kSeconds,
                 [widgets](float alpha) {
                     for (ui::Widget* w : widgets) w->color.a = alpha;
                 })
        .SetEase(Ease::InCubic)
        .OnComplete(std::move(finished));
}

}  // namespace Rhythm
