#pragma once
// A judgement's number over the dancer ("X3"), popping up and fading out.
#include <functional>

#include "engine/core/Object.h"

namespace engine::ui {
class Label;
}

namespace Rhythm {

class DanceFontEffect : public engine::Component {
    ENGINE_TYPE(DanceFontEffect)
public:
    static constexpr float kSeconds = 0.8f;  // the pop-up's fade and scale

    // content
    engine::ui::Label* _label = nullptr;

    void Publish(engine::Fields& f) const override;
    // Writes "X" and the number.
    void SetCurrentNum(int num);
    // Restarts the fade and the scale from their start; `finished` runs at their end.
    void Replay(std::function<void()> finished);
};

}  // namespace Rhythm
