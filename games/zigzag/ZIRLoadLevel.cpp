/*
 * Forwards three button operations, bound by name in the constructor, to the application and the
 * scene manager, and keeps no state between calls.
 */
#include "games/zigzag/ZIRLoadLevel.h"

#include "engine/core/Scene.h"
#include "engine/platform/Application.h"

using namespace engine;

namespace Zigzag {

ZIRLoadLevel::ZIRLoadLevel() {
    Bind("LoadURL", &ZIRLoadLevel::LoadURL);
    Bind("LoadLevel", &ZIRLoadLevel::LoadLevel);
    Bind("RestartLevel", &ZIRLoadLevel::RestartLevel);
}

void ZIRLoadLevel::LoadURL(const std::string& urlName) { Application::OpenURL(urlName); }

void ZIRLoadLevel::LoadLevel(const std::string& levelName) { SceneManager::LoadScene(levelName); }

// Asks for the active scene's name at the press, so the same button works in any scene.
void ZIRLoadLevel::RestartLevel() { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }

}  // namespace Zigzag
