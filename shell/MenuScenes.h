#pragma once
// The scenes around the home menu: the mini-game selector "Games", stand-in
// scenes for the places the menu leads to until their games arrive (each with
// a way back), and the three-animal home.
#include <string>
#include <vector>

namespace MenuScenes {

// A mini-game the selector offers: its scene and its button's caption.
struct MiniGame {
    const char* scene;
    const char* title;
    bool placeholder;  // this code base has only a stand-in for it so far
};
// Every mini-game of the selector, in button order.
const std::vector<MiniGame>& MiniGames();

// "Games": a button per mini-game ("SelectGames_<scene>"), the back button ("ExitGames"),
// the more-games panel ("MoreGamesPanel", opened by "ShowMoreGames") and the loading panel ("LoadingPanel").
void BuildGames();
// A stand-in mini-game scene named `scene`, with a button back to "Games".
void BuildGamePlaceholder(const std::string& scene, const std::string& title);
// Stand-ins for the walk and rampage scenes and the wardrobe, with a button back home.
void BuildWalkPlaceholder();
void BuildDestroyPlaceholder();
void BuildDressPlaceholder();
// The walk scene's stand-in of the three-animal build: the chosen animal, and its
// button group under "UIReplace/UI Root/Panel_Main" ("LionButtons", "GiraffeButtons", "EleButtons").
void BuildAnimalsWalk();
// The home of the three-animal build: the lion, the giraffe and the elephant to choose from, and the menu.
void BuildAnimalsHome();

}  // namespace MenuScenes
