#pragma once
// Starts play: on level 1 after the tutorial hand has shown for 3 s, on every
// other level at once. A level already solved as laid out never starts.
#include "engine/core/Object.h"

namespace Pipes {

class Hint : public engine::Component {
    ENGINE_TYPE(Hint)
public:
    // content
    engine::GameObject* animator = nullptr;   // the tutorial hand (shown: its animator on)
    void Awake() override { Bind("HideHint", &Hint::HideHint); }
    void Start() override;
    void HideHint();
};

}  // namespace Pipes
