/*
 * Finds a game's button by rewinding the selector to its first page and then paging forward, one
 * tap and one frame at a time.
 */
#include "tests/support/Selector.h"

#include <gtest/gtest.h>

namespace testing {

bool PageToGame(Game& game, const std::string& scene) {
    const std::string button = "//SelectGames_" + scene;
    if (!game.Find(button)) return false;
    // From the first page onwards.
    while (game.Active("//PreviousPage")) {
        game.Click("//PreviousPage");
        game.RunFrames(1);
    }
    // Stops at the button's page or at the last page, where no next arrow is active.
    while (!game.Active(button) && game.Active("//NextPage")) {
        game.Click("//NextPage");
        game.RunFrames(1);
    }
    return game.Active(button);
}

void OpenFromSelector(Game& game, const std::string& scene) {
    ASSERT_TRUE(PageToGame(game, scene)) << "no page of the selector shows " << scene;
    game.Click("//SelectGames_" + scene);
    // Waits at most 300 frames, 5 seconds at the default frame time.
    for (int i = 0; i < 300 && game.SceneName() != scene; ++i) game.RunFrames(1);
    ASSERT_EQ(game.SceneName(), scene);
}

}  // namespace testing
