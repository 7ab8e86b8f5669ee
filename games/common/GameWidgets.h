#pragma once
// Widgets that the mini-games' screens share beyond the menus' ones.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace GameWidgets {

// A number label named `name` ("0" at first) at `at` of its parent, under a small caption.
engine::ui::Label& AddCounter(engine::Transform& parent, const std::string& name, const std::string& caption,
                              engine::Vector2 at, int fontSize);

}  // namespace GameWidgets
