#include "app/Apps.h"

#include "character/HomeScene.h"
#include "engine/core/Scene.h"
#include "games/math/MathScene.h"
#include "games/memory/MemoryScene.h"
#include "shell/MenuScenes.h"
#include "shell/ShellScenes.h"

using engine::AppDefinition;
using engine::SceneManager;

namespace {
// The three-animal build has scenes of its own under the names every scene loads.
engine::SceneBuilder AnimalsOr(engine::SceneBuilder animals, engine::SceneBuilder other) {
    return [animals, other] {
        if (SceneManager::app().name == Apps::AnimalsApp)
            animals();
        else
            other();
    };
}
}  // namespace

namespace Apps {

void RegisterAll() {
    SceneManager::Register("Logo", ShellScenes::BuildLogo);
    SceneManager::Register("Main", ShellScenes::BuildMainLoading);
    SceneManager::Register("LoadingTips", ShellScenes::BuildTipsLoading);
    SceneManager::Register("GameScene", AnimalsOr(MenuScenes::BuildAnimalsHome, HomeScene::Build));
    SceneManager::Register("Games", MenuScenes::BuildGames);
    for (const auto& game : MenuScenes::MiniGames())
        if (game.placeholder)
            SceneManager::Register(game.scene, [game] { MenuScenes::BuildGamePlaceholder(game.scene, game.title); });
    SceneManager::Register("WalkScene", AnimalsOr(MenuScenes::BuildAnimalsWalk, MenuScenes::BuildWalkPlaceholder));
    SceneManager::Register("DestroyScene", MenuScenes::BuildDestroyPlaceholder);
    SceneManager::Register("DressScene", MenuScenes::BuildDressPlaceholder);
    SceneManager::Register("GameMemory", MemoryScene::Build);
    SceneManager::Register("GameMath", MathScene::Build);

    AppDefinition pets;
    pets.name = DefaultApp;
    pets.productName = "Chatty Pets";
    pets.packageId = "com.chatty.pets";
    pets.scenes = {"Logo", "Main", "GameScene", "LoadingTips", "GameMemory", "GameMath"};
    pets.scenes.insert(pets.scenes.end(), {"Games", "WalkScene", "DestroyScene", "DressScene"});
    for (const auto& game : MenuScenes::MiniGames())
        if (game.placeholder) pets.scenes.push_back(game.scene);
    SceneManager::RegisterApp(pets);

    AppDefinition animals = pets;
    animals.name = AnimalsApp;
    animals.productName = "Chatty Animals";
    animals.packageId = "com.chatty.animals";
    SceneManager::RegisterApp(animals);

    // A home for each kind of character, to test and to look at in the window.
    AppDefinition characters;
    characters.name = "characters";
    for (const auto& [scene, type] : HomeScene::CharacterScenes()) {
        SceneManager::Register(scene, [type = type] { HomeScene::BuildFor(type); });
        characters.scenes.push_back(scene);
    }
    SceneManager::RegisterApp(characters);
}

}  // namespace Apps
