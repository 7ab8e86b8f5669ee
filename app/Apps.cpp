#include "app/Apps.h"

#include "engine/Scene.h"
#include "games/math/MathScene.h"
#include "games/memory/MemoryScene.h"
#include "shell/ShellScenes.h"

using engine::AppDefinition;
using engine::SceneManager;

namespace Apps {

void RegisterAll() {
    SceneManager::Register("Logo", ShellScenes::BuildLogo);
    SceneManager::Register("Main", ShellScenes::BuildMainLoading);
    SceneManager::Register("LoadingTips", ShellScenes::BuildTipsLoading);
    SceneManager::Register("GameScene", ShellScenes::BuildHomePlaceholder);
    SceneManager::Register("GameMemory", MemoryScene::Build);
    SceneManager::Register("GameMath", MathScene::Build);

    AppDefinition pets;
    pets.name = DefaultApp;
    pets.scenes = {"Logo", "Main", "GameScene", "LoadingTips", "GameMemory", "GameMath"};
    SceneManager::RegisterApp(pets);
}

}  // namespace Apps
