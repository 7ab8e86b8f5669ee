// The app from its logo to the home scene.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/support/Game.h"

TEST(LoadingScreen, BarRunsToTheEndBeforeTheSwitch) {
    auto game = testing::Game::Start("Main");  // headless, fixed 1/60 s frames
    game.RunSeconds(0.25);
    EXPECT_EQ(game.SceneName(), "Main");  // the load is done, the bar is not full yet
    EXPECT_EQ(game.Field("//LoadingSceneManager", "LoadingSceneManager.fillTarget"), "1");
    game.RunSeconds(0.3);
    EXPECT_EQ(game.SceneName(), "GameScene");
}
