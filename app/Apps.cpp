#include "app/Apps.h"

#include "engine/Scene.h"
#include "shell/ShellScenes.h"

using engine::AppDefinition;
using engine::SceneManager;

namespace Apps {

void RegisterAll() {
    SceneManager::Register("Logo", ShellScenes::BuildLogo);
    SceneManager::Register("Main", ShellScenes::BuildMainLoading);
    SceneManager::Register("LoadingTips", ShellScenes::BuildTipsLoading);
    SceneManager::Register("GameScene", ShellScenes::BuildHomePlaceholder);

    AppDefinition pets;
    pets.name = DefaultApp;
    pets.scenes = {"Logo", "Main", "GameScene", "LoadingTips"};
    SceneManager::RegisterApp(pets);
}

}  // namespace Apps
