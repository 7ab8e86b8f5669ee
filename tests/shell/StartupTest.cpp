// The app from its logo to the home scene, and the loading screen with tips.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ads/MobileAdsManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"

// Follows the app from the logo through the loading screen to the home scene, and checks the tips
// screen that loads other scenes. Each test starts its own game and advances it by simulated time
// or single frames, so the moments of change can be bracketed closely. The ad test swaps in a
// scripted provider, and the tips test picks the destination through PlayerPrefsKey::NextScene.
TEST(Logo, StaysFiveSecondsThenLoadsTheLoadingScreen) {
    auto game = testing::Game::Start("Logo");
    game.RunSeconds(4.95);
    EXPECT_EQ(game.SceneName(), "Logo");
    // 5.05 seconds in all, so the switch must fall within 0.05 seconds of the five-second mark.
    game.RunSeconds(0.1);
    EXPECT_EQ(game.SceneName(), "Main");
}

TEST(LoadingScreen, BarRunsToTheEndBeforeTheSwitch) {
    auto game = testing::Game::Start("Main");  // headless, fixed 1/60 s frames
    game.RunSeconds(0.25);
    EXPECT_EQ(game.SceneName(), "Main");  // the load is done, the bar is not full yet
    EXPECT_EQ(game.Field("//LoadingSceneManager", "LoadingSceneManager.fillTarget"), "1");
    // At 0.55 seconds the bar has had time to reach its target, and only then does the scene
    // change.
    game.RunSeconds(0.3);
    EXPECT_EQ(game.SceneName(), "GameScene");
}

TEST(LoadingScreen, ShowsOneInterstitialPerRunWhenTheBarFirstReachesAFifth) {
    // Starting at the logo puts the ads service in place, so the provider can be set before the
    // loading screen opens.
    auto game = testing::Game::Start("Logo");
    auto provider = std::make_shared<testing::ScriptedAdProvider>();
    provider->SetReady(AdType::Interstitial, true);
    MobileAdsManager::Instance->SetProvider(provider);
    engine::SceneManager::LoadScene("Main");
    game.RunFrames(2);
    // The limit of 60 frames, one second, ends the loop if the bar gets stuck. Checking every
    // frame catches an ad that comes too early, too late or twice.
    for (int i = 0; i < 60 && game.SceneName() == "Main"; ++i) {
        float fill = std::stof(game.Field("//LoadingSceneManager", "LoadingSceneManager.fill"));
        EXPECT_EQ(provider->ShowCount(AdType::Interstitial), fill >= 0.2f ? 1 : 0) << "fill " << fill;
        game.RunFrames(1);
    }
    EXPECT_EQ(game.SceneName(), "GameScene");  // the switch did not wait for the open ad
    EXPECT_TRUE(PlayerPrefsKey::IsShowAdsBefore);
    engine::SceneManager::LoadScene("Main");  // a second visit in the same run
    game.RunSeconds(1);
    EXPECT_EQ(provider->ShowCount(AdType::Interstitial), 1);
    EXPECT_EQ(game.SceneName(), "GameScene");
}

TEST(TipsLoading, TakesItsTipFromTheListOfTheSceneItLoads) {
    const std::set<std::string> rampage{"Destroy all buildings", "Gorillas can grow", "Destroy cars and trees"};
    for (const std::string next : {"DestroyScene", "WalkScene", "GameScene"}) {
        // The tip is drawn at random, so six seeds are tried for each scene.
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            testing::Game::Options o;
            o.scene = "GameScene";
            o.seed = seed;
            auto game = testing::Game::Start(o);
            // Must be set before LoadingTips loads, as that screen takes both its destination and
            // its tip list from it.
            PlayerPrefsKey::NextScene = next;
            engine::SceneManager::LoadScene("LoadingTips");
            game.RunFrames(2);
            std::string tip = game.Text("//LoadingInfo");
            // Checks both directions: "Gorillas can grow" must be accepted for DestroyScene and
            // fails the test for WalkScene.
            EXPECT_EQ(rampage.count(tip) == 1, next == "DestroyScene") << next << ": " << tip;
            EXPECT_EQ(game.Field("//UILoading", "UILoading.SceneName"), next);
        }
    }
}

TEST(Logo, GreetsWithATune) {
    auto game = testing::Game::Start("Logo");
    game.RunFrames(2);
    auto record = engine::Mixer().Record();
    // Stops the test here if nothing was played, because front() on an empty record is undefined.
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.front().clip, "Success");
}
