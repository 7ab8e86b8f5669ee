// The mini-game selector: its buttons, the more-games panel, and the way home
// with an ad of a kind drawn at random.
#include <gtest/gtest.h>

#include "ads/MobileAdsManager.h"
#include "engine/platform/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/Catalogue.h"
#include "shell/PlayerPrefsKey.h"
#include "shell/UIGames.h"
#include "shell/UIOutDoor.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"
#include "tests/support/Selector.h"

using namespace engine;

namespace {
testing::Game Selector() {
    auto game = testing::Game::Start("Games");
    game.RunSeconds(0.6);  // past the start's half second of the more-apps guard
    return game;
}
testing::ScriptedAdProvider& Ads() {
    auto& service = GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
    auto provider = std::make_shared<testing::ScriptedAdProvider>();
    service.SetProvider(provider);
    return *provider;
}
// Seeds the run's random source so that the next whole number from 0 to 1 is `draw`.
void NextDrawIs(int draw) {
    for (uint64_t seed = 1;; ++seed) {
        Random::InitState(seed);
        if (Random::Range(0, 2) == draw) {
            Random::InitState(seed);
            return;
        }
    }
}
}  // namespace

TEST(Selector, LeavingTriesTheAdThatTheDrawPutsFirstAndAlwaysArrivesHome) {
    struct Row {
        bool interstitial, video;
        int draw;
        const char* shown;  // "interstitial", "video" or "none"
    };
    const Row rows[] = {
        {true, true, 1, "interstitial"}, {true, true, 0, "video"},
        {true, false, 1, "interstitial"}, {true, false, 0, "interstitial"},
        {false, true, 1, "video"},        {false, true, 0, "video"},
        {false, false, 1, "none"},        {false, false, 0, "none"},
    };
    for (const Row& row : rows) {
        for (ShowResult result : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
            SCOPED_TRACE(std::to_string(row.interstitial) + std::to_string(row.video) + " draw " +
                         std::to_string(row.draw) + " result " + std::to_string(int(result)));
            auto game = Selector();
            auto& ads = Ads();
            ads.SetReady(AdType::Interstitial, row.interstitial);
            ads.SetReady(AdType::Video, row.video);
            ads.result = result;
            NextDrawIs(row.draw);
            game.Back();
            std::string shown = ads.ShowCount(AdType::Interstitial) ? "interstitial"
                                : ads.ShowCount(AdType::Video)      ? "video"
                                                                    : "none";
            EXPECT_EQ(shown, row.shown);
            EXPECT_EQ(ads.shows.size(), shown == "none" ? 0u : 1u);
            if (shown == "interstitial") {
                game.RunFrames(2);
                EXPECT_EQ(game.SceneName(), "Games");  // until the child closes the ad
                ads.CloseInterstitial();
            }
            game.RunFrames(2);
            EXPECT_EQ(game.SceneName(), "GameScene");
        }
    }
}

TEST(Selector, EveryMiniGameHasAButtonThatLoadsItsSceneBehindTheLoadingPanel) {
    for (const Catalogue::MiniGame* mini : Catalogue::Shown(Catalogue::PetsApp)) {
        SCOPED_TRACE(mini->scene());
        auto game = Selector();
        SceneManager::SetSimulatedLoadSeconds(0.3f);  // long enough to see the panel
        std::string button = "//SelectGames_" + mini->scene();
        ASSERT_TRUE(testing::PageToGame(game, mini->scene()));
        game.Click(button);
        EXPECT_TRUE(game.Do("expect active //LoadingPanel true")) << game.lastError();
        game.RunSeconds(0.4);
        EXPECT_EQ(game.SceneName(), mini->scene());
        if (!mini->standIn) continue;  // those games are tested with their own scenes
        game.Click("//BackToGames");
        game.RunFrames(2);
        EXPECT_EQ(game.SceneName(), "Games");
    }

    // A scene the build does not know leaves the loading panel up.
    auto game = Selector();
    game.Find("//UIGames")->GetComponent<UIGames>()->SelectGames("NoSuchGame");
    game.RunFrames(3);
    EXPECT_EQ(game.SceneName(), "Games");
    EXPECT_TRUE(game.Do("expect active //LoadingPanel true")) << game.lastError();
}

TEST(Selector, JustAfterTheMoreAppsPageClosedNoButtonWorks) {
    auto game = Selector();
    PlayerPrefsKey::MoreCloseTime = float(Time::time());
    game.Click("//SelectGames_GameDrawLine");
    game.Back();
    game.Click("//ExitGames");
    game.RunFrames(2);
    EXPECT_EQ(game.SceneName(), "Games");
    EXPECT_TRUE(game.Do("expect active //LoadingPanel false")) << game.lastError();
    game.RunSeconds(0.5);
    game.Click("//ExitGames");
    game.RunFrames(2);
    EXPECT_EQ(game.SceneName(), "GameScene");
}

TEST(Selector, ShowsTheBannerWhileItIsOpenAndHidesItWhenLeft) {
    auto game = Selector();
    auto& ads = Ads();
    SceneManager::LoadScene("Games");  // a fresh selector with the service in place
    game.RunFrames(2);
    EXPECT_EQ(ads.bannerCalls, (std::vector<std::string>{"hide", "show 7"}));  // the old one left, the new one opened
    game.Click("//SelectGames_PuzzleMenu");
    game.RunFrames(2);
    // The selector's banner went as it left; the jigsaw's menu shows its own.
    EXPECT_EQ(ads.bannerCalls, (std::vector<std::string>{"hide", "show 7", "hide", "show 7"}));
    EXPECT_EQ(game.SceneName(), "PuzzleMenu");
}

TEST(Selector, TheMoreGamesPanelOpensAStorePageAndClosesHalfASecondAfterClose) {
    for (bool withMenu : {false, true}) {
        SCOPED_TRACE(withMenu ? "with a home menu" : "without one");
        auto game = Selector();
        auto& ads = Ads();
        if (withMenu) GameObject::Create("UIOutDoor").AddComponent<UIOutDoor>();
        game.RunFrames(1);
        const size_t banners = ads.bannerCalls.size();

        game.Click("//ShowMoreGames");
        EXPECT_TRUE(game.Do("expect active //MoreGamesPanel true")) << game.lastError();
        game.Click("//ClickMoreApp_2");
        EXPECT_EQ(Application::openedLinks().back(), UIOutDoor::DefaultMoreApps()[2]);

        game.Click("//CloseMoreApp");
        game.RunSeconds(0.45);
        EXPECT_TRUE(game.Do("expect active //MoreGamesPanel true")) << game.lastError();
        EXPECT_EQ(ads.bannerCalls.size(), banners);
        game.RunSeconds(0.1);
        EXPECT_TRUE(game.Do("expect active //MoreGamesPanel false")) << game.lastError();
        // The home menu, when there is one, shows its ads again.
        ASSERT_EQ(ads.bannerCalls.size(), banners + (withMenu ? 1 : 0));
        if (withMenu) {
            EXPECT_EQ(ads.bannerCalls.back(), "show 7");
        }
        EXPECT_EQ(game.SceneName(), "Games");
    }
}
