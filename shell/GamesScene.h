#pragma once
// "Games", the mini-game selector: pages of big picture buttons, one per game
// ("SelectGames_<scene>", the game's picture with its caption under it), as
// many to a page as the screen holds at either orientation; the arrows
// ("PreviousPage", "NextPage"), the back button ("ExitGames"), the more-games
// panel ("MoreGamesPanel", opened by "ShowMoreGames") and the loading panel
// ("LoadingPanel").
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace GamesScene {

// A game's button: the scene it loads, its caption and its picture (a resource path).
struct Entry {
    std::string scene;
    std::string title;
    std::string picture;
};

// How the buttons are laid out on a canvas of `size` (canvas units).
struct Grid {
    int columns = 1;
    int rows = 1;
    int perPage() const { return columns * rows; }
};
Grid GridFor(engine::Vector2 size);

// Builds the selector with `entries` in order, page by page.
void Build(const std::vector<Entry>& entries);

}  // namespace GamesScene
