#include "games/Catalogue.h"

#include <algorithm>
#include <utility>

#include "dressup/ClownScenes.h"
#include "dressup/SweetGirlScenes.h"
#include "dressup/WardrobeScenes.h"
#include "games/breakout/BreakOutScene.h"
#include "games/eating/EatScene.h"
#include "games/fly/FlyScene.h"
#include "games/common/StandInScenes.h"
#include "games/dance/SwipeDanceScenes.h"
#include "games/dance/rhythm/GameDanceScene.h"
#include "games/jigsaw/PuzzleGameScene.h"
#include "games/jigsaw/PuzzleMenuScene.h"
#include "games/jump/JumpScene.h"
#include "games/line/DrawLineScene.h"
#include "games/math/MathScene.h"
#include "games/memory/MemoryScene.h"
#include "games/park/ParkScene.h"
#include "games/pipes/PipesScenes.h"
#include "games/rampage/DestroyScene.h"
#include "games/roadcrossing/RoadCrossingScene.h"
#include "games/skyflight/SFGGameScene.h"
#include "games/skyflight/SFGMenuScene.h"
#include "games/zigzag/ZigzagScene.h"
#include "shell/SceneNames.h"

using engine::SceneBuilder;

namespace Catalogue {

namespace {
// A game of the whole family; `shown`: with a button in the selector.
MiniGame Game(const std::string& scene, const std::string& title, const std::string& folder, bool shown) {
    MiniGame g;
    g.title = title;
    g.folder = folder;
    g.scenes.push_back({scene, {}, {}});
    g.apps = FamilyApps();
    g.shown = shown;
    return g;
}
MiniGame InSelector(const std::string& scene, const std::string& title, const std::string& folder) {
    return Game(scene, title, folder, true);
}
// A game reached from the home or from another scene; its stand-in leads home.
MiniGame Reached(const std::string& scene, const std::string& title, const std::string& folder) {
    MiniGame g = Game(scene, title, folder, false);
    g.wayBack = WayBack::Home;
    return g;
}

// "DressScene" in each app whose home menu's "Dress" leads to a wardrobe scene: the animals
// dress in their home's chooser and the crocodile in its home, so those apps have none.
MiniGame Wardrobes() {
    using Type = PlayerAniController::PlayerType;
    // The returned builder holds its own copy of `type`, since it is stored in the table and
    // outlives this function's locals.
    auto coats = [](Type type) { return [type] { WardrobeScenes::BuildCoatDress(type); }; };
    auto types = [](Type type) { return [type] { WardrobeScenes::BuildTypesDress(type); }; };
    const std::pair<const char*, SceneBuilder> wardrobes[] = {
        {PetsApp, WardrobeScenes::BuildCatDress},
        {"fox", WardrobeScenes::BuildFoxDress},
        {"parrots", WardrobeScenes::BuildParrotsDress},
        {"donkey", WardrobeScenes::BuildDonkeyDress},
        {"prettygirl", WardrobeScenes::BuildGirlDress},
        {"sweetgirl", SweetGirlScenes::BuildDress},
        {"clown", ClownScenes::BuildDress},
        {"dog", coats(Type::Dog)},
        {"mouse", coats(Type::Mouse)},
        {"giraffe", coats(Type::Giraffe)},
        {"tyrannosaurus", coats(Type::Tyrannosaurus)},
        {"kingkong", coats(Type::KingKong)},
        {"rabbit", coats(Type::Rabbit)},
        {"panda", types(Type::Panda)},
        {"lion", types(Type::ThreeLion)},
        {"elephant", types(Type::Elephant)},
    };
    MiniGame g = Reached("DressScene", "Wardrobe", "wardrobe");
    std::vector<std::string> apps;
    for (const auto& [app, build] : wardrobes) {
        g.ForApp(app, "DressScene", build);
        apps.push_back(app);
    }
    return g.OnlyIn(apps);
}

// Bright backdrops for the stand-ins, one after the other.
constexpr engine::Color kStandInColors[] = {
    engine::Color::Hex(0xFFD23F), engine::Color::Hex(0x8BD346), engine::Color::Hex(0xFFB5C2),
    engine::Color::Hex(0x7FD3FF), engine::Color::Hex(0xC9B79C), engine::Color::Hex(0xFFA552),
};

// The stand-in for `scene` of `game`: its first scene offers the others and leads
// back as the game says; the others lead back to the first.
SceneBuilder StandInFor(const MiniGame& game, const GameScene& scene) {
    StandInScenes::Settings s;
    s.scene = scene.name;
    s.title = game.title;
    const auto& all = All();
    // The place comes from the entry's address, so `game` must be the table's own element and not
    // a copy. The colours repeat after six: "Bricks" at index 7 gets 7 % 6 = 1, the second colour.
    const size_t index = size_t(&game - all.data()) < all.size() ? size_t(&game - all.data()) : 0;
    s.color = kStandInColors[index % std::size(kStandInColors)];
    // Three ways back: a later scene returns to the game's first, while a first scene goes home
    // through an ad or to the selector, as wayBack says.
    if (scene.name != game.scene()) {
        s.backScene = game.scene();
        s.backButton = "BackToMenu";
        s.showSceneName = true;
    } else if (game.wayBack == WayBack::Home) {
        s.backScene = SceneNames::Home;
        s.backButton = "BackToChatty";
        s.backCaption = "Home";
        s.throughAd = true;
    } else {
        s.backScene = SceneNames::Games;
        s.backButton = "BackToGames";
        s.showSceneName = true;
    }
    // Only the first scene lists the others, from index 1 so that it does not offer itself.
    if (scene.name == game.scene())
        for (size_t i = 1; i < game.scenes.size(); ++i) s.others.push_back(game.scenes[i].name);
    // The settings are copied into the builder, so it keeps no reference to `game` or `scene`.
    return [s] { StandInScenes::Build(s); };
}
}  // namespace

std::vector<std::string> FamilyApps() {
    std::vector<std::string> apps = {PetsApp, AnimalsApp, PipesApp};
    apps.insert(apps.end(), std::begin(CharacterApps), std::end(CharacterApps));
    return apps;
}

bool MiniGame::In(const std::string& app) const { return std::find(apps.begin(), apps.end(), app) != apps.end(); }

MiniGame& MiniGame::Builds(std::vector<SceneBuilder> builders) {
    // Stops at the shorter list: surplus builders are dropped and surplus scenes keep the builder
    // they had. For "Jigsaw", With() has made two scenes, so both builders land; called before
    // With(), the second would be lost.
    for (size_t i = 0; i < builders.size() && i < scenes.size(); ++i) scenes[i].build = std::move(builders[i]);
    standIn = false;
    return *this;
}

MiniGame& MiniGame::StandIn() {
    // Clears the shared builders only. A builder set by ForApp() stays and still wins in
    // BuilderOf().
    for (auto& s : scenes) s.build = {};
    standIn = true;
    return *this;
}

MiniGame& MiniGame::With(std::vector<std::string> names) {
    for (auto& n : names) scenes.push_back({std::move(n), {}, {}});
    return *this;
}

MiniGame& MiniGame::OnlyIn(std::vector<std::string> appNames) {
    apps = std::move(appNames);
    return *this;
}

MiniGame& MiniGame::ForApp(const std::string& app, const std::string& scene, SceneBuilder build) {
    for (auto& s : scenes)
        if (s.name == scene) s.perApp[app] = std::move(build);
    return *this;
}

const std::vector<MiniGame>& All() {
    // Built once and constant afterwards, so pointers to its entries stay valid until the program
    // ends. Nothing called from this list may call All() itself, since entering a local static
    // again during its own initialization is undefined.
    static const std::vector<MiniGame> games = {
        // The selector's buttons, in their order.
        InSelector("GameMemory", "Memory", "memory").Builds({MemoryScene::Build}),
        InSelector("GameMath", "Math Quiz", "math").Builds({MathScene::Build}),
        InSelector("GameDrawLine", "Draw Lines", "line").Builds({DrawLineScene::Build}),
        InSelector("PuzzleMenu", "Jigsaw", "jigsaw").With({"PuzzleGame"}).Builds({PuzzleMenuScene::Build, PuzzleGameScene::Build}),
        InSelector("SFGMenu", "Sky Flight", "skyflight").With({"SFGGame"}).Builds({SFGMenuScene::Build, SFGGameScene::Build}),
        InSelector("GameZigzag", "Zigzag", "zigzag").Builds({ZigzagScene::Build}),
        InSelector("GameRoadCrossing", "Road Cross", "roadcrossing").Builds({RoadCrossingScene::Build}),
        InSelector("GameBreakOut", "Bricks", "breakout").Builds({BreakOutScene::Build}),
        InSelector("GameJump", "Jump", "jump").Builds({JumpScene::Build}),
        InSelector("GameDance", "Dance", "dance").Builds({Rhythm::GameDanceScene::Build}),
        // Reached from the home menu or its characters' buttons.
        Wardrobes(),
        Reached("DanceAction", "Dance", "dance").Builds({SwipeDanceScenes::BuildPractice}),
        Reached("DanceScene", "Free Dance", "dance").Builds({SwipeDanceScenes::BuildFreeDance}),
        Reached("EatScene", "Snack Time", "eating").OnlyIn({PetsApp}).Builds({EatScene::Build}),
        Reached("FlyScene", "Fly", "fly").Builds({FlyScene::Build}),
        Reached("WalkScene", "Theme Park", "park").Builds({ParkScene::Build}).ForApp(AnimalsApp, "WalkScene", ParkScene::BuildAnimals),
        Reached("DestroyScene", "Rampage Town", "rampage").Builds({DestroyScene::Build}),
        // The pipe puzzle's screens, whose menu is the start of its own build.
        Game(SceneNames::Main, "Pipes", "pipes", true)
            .With({"Missions", "Levels", "Game", "Options", "HowToPlay", "About"})
            .OnlyIn({PipesApp})
            .Builds({PipesScenes::BuildMain, PipesScenes::BuildMissions, PipesScenes::BuildLevels, PipesScenes::BuildGame,
                     PipesScenes::BuildOptions, PipesScenes::BuildHowToPlay, PipesScenes::BuildAbout}),
    };
    return games;
}

std::vector<const MiniGame*> Shown(const std::string& app) {
    std::vector<const MiniGame*> shown;
    // Taken by reference, because the result points into the table; the address of a loop copy
    // would dangle.
    for (const MiniGame& g : All())
        if (g.shown && g.In(app)) shown.push_back(&g);
    return shown;
}

SceneBuilder BuilderOf(const MiniGame& game, const GameScene& scene, const std::string& app) {
    // The app's own builder comes before the shared one: "WalkScene" gives ParkScene::BuildAnimals
    // in "animals" and ParkScene::Build in "fox".
    if (auto it = scene.perApp.find(app); it != scene.perApp.end()) return it->second;
    if (scene.build) return scene.build;
    return StandInFor(game, scene);
}

std::vector<std::string> AssetRoots() {
    std::vector<std::string> roots;
    // A folder used by several games is listed once, at its first place: the three entries with
    // "dance" give one root.
    for (const MiniGame& g : All())
        if (std::find(roots.begin(), roots.end(), g.folder) == roots.end()) roots.push_back(g.folder);
    roots.push_back("shared");
    return roots;
}

}  // namespace Catalogue
