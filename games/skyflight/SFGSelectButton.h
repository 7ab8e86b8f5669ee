#pragma once
// Makes a button the selected control when switched on, so the Return key
// presses it (the menu's play button).
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace SkyFlightGame {

class SFGSelectButton : public engine::Component {
    ENGINE_TYPE(SFGSelectButton)
public:
    // content
    engine::ui::Selectable* selectedButton = nullptr;

    void OnEnable() override;
};

}  // namespace SkyFlightGame
