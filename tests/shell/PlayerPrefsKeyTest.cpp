// The coin balance and the more-apps prompt pacing.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/support/Game.h"

namespace {
// Checks coin arithmetic and its change event, the pacing of the more-apps prompt and the rampage
// ads, the click guard, and the home scene's coin label. The coin tests share this fixture, which
// starts a bare runtime and counts each event in `raised`. The pacing tests start and stop a
// runtime themselves, while the guard and label tests run a whole GameScene.
struct Coins : ::testing::Test {
    int raised = 0;
    void SetUp() override {
        engine::Runtime::Start({});
        // The handler captures the fixture, so the event must not be raised once the fixture is
        // gone.
        PlayerPrefsKey::OnCoinChange.Add(nullptr, "Count", [this] { ++raised; });
    }
    void TearDown() override { engine::Runtime::Shutdown(); }
};
}  // namespace

TEST_F(Coins, AFreshInstallHasFiftyAndASpendBeyondTheBalanceStoresZero) {
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
    // 50 - 80 would be -30, and the stored result is 0. The read below defaults to -1, so a key
    // that was never written cannot pass for a stored zero.
    PlayerPrefsKey::AddGameCoins(-80);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameCoins", -1), 0);
    EXPECT_EQ(raised, 1);
}

TEST_F(Coins, EveryCallRaisesTheEventEvenWithoutAChange) {
    PlayerPrefsKey::AddGameCoins(0);
    PlayerPrefsKey::AddGameCoins(5);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 55);
    EXPECT_EQ(raised, 2);
}

TEST_F(Coins, AHugeRewardStopsAtTheLargestBalanceInsteadOfWrappingAround) {
    // Written straight to the key, so the next call has room for only 10 more coins.
    engine::PlayerPrefs::SetInt("GameCoins", INT_MAX - 10);
    PlayerPrefsKey::AddGameCoins(INT_MAX);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), INT_MAX);
    // INT_MAX + INT_MIN is -1, which again ends at zero.
    PlayerPrefsKey::AddGameCoins(INT_MIN);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
}

TEST(MorePrompt, ShowsOnTheFirstFourthTenthTwentiethAndThirtyFifthRequest) {
    engine::Runtime::Start({});
    std::vector<int> shownAt;
    // The gaps between shows grow: 3, 6, 10, 15. Running on to 40 also catches a show that comes
    // too soon after the 35th.
    for (int request = 1; request <= 40; ++request)
        if (PlayerPrefsKey::RequestMorePrompt()) shownAt.push_back(request);
    EXPECT_EQ(shownAt, (std::vector<int>{1, 4, 10, 20, 35}));
    engine::Runtime::Shutdown();
}

TEST(RampageAds, DueAtEverySecondStartWhileAdsAreShown) {
    engine::Runtime::Start({});
    std::vector<bool> due;
    for (int start = 1; start <= 6; ++start) {
        // Starts and shown ads at each check are 1/0, 2/0, 3/1, 4/1, 5/2 and 6/2; the second of
        // each pair is due. The start must be counted before the question is asked.
        ++PlayerPrefsKey::DestroyAdsNumber;
        due.push_back(PlayerPrefsKey::CanshowDestroyAds());
        if (due.back()) ++PlayerPrefsKey::DestroyShowAdsNumber;  // an ad was shown
    }
    EXPECT_EQ(due, (std::vector<bool>{false, true, false, true, false, true}));
    engine::Runtime::Shutdown();
}

TEST(PointerGuards, TheSceneIsGuardedForHalfASecondAfterTheMorePageCloses) {
    auto game = testing::Game::Start("GameScene");
    // Gets past the half second after the start, when the guard holds as well.
    game.RunSeconds(1);
    EXPECT_FALSE(PlayerPrefsKey::IsMouseOveUGUI());
    PlayerPrefsKey::MoreCloseTime = float(engine::Time::time());
    game.RunSeconds(0.45);
    EXPECT_TRUE(PlayerPrefsKey::IsMouseOveUGUI());
    game.RunSeconds(0.1);
    EXPECT_FALSE(PlayerPrefsKey::IsMouseOveUGUI());
}

TEST(CoinLabelAtHome, ShowsTheBalanceAndFollowsEveryChange) {
    auto game = testing::Game::Start("GameScene");
    game.RunFrames(2);
    EXPECT_EQ(game.Text("//CoinLabel"), "50");
    // No frame runs before the label is read, so the text must change within the call itself.
    PlayerPrefsKey::AddGameCoins(7);
    EXPECT_EQ(game.Text("//CoinLabel"), "57");
    engine::GameObject::FindAny("CoinLabel")->SetActive(false);
    PlayerPrefsKey::AddGameCoins(1);
    EXPECT_EQ(PlayerPrefsKey::OnCoinChange.Count(), 0);  // a hidden label stops listening
}
