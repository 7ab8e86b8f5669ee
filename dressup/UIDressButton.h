#pragma once
// Resets the wardrobe's item buttons when their row is shown: each gets its
// normal picture ("ButtonDown") and the animation that marked it stops.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

class UIDressButton : public engine::Component {
    ENGINE_TYPE(UIDressButton)
public:
    static constexpr const char* NormalSprite = "ButtonDown";

    // content
    std::vector<engine::ui::Image*> Buttons;
    std::vector<engine::Animator*> ButtonsAni;  // by the same index; may be shorter or hold nulls

    void OnEnable() override;
};
