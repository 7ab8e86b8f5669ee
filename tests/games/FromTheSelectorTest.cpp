// Both games opened from the mini-game selector, played to their result, and
// left again, with the coins they earned in the stored balance.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "games/math/GameController.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/memory/MemoryTable.h"
#include "tests/support/Game.h"

namespace {
// Opens `scene` with its button on the selector and waits for it.
void Open(testing::Game& game, const std::string& scene) {
    game.RunSeconds(0.6);  // the selector ignores its buttons for the first half second of a run
    game.Click("//SelectGames_" + scene);
    for (int i = 0; i < 300 && game.SceneName() != scene; ++i) game.RunFrames(1);
    ASSERT_EQ(game.SceneName(), scene);
    game.RunFrames(1);
}

void BackToTheSelector(testing::Game& game, const std::string& button) {
    game.Click(button);
    for (int i = 0; i < 120 && game.SceneName() != "Games"; ++i) game.RunFrames(1);
    EXPECT_EQ(game.SceneName(), "Games");
}
}  // namespace

TEST(FromTheSelector, BothGamesPlayToTheirResultsAndTheirCoinsAddUp) {
    auto game = testing::Game::Start("Games");
    engine::SecureRandom::Script(3);
    Open(game, "GameMemory");
    testing::MemoryTable table(std::move(game));
    table.SolveDeck();                             // 2 coins
    for (int i = 0; i < 4; ++i) table.FailMove();  // out of moves
    table.game.RunSeconds(1);
    table.game.Click("//CloseGameAds");
    EXPECT_EQ(table.game.Text("//label_youcoin"), "2");
    BackToTheSelector(table.game, "//BackTOSelectGameScene");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 2);

    testing::Game& game2 = table.game;
    Open(game2, "GameMath");
    auto* quiz = engine::GameObject::FindObjectOfType<GameMath::GameController>();
    game2.Click("//StartPlay");
    for (int i = 0; i < 3; ++i) {
        game2.RunSeconds(0.3);
        game2.Click("//CheckAnswer_" + std::to_string(quiz->trueID));
    }
    game2.RunSeconds(11);  // the bar runs out
    EXPECT_TRUE(game2.Active("//failWindow"));
    EXPECT_EQ(game2.Text("//ResultCoinValue"), "3");
    BackToTheSelector(game2, "//ExitLittleGame");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 5);
    EXPECT_TRUE(game2.Do("expect pref GameCoins 55")) << game2.lastError();
}
