#pragma once
// The dark backdrop behind the dialogs. It hides whenever it is enabled.
#include "engine/core/Object.h"

namespace Pipes {

class BlackArea : public engine::Component {
    ENGINE_TYPE(BlackArea)
public:
    static inline BlackArea* instance = nullptr;   // stands for the backdrop's animator
    void Awake() override;
    void OnEnable() override { Hide(); }
    void OnDestroy() override;
    static void Show();
    static void Hide();
    void Publish(engine::Fields& f) const override;
};

}  // namespace Pipes
