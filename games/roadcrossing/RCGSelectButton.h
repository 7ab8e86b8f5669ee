#pragma once
// Makes a button the selected control while its panel is shown, so the Return
// key (or a pad's submit) presses it: the start panel's big play area.
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace RoadCrossing {

class RCGSelectButton : public engine::Component {
    ENGINE_TYPE(RCGSelectButton)
public:
    // content
    engine::ui::Selectable* selectedButton = nullptr;

    void OnEnable() override;
};

}  // namespace RoadCrossing
