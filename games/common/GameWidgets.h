#pragma once
// Widgets that the mini-games' screens share beyond the menus' ones.
#include <string>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"

namespace GameWidgets {

// A number label named `name` ("0" at first) at `at` of its parent, under a small caption.
engine::ui::Label& AddCounter(engine::Transform& parent, const std::string& name, const std::string& caption,
                              engine::Vector2 at, int fontSize);

// The bar along the top of a game's screen ("TopBar"), with a back button on its left that
// calls `game`'s `backOperation`; the bar itself lets presses through to the game.
engine::ui::Panel& AddTopBar(engine::Transform& parent, engine::Component& game, const std::string& backOperation);

// The main camera of a flat game ("Main Camera"), at `position` looking along +z,
// orthographic and 10 world units from the bottom of the screen to the top.
engine::Camera& AddFlatCamera(engine::Vector3 position, engine::Color background);

}  // namespace GameWidgets
