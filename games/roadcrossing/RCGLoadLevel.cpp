/*
 * Gives buttons named handlers for leaving or ending the run, and watches the Escape key each
 * frame. The constructor binds the names, so a handler renamed here must keep its bound string for
 * existing callers.
 */
#include "games/roadcrossing/RCGLoadLevel.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "games/roadcrossing/RCGGameController.h"
#include "shell/SceneNames.h"

using namespace engine;

namespace RoadCrossing {

RCGLoadLevel::RCGLoadLevel() {
    Bind("LoadURL", &RCGLoadLevel::LoadURL);
    Bind("LoadLevel", &RCGLoadLevel::LoadLevel);
    Bind("ShowOver", &RCGLoadLevel::ShowOver);
    Bind("RestartLevel", &RCGLoadLevel::RestartLevel);
}

void RCGLoadLevel::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) SceneManager::LoadScene(SceneNames::Games);
}

void RCGLoadLevel::LoadURL(const std::string& urlName) { Application::OpenURL(urlName); }
void RCGLoadLevel::LoadLevel(const std::string& levelName) { SceneManager::LoadScene(levelName); }
// Loading the active scene by its own name starts it afresh.
void RCGLoadLevel::RestartLevel() { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }

void RCGLoadLevel::ShowOver() {
    // Without a controller in the scene the request does nothing.
    if (auto* game = GameObject::FindObjectOfType<RCGGameController>()) game->GameOverSet();
}

}  // namespace RoadCrossing
