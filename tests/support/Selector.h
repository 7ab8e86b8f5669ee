#pragma once
// Reaching a game's button in the selector "Games" as a child does: by tapping
// the page arrows until its page shows.
#include <string>

#include "tests/support/Game.h"

namespace testing {

// Turns the selector's pages by touch until "SelectGames_<scene>" shows; false when no page has it.
bool PageToGame(Game& game, const std::string& scene);
// Pages to the game's button, taps it and waits for its scene (fails the test when it does not come).
void OpenFromSelector(Game& game, const std::string& scene);

}  // namespace testing
