#include "app/Apps.h"

#include <map>
#include <utility>

#include "app/FamilyLauncher.h"
#include "app/Homes.h"
#include "character/ExtrasScenes.h"
#include "character/HomeScene.h"
#include "engine/core/Scene.h"
#include "games/Catalogue.h"
#include "shell/GamesScene.h"
#include "shell/MenuScenes.h"
#include "shell/SceneNames.h"
#include "shell/ShellScenes.h"

using engine::AppDefinition;
using engine::SceneBuilder;
using engine::SceneManager;

namespace {
// Scene names with their builders per app: several apps fill one name with
// different content ("Main", "GameScene", "WalkScene").
class SceneTable {
public:
    // `app` fills `scene` with `build`; an empty `app` is every app without a builder of its own.
    void Fill(const std::string& scene, const std::string& app, SceneBuilder build) {
        if (_builders.find(scene) == _builders.end()) _order.push_back(scene);
        _builders[scene][app] = std::move(build);
    }
    // Registers one builder per name that picks the running app's.
    void RegisterAll() const {
        for (const std::string& scene : _order) {
            auto byApp = _builders.at(scene);
            SceneManager::Register(scene, [byApp] {
                auto it = byApp.find(SceneManager::app().name);
                if (it == byApp.end()) it = byApp.find("");
                if (it != byApp.end()) it->second();
            });
        }
    }

private:
    std::vector<std::string> _order;
    std::map<std::string, std::map<std::string, SceneBuilder>> _builders;
};

// The selector of the running app, from the catalogue.
void BuildGames() {
    std::vector<GamesScene::Entry> entries;
    for (const Catalogue::MiniGame* game : Catalogue::Shown(SceneManager::app().name))
        entries.push_back({game->scene(), game->title, game->picture()});
    GamesScene::Build(entries);
}

// An app of the family: the shell's scenes, then every game of the catalogue that belongs to it.
AppDefinition FamilyApp(const std::string& name, const std::vector<std::string>& shellScenes) {
    AppDefinition app;
    app.name = name;
    app.scenes = shellScenes;
    for (const Catalogue::MiniGame& game : Catalogue::All())
        if (game.In(name))
            for (const Catalogue::GameScene& scene : game.scenes) app.scenes.push_back(scene.name);
    return app;
}
}  // namespace

namespace Apps {

void RegisterAll() {
    SceneTable table;
    table.Fill("Logo", "", ShellScenes::BuildLogo);
    table.Fill(SceneNames::Main, "", ShellScenes::BuildMainLoading);
    table.Fill("LoadingTips", "", ShellScenes::BuildTipsLoading);
    table.Fill(SceneNames::Home, "", HomeScene::Build);
    table.Fill(SceneNames::Home, DefaultApp, Homes::BuildCatHome);
    table.Fill(SceneNames::Home, AnimalsApp, MenuScenes::BuildAnimalsHome);
    table.Fill(SceneNames::Home, PipesApp, ExtrasScenes::BuildCrocodileHome);  // the crocodile's home
    for (const Homes::Sibling& sibling : Homes::Siblings()) table.Fill(SceneNames::Home, sibling.app, sibling.home);
    table.Fill(LauncherScene, LauncherApp, FamilyLauncher::Build);
    table.Fill(SceneNames::Games, "", BuildGames);
    for (const Catalogue::MiniGame& game : Catalogue::All())
        for (const Catalogue::GameScene& scene : game.scenes)
            for (const std::string& app : game.apps) table.Fill(scene.name, app, Catalogue::BuilderOf(game, scene, app));
    table.RegisterAll();

    const std::vector<std::string> shell = {"Logo", SceneNames::Main, SceneNames::Home, "LoadingTips",
                                            SceneNames::Games};
    AppDefinition pets = FamilyApp(DefaultApp, shell);
    pets.productName = "Chatty Pets";
    pets.packageId = "com.chatty.pets";
    SceneManager::RegisterApp(pets);

    AppDefinition animals = FamilyApp(AnimalsApp, shell);
    animals.productName = "Chatty Animals";
    animals.packageId = "com.chatty.animals";
    SceneManager::RegisterApp(animals);

    // The pets with the pipe puzzle, whose menu "Main" follows the logo.
    std::vector<std::string> pipesShell = shell;
    pipesShell.erase(pipesShell.begin() + 1);  // "Main" is the puzzle's
    AppDefinition pipes = FamilyApp(PipesApp, pipesShell);
    pipes.productName = "Chatty Pipes";
    pipes.packageId = "com.chatty.pipes";
    SceneManager::RegisterApp(pipes);

    // One app per character: its home, wardrobe and games under the same scene names.
    for (const Homes::Sibling& sibling : Homes::Siblings()) {
        AppDefinition app = FamilyApp(sibling.app, shell);
        app.productName = "Chatty " + sibling.title;
        app.packageId = "com.chatty." + sibling.app;
        SceneManager::RegisterApp(app);
    }

    // The family's launcher: a picture of each app's character starts that app.
    AppDefinition launcher;
    launcher.name = LauncherApp;
    launcher.scenes = {LauncherScene};
    launcher.productName = "Chatty Family";
    launcher.packageId = "com.chatty.family";
    SceneManager::RegisterApp(launcher);
}

}  // namespace Apps
