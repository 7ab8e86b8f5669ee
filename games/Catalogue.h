#pragma once
// The catalogue of mini-games: one entry per game with its scenes and what
// builds them, its caption and picture, its assets folder, the apps it belongs
// to, and whether the selector "Games" shows it. The apps register their scenes
// from it and the selector builds its buttons from it; nothing else lists games.
//
// A game not built yet is a stand-in: its entry ends in StandIn(...), and the
// line that gives it its builders instead (Builds(...)) makes the stand-in go.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace Catalogue {

// The apps of the family.
inline constexpr const char* PetsApp = "pets";        // the default app
inline constexpr const char* AnimalsApp = "animals";  // the lion, the giraffe and the elephant
inline constexpr const char* PipesApp = "pipes";      // the pets with the pipe puzzle, whose menu is "Main"
// The sibling apps of one character each (its home, wardrobe and games under the same scene names).
inline constexpr const char* CharacterApps[] = {"fox",    "tyrannosaurus", "kingkong",   "clown", "parrots", "lion",
                                                "elephant", "donkey",      "prettygirl", "rabbit", "panda",
                                                "sweetgirl", "dog",        "mouse",  "giraffe"};
// Every app of the family: the three above, then the sibling apps.
std::vector<std::string> FamilyApps();

// Where a stand-in's way back leads.
enum class WayBack {
    Games,  // the selector, at once
    Home,   // the home scene, through an interstitial
};

// A scene of a game and what fills it.
struct GameScene {
    std::string name;
    engine::SceneBuilder build;                          // empty: the stand-in
    std::map<std::string, engine::SceneBuilder> perApp;  // builders of apps that fill the name their own way
};

struct MiniGame {
    std::string title;                // the caption under its picture
    std::string folder;               // its assets: assets/<folder>/
    std::vector<GameScene> scenes;    // the first is the one the selector or the home opens
    std::vector<std::string> apps;    // the apps it belongs to
    bool shown = false;               // a button in the selector
    bool standIn = false;             // not built yet: its scenes are stand-ins
    WayBack wayBack = WayBack::Games; // where the stand-in leads back

    // The scene the selector opens.
    const std::string& scene() const { return scenes.front().name; }
    // Its picture in the selector, a resource path.
    std::string picture() const { return "Selector/" + scene(); }
    bool In(const std::string& app) const;

    // Builders of the entry, in the order of `scenes`.
    MiniGame& Builds(std::vector<engine::SceneBuilder> builders);
    // Marks the game as not built yet, with stand-ins for its scenes.
    MiniGame& StandIn();
    // More scenes of the game, opened from its first one.
    MiniGame& With(std::vector<std::string> names);
    // The apps it belongs to, instead of the family's.
    MiniGame& OnlyIn(std::vector<std::string> appNames);
    // `app` fills `scene` with `build` instead.
    MiniGame& ForApp(const std::string& app, const std::string& scene, engine::SceneBuilder build);
};

// Every mini-game, the selector's in button order.
const std::vector<MiniGame>& All();
// The games that `app`'s selector shows, in button order.
std::vector<const MiniGame*> Shown(const std::string& app);
// The builder of `scene` of `game` in `app`: its own, the app's, or the stand-in.
engine::SceneBuilder BuilderOf(const MiniGame& game, const GameScene& scene, const std::string& app);
// The assets roots, searched in turn: each game's folder, then "shared".
std::vector<std::string> AssetRoots();

}  // namespace Catalogue
