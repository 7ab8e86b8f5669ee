// A game's coins reach the balance once, whatever number of game overs and
// continues a game has.
#include <gtest/gtest.h>

#include "games/common/CoinCredit.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/support/Game.h"

TEST(CoinCredit, CreditsEachCoinOnceAcrossAContinueAndASecondEnd) {
    auto game = testing::Game::Start("Games");
    const int start = PlayerPrefsKey::GetGameCoins();
    CoinCredit credit;
    EXPECT_EQ(credit.Credit(3), 3);  // the first game over
    EXPECT_EQ(credit.Credit(3), 0);  // the same end seen twice (a second tap, the back key)
    EXPECT_EQ(credit.Credit(5), 2);  // after a continue, only the new ones
    EXPECT_EQ(credit.credited(), 5);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), start + 5);
    credit.Reset();                  // a new game
    EXPECT_EQ(credit.Credit(1), 1);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), start + 6);
    EXPECT_TRUE(game.Do("expect pref GameCoins " + std::to_string(start + 6))) << game.lastError();
}
