// How often an ad comes before a character's action, and before the rampage scene's controls.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/MobileAdsManager.h"
#include "engine/core/Runtime.h"
#include "shell/AdPacing.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/support/ScriptedAdProvider.h"

using testing::ScriptedAdProvider;

namespace {
class AdPacingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Start({});
        auto& g = engine::GameObject::Create("MobileAdsManager");
        service = &g.AddComponent<MobileAdsManager>();
        ads = std::make_shared<ScriptedAdProvider>();
        ads->AllReady(true);
        service->SetProvider(ads);
        owner = &engine::GameObject::Create("Owner");
    }
    void TearDown() override { engine::Runtime::Shutdown(); }

    // One press; true when the action played before the call returned. An interstitial is closed at once.
    bool Press() {
        bool played = false;
        size_t shows = ads->shows.size();
        AdPacing::RunActionPacing(owner, [&] { played = true; });
        if (ads->shows.size() > shows && ads->shows.back() == AdType::Interstitial) {
            EXPECT_FALSE(played);  // the action waits for the ad
            ads->CloseInterstitial();
        }
        return played;
    }

    MobileAdsManager* service = nullptr;
    std::shared_ptr<ScriptedAdProvider> ads;
    engine::GameObject* owner = nullptr;
};
}  // namespace

TEST_F(AdPacingTest, WithAdsAlwaysReadyTheGapsGrowUntilTwenty) {
    std::vector<int> adPresses;
    for (int press = 1; press <= 120; ++press) {
        size_t before = ads->shows.size();
        EXPECT_TRUE(Press()) << "press " << press;
        if (ads->shows.size() > before) adPresses.push_back(press);
    }
    // At the 3rd press, then after 2, 3, 4, 5, 7, 9, 11, 13, 15 and 17 presses without an ad.
    std::vector<int> expected;
    int at = 3;
    for (int gap : {0, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18}) expected.push_back(at += gap);
    EXPECT_EQ(adPresses, expected);
    EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNumMax, 20);
    EXPECT_EQ(ads->ShowCount(AdType::Interstitial), 11);
    EXPECT_EQ(service->InterstitialClosed.Count(), 0);  // every handler took itself off
}

TEST_F(AdPacingTest, WithoutAnInterstitialAVideoComesFirstAndWithoutEitherTheNextPressTriesAgain) {
    ads->SetReady(AdType::Interstitial, false);
    Press();
    Press();
    EXPECT_TRUE(Press());  // the video answers at once
    EXPECT_EQ(ads->shows, (std::vector<AdType>{AdType::Video}));
    EXPECT_EQ(ads->requests, (std::vector<AdType>{AdType::Interstitial}));
    EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNumMax, 3);
    EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNum, 1);

    ads->AllReady(false);
    Press();
    Press();
    EXPECT_TRUE(Press());  // due, but nothing is ready: the action plays at once
    EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNum, 4);
    EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNumMax, 3);
    ads->SetReady(AdType::Interstitial, true);
    size_t shows = ads->shows.size();
    Press();  // and the next press tries again
    EXPECT_EQ(ads->shows.size(), shows + 1);
}

TEST_F(AdPacingTest, WithoutTheAdServiceEveryPressPlaysAndCounts) {
    engine::Destroy(service);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Press());
    EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNum, 5);
    EXPECT_EQ(PlayerPrefsKey::GameSceneAdsShowNumMax, 2);
}

TEST_F(AdPacingTest, AnAdEndingAfterItsOwnerIsGoneRunsNothing) {
    ads->answerAtOnce = false;
    PlayerPrefsKey::GameSceneAdsShowNum = 2;
    int played = 0;
    AdPacing::RunActionPacing(owner, [&] { ++played; });  // an interstitial
    ads->SetReady(AdType::Interstitial, false);
    PlayerPrefsKey::GameSceneAdsShowNum = 3;
    AdPacing::RunActionPacing(owner, [&] { ++played; });  // a video, answered later
    engine::Destroy(owner);
    ads->CloseInterstitial();
    ads->FinishPending(ShowResult::Skipped);
    EXPECT_EQ(played, 0);
}

TEST_F(AdPacingTest, TheRampageSceneShowsAnAdAtEverySecondStart) {
    std::vector<int> adStarts;
    for (int start = 1; start <= 8; ++start) {
        bool shown = false;
        size_t before = ads->shows.size();
        AdPacing::RunDestroyAdsPacing(owner, [&] { shown = true; });
        if (ads->shows.size() > before) {
            adStarts.push_back(start);
            EXPECT_FALSE(shown);  // the controls wait for the interstitial to close
            ads->CloseInterstitial();
        }
        EXPECT_TRUE(shown);
    }
    EXPECT_EQ(adStarts, (std::vector<int>{2, 4, 6, 8}));
}

TEST_F(AdPacingTest, ARampageStartWithoutAReadyAdLeavesTheNextOneDue) {
    ads->AllReady(false);
    int shown = 0;
    AdPacing::RunDestroyAdsPacing(owner, [&] { ++shown; });
    AdPacing::RunDestroyAdsPacing(owner, [&] { ++shown; });  // due, nothing ready
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(PlayerPrefsKey::DestroyShowAdsNumber, 1);
    ads->SetReady(AdType::Video, true);
    ads->answerAtOnce = false;
    AdPacing::RunDestroyAdsPacing(owner, [&] { ++shown; });  // due again: a video
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(PlayerPrefsKey::DestroyShowAdsNumber, 1);  // counted when its answer comes, whatever it is
    ads->FinishPending(ShowResult::Failed);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(PlayerPrefsKey::DestroyShowAdsNumber, 2);
}
