#pragma once
// The home scene: the character on its spot in a sunny garden, the camera looking
// at it, its voice, voice repeat, effects and action buttons.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "character/PlayerAniController.h"
#include "engine/core/Math.h"

class UIPrettyGirl;

namespace engine {
class Camera;
namespace ui {
class Canvas;
class Widget;
}
}  // namespace engine

namespace HomeScene {

// What a home holds, for the builders of the rest of the scene (the home menu).
struct Home {
    PlayerAniController* character = nullptr;
    RepeatStateMachine* voiceRepeat = nullptr;
    engine::Camera* camera = nullptr;
    engine::ui::Canvas* actionButtons = nullptr;
    std::vector<std::pair<int, std::string>> stories;   // the stories' buttons: number and caption
};

// The main camera looking at the character's spot, over `background`.
engine::Camera& AddCamera(engine::Color background);
// The dance floor button group on the home menu built before (the cat's and the pretty girl's
// homes have one); the back key closes the open group before the menu offers to leave. The
// group's component, or null without a home menu.
UIPrettyGirl* AddDanceFloor();
// "GameScene": the cat's home with the home menu.
void Build();
// A character's home with the home menu, which carries the action buttons; the root object is
// named `name` (empty: after the type).
Home BuildWithMenu(PlayerAniController::PlayerType type, const std::string& name = "");
// The home of any character; without the menu, with its own action buttons when asked.
Home BuildFor(PlayerAniController::PlayerType type, bool withActionButtons = true, const std::string& name = "");
// The home menu with the home's story buttons; the menu's actions go to `current()` (empty: the home's
// character; a home of two characters picks one after the build).
void BuildMenu(Home& home, std::function<PlayerAniController*()> current = {});

}  // namespace HomeScene
