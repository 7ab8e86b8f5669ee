// The ad service with the null provider and with a scripted one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsVideo.h"
#include "ads/MobileAdsManager.h"
#include "ads/NullAdProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"

namespace {
// The start scene carries the service; the tests begin there.
struct Ads : ::testing::Test {
    std::unique_ptr<testing::Game> game;
    MobileAdsManager* ads = nullptr;
    void SetUp() override {
        game = std::make_unique<testing::Game>(testing::Game::Start("Logo"));
        // Borrowed from the running scene, so it is good only until TearDown drops the game. The
        // assertion is fatal, and a fatal failure in SetUp keeps the test body from running with a
        // null service.
        ads = MobileAdsManager::Instance.get();
        ASSERT_NE(ads, nullptr);
    }
    void TearDown() override { game.reset(); }
    // The test shares ownership with the service, so it can still drive the provider after the
    // service has let go of it.
    std::shared_ptr<testing::ScriptedAdProvider> Scripted() {
        auto p = std::make_shared<testing::ScriptedAdProvider>();
        ads->SetProvider(p);
        return p;
    }
};
}  // namespace

// Only 0 and 2 have a meaning besides failure; 1 and everything outside the known range, below
// zero as well as above, come out as Failed.
TEST(AdResults, ToShowResultMapsByTable) {
    struct Case {
        int in;
        ShowResult out;
    } cases[] = {{0, ShowResult::Finished}, {1, ShowResult::Failed}, {2, ShowResult::Skipped},
                 {3, ShowResult::Failed},   {4, ShowResult::Failed}, {-1, ShowResult::Failed}};
    for (const auto& c : cases) EXPECT_EQ(AdResultExtensions::ToShowResult(c.in), c.out) << c.in;
}

TEST_F(Ads, TheNullProviderIsNeverReadyAndFailsRewardsAtOnce) {
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_FALSE(ads->IsRewardedAdReady());
    EXPECT_FALSE(ads->IsVideoAdReady());
    std::vector<ShowResult> results;
    ads->ShowRewardedAd([&](ShowResult r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed}));  // before the call returned
    EXPECT_TRUE(engine::Log::Contains("[MobileAdsManager] ShowRewardedAd requested"));
}

TEST_F(Ads, ASceneChangeThroughAnInterstitialGoesOnAtOnceWithoutAnAd) {
    ads->ShowInterstitialAds("Main");
    EXPECT_TRUE(engine::Log::Contains("[MobileAdsManager] ShowInterstitialAds requested, nextScene: Main"));
    // No handler was left waiting for a close: with no ad to show, the scene change was asked for
    // directly.
    EXPECT_EQ(ads->InterstitialClosed.Count(), 0);
    game->RunFrames(2);
    EXPECT_EQ(game->SceneName(), "Main");
}

TEST_F(Ads, EmptySceneNamesChangeNoScene) {
    ads->ShowInterstitialAds("");
    ads->ShowSpecialVideo("");
    EXPECT_EQ(ads->InterstitialClosed.Count(), 0);
    game->RunFrames(3);
    EXPECT_EQ(game->SceneName(), "Logo");
}

TEST_F(Ads, ASpecialVideoLoadsItsSceneWhateverTheResult) {
    for (bool ready : {false, true}) {
        auto p = Scripted();
        p->SetReady(AdType::Video, ready);
        // Skipped is the result least like a success, which shows that the video's outcome does
        // not decide whether the scene loads.
        p->result = ShowResult::Skipped;
        ads->ShowSpecialVideo("Main");
        game->RunFrames(2);
        EXPECT_EQ(game->SceneName(), "Main") << ready;
        // Back to the start scene, or the second round would find "Main" already loaded and prove
        // nothing.
        engine::SceneManager::LoadScene("Logo");
        game->RunFrames(1);
    }
}

TEST_F(Ads, WithAnInterstitialTheSceneChangesOnceWhenItCloses) {
    auto p = Scripted();
    p->SetReady(AdType::Interstitial, true);
    ads->ShowInterstitialAds("Main");
    game->RunFrames(3);
    EXPECT_EQ(game->SceneName(), "Logo");  // the ad is still open
    EXPECT_EQ(ads->InterstitialClosed.Count(), 1);
    p->CloseInterstitial();
    EXPECT_TRUE(engine::Log::Contains("[MobileAdsManager] Interstitial closed (from provider)"));
    EXPECT_EQ(ads->InterstitialClosed.Count(), 0);  // the handler removed itself
    game->RunFrames(2);
    EXPECT_EQ(game->SceneName(), "Main");
    p->CloseInterstitial();  // a second close changes nothing
    game->RunFrames(2);
    EXPECT_EQ(game->SceneName(), "Main");
}

TEST_F(Ads, TwoPendingSceneChangesEachRemoveTheirOwnHandler) {
    auto p = Scripted();
    p->SetReady(AdType::Interstitial, true);
    int other = 0;
    ads->ShowInterstitialAds("Main");
    // The foreign handler sits between the two pending scene changes. Both of those remove
    // themselves while the event is being raised, so a removal that shifted the list under the
    // loop would skip this one or call it twice.
    ads->InterstitialClosed.Add(nullptr, "Other", [&] { ++other; });
    ads->ShowInterstitialAds("Main");
    p->CloseInterstitial();
    EXPECT_EQ(other, 1);
    EXPECT_EQ(ads->InterstitialClosed.Count(), 1);  // only the other handler is left
}

TEST_F(Ads, InitializeRunsOnceAndANewProviderIsInitialisedWhenInstalled) {
    // The start scene has already initialised the service once; the explicit call below must add
    // no second line.
    EXPECT_EQ(engine::Log::Count("MobileAdsManager initialized"), 1);
    ads->Initialize();
    EXPECT_EQ(engine::Log::Count("MobileAdsManager initialized"), 1);
    auto p = Scripted();
    EXPECT_EQ(p->initializeCalls, 1);
    EXPECT_TRUE(engine::Log::Contains("[MobileAdsManager] Ad provider set to: ScriptedAdProvider"));
    // Null is a valid argument and puts the null provider back, so the service is not left without
    // one.
    ads->SetProvider(nullptr);
    EXPECT_TRUE(engine::Log::Contains("Ad provider set to: NullAdProvider"));
    int closes = 0;
    ads->InterstitialClosed.Add(nullptr, "Count", [&] { ++closes; });
    // `p` lives on through the test's own pointer, so this shows that its event was detached, not
    // that the provider was gone.
    p->CloseInterstitial();  // the old provider no longer reaches the service
    EXPECT_EQ(closes, 0);
}

TEST_F(Ads, ASecondServiceRemovesItselfAndTheFirstSurvivesLoads) {
    engine::SceneManager::LoadScene("Logo");  // the start scene brings another service along
    game->RunFrames(2);
    EXPECT_EQ(MobileAdsManager::Instance.get(), ads);
    // Counts the objects in the running game, so a second service that had merely lost the
    // Instance slot would still be caught.
    EXPECT_TRUE(game->Do("expect count //MobileAdsManager 1")) << game->lastError();
}

TEST_F(Ads, BannersAndRequestsAreLoggedAndForwarded) {
    auto p = Scripted();
    ads->ShowBannerAds(7);
    ads->HideBannerAds();
    ads->DestroyBanner();
    ads->RequestInterstitial();
    // The position is logged by name, while the provider below receives the plain number 7.
    EXPECT_TRUE(engine::Log::Contains("[MobileAdsManager] ShowBannerAds requested at LowerCenter"));
    EXPECT_TRUE(engine::Log::Contains("[MobileAdsManager] HideBannerAds requested"));
    EXPECT_TRUE(engine::Log::Contains("[MobileAdsManager] DestroyBanner requested"));
    EXPECT_TRUE(engine::Log::Contains("[MobileAdsManager] RequestInterstitial requested"));
    EXPECT_EQ(p->bannerCalls, (std::vector<std::string>{"show 7", "hide", "destroy"}));
    EXPECT_EQ(p->requests, (std::vector<AdType>{AdType::Interstitial}));
}

TEST_F(Ads, WithoutDebugLogsNothingIsWrittenAndAllElseIsTheSame) {
    ads->_debugLogs = false;
    // Cleared after the switch is turned off, so the lines written at start-up do not count.
    engine::Log::Clear();
    ads->ShowInterstitialAds("Main");
    ads->ShowVideoAd();
    EXPECT_TRUE(engine::Log::Lines().empty());
    game->RunFrames(2);
    EXPECT_EQ(game->SceneName(), "Main");
}

TEST_F(Ads, WithoutAProviderEveryRequestOnlyLogs) {
    // Emptying the pointer directly differs from SetProvider(nullptr), which installs the null
    // provider. That one answers a reward request with Failed; with no provider at all the
    // callback is not called.
    ads->Provider.reset();
    EXPECT_FALSE(ads->IsRewardedAdReady());
    bool called = false;
    ads->ShowRewardedAd([&](ShowResult) { called = true; });
    ads->ShowInterstitialAds("");
    EXPECT_FALSE(called);
    EXPECT_TRUE(engine::Log::Contains("ShowRewardedAd requested"));
}

TEST_F(Ads, TheVideoBoxStopsItsRetriesAtTheFourthLoad) {
    auto& box = engine::GameObject::Create("VideoBox").AddComponent<AdsVideo>();
    // Loads fall at 0.5, 1.0, 1.5 and 2.0 s. After 1.2 s two have run and the timer is still
    // going; after 2.2 s the fourth has run and stopped it. The last second would have room for
    // two more, at 2.5 and 3.0 s, so an unchanged count proves the stop.
    box.InvokeRepeating("LoadDelay", 0.5f, 0.5f);
    game->RunSeconds(1.2);
    EXPECT_TRUE(box.IsInvoking());
    game->RunSeconds(1.0);  // the fourth load
    EXPECT_EQ(box.LoadNumber, 4);
    EXPECT_FALSE(box.IsInvoking());
    game->RunSeconds(1.0);
    EXPECT_EQ(box.LoadNumber, 4);
}
