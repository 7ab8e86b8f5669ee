#include "app/Apps.h"

#include "character/HomeScene.h"
#include "engine/core/Scene.h"
#include "games/math/MathScene.h"
#include "games/memory/MemoryScene.h"
#include "games/pipes/PipesScenes.h"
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
    // "Main" is the pipe puzzle's menu in the puzzle's own app, the loading screen elsewhere.
    SceneManager::Register("Main", [] {
        if (SceneManager::app().name == PipesApp)
            PipesScenes::BuildMain();
        else
            ShellScenes::BuildMainLoading();
    });
    SceneManager::Register("Missions", PipesScenes::BuildMissions);
    SceneManager::Register("Levels", PipesScenes::BuildLevels);
    SceneManager::Register("Game", PipesScenes::BuildGame);
    SceneManager::Register("Options", PipesScenes::BuildOptions);
    SceneManager::Register("HowToPlay", PipesScenes::BuildHowToPlay);
    SceneManager::Register("About", PipesScenes::BuildAbout);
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

    // The pipe puzzle with the home around it: "Main" is the puzzle's menu here.
    AppDefinition pipes = pets;
    pipes.name = PipesApp;
    pipes.productName = "Chatty Pipes";
    pipes.packageId = "com.chatty.pipes";
    pipes.scenes.insert(pipes.scenes.end(), {"Missions", "Levels", "Game", "Options", "HowToPlay", "About"});
    SceneManager::RegisterApp(pipes);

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
