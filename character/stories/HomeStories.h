#pragma once
// The little stories of each character's home: its story members with their
// props, paths and sounds, the camera shake, and the buttons that start them.
#include <string>
#include <vector>

#include "character/PlayerAniController.h"

namespace HomeStories {

// A story's button: the action number it asks for and its caption.
struct Button {
    int number;
    std::string caption;
};

// Builds the stories of `type` around `character` (in the scene being built);
// returns their buttons (the prologue has none: it runs on every entry).
std::vector<Button> Place(PlayerAniController::PlayerType type, PlayerAniController& character);

}  // namespace HomeStories
