#pragma once
// The home scene: the character on its spot in a sunny garden, the camera looking
// at it, its voice, voice repeat, effects and action buttons.
#include <string>
#include <utility>
#include <vector>

#include "character/PlayerAniController.h"

namespace engine {
class Camera;
namespace ui {
class Canvas;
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

// "GameScene": the cat's home.
void Build();
// The home of any character.
Home BuildFor(PlayerAniController::PlayerType type, bool withActionButtons = true);
// One home per kind of character ("TestFox", ...), for the tests and for a look in the window.
std::vector<std::pair<std::string, PlayerAniController::PlayerType>> CharacterScenes();

}  // namespace HomeScene
