// The wardrobe as a child meets it: skins taken, bought or too dear, the coins
// and the markers, the way home through an ad, coins for a video, the turntable,
// and the home showing what was bought.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/MobileAdsManager.h"
#include "ads/MoreAppsHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/MaterialSlots.h"
#include "dressup/DressControl2.h"
#include "dressup/WardrobeScenes.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/dressup/Wardrobe.h"
#include "tests/support/ScriptedAdProvider.h"

using namespace engine;
using testing::Played;
using testing::Wardrobe;

// Follows one purchase through three scene loads: the wardrobe takes the coins and changes the
// skin, home has to show both, and a second visit has to show the same choice.
TEST_F(Wardrobe, ASkinBoughtWithEveryCoinShowsOnTheCatAtHome) {
    auto game = Start("pets");
    EXPECT_EQ(game.Text("//CoinLabel"), "50");
    EXPECT_EQ(game.Field("Cat", "MaterialSlots.slot.Body"), "Skins/Cat_1");  // the free first one
    EXPECT_FALSE(game.Active("//Lock_0"));
    EXPECT_TRUE(game.Active("//Lock_3"));
    EXPECT_TRUE(game.Active("//Select_0"));
    EXPECT_EQ(game.Text("//Price_3"), "50");

    game.Click("//ClickButton_3");  // 50 coins: all of them
    EXPECT_EQ(game.Text("//CoinLabel"), "0");
    // Buttons and markers count from 0 but the skin names from 1, so item 3 wears Cat_4.
    EXPECT_EQ(game.Field("Cat", "MaterialSlots.slot.Body"), "Skins/Cat_4");
    EXPECT_FALSE(game.Active("//Lock_3"));
    EXPECT_TRUE(game.Active("//Select_3"));
    EXPECT_FALSE(game.Active("//Select_0"));
    EXPECT_EQ(Played("Coin"), 1);

    game.Click("//ClickBackToHome");
    game.RunFrames(2);
    // Stops the test if home has not opened, since the lines below would look for the cat and the
    // label in the wrong scene.
    ASSERT_EQ(game.SceneName(), "GameScene");
    EXPECT_EQ(game.Field("Cat", "MaterialSlots.slot.Body"), "Skins/Cat_4");
    EXPECT_EQ(game.Text("//CoinLabel"), "0");

    // And back in the wardrobe the bought skin is the chosen one.
    game.Click("//GoDress");
    game.RunFrames(2);
    EXPECT_TRUE(game.Active("//Select_3"));
    EXPECT_FALSE(game.Active("//Lock_3"));
}

TEST_F(Wardrobe, TheCatHasSixSkinsOrMoreTheFirstFreeSomeWithinTheStartCoinsSomeDearer) {
    const auto& skins = WardrobeScenes::CatSkins();
    // Has to hold before front() is called, which needs a list that is not empty.
    ASSERT_GE(skins.size(), 6u);
    EXPECT_EQ(skins.front().price, 0);
    int within = 0, dearer = 0;
    // The choice in brackets picks the counter and the comparison adds 1 or 0 to it. A price equal
    // to DefaultCoins counts as within, and a free skin lands on `within` but adds 0, so it can't
    // satisfy the check for an affordable one.
    for (const auto& s : skins) (s.price > PlayerPrefsKey::DefaultCoins ? dearer : within) += s.price > 0;
    EXPECT_GE(within, 1);
    EXPECT_GE(dearer, 1);
}

TEST_F(Wardrobe, AButtonNumberThatNamesNoItemDoesNothing) {
    auto game = Start("pets");
    auto* control = GameObject::FindObjectOfType<DressControl2>();
    // A number past the last item, a negative one, a text that is no number, an empty text, and "2
    // ", which would name item 2 if the trailing space were ignored. They go straight to the
    // control, without a button click.
    for (const char* bad : {"7", "-1", "x", "", "2 "}) {
        SCOPED_TRACE(bad);
        // Emptied for each value, so that a message left by the one before can't satisfy the check
        // below.
        Log::Clear();
        control->ClickButton(bad);
        EXPECT_TRUE(Log::Contains("DressControl2"));
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
        // A refused number must not write a choice either; this also shows that wearing the free
        // skin at the start stores nothing.
        EXPECT_FALSE(PlayerPrefs::HasKey(WardrobeScenes::CatSkinKey));
        EXPECT_EQ(control->CurrentIndex, 0);
    }
}

TEST_F(Wardrobe, AStoredSkinThatNamesNoItemLeavesTheFirst) {
    // The name is stored while "Logo" is open, so the wardrobe already finds it when it loads.
    auto game = Start("pets", "", [] { PlayerPrefs::SetString(WardrobeScenes::CatSkinKey, "Unicorn"); });
    EXPECT_EQ(game.Field("Cat", "MaterialSlots.slot.Body"), "Skins/Cat_1");
    EXPECT_TRUE(game.Active("//Select_0"));
}

TEST_F(Wardrobe, TheFingerTurnsTheCatButNotOverTheMenu) {
    auto game = Start("pets");
    GameObject* cat = GameObject::Find("Cat");
    ASSERT_NE(cat, nullptr);
    game.RunSeconds(0.5);  // the home's panels closed a moment ago count as the menu for a while
    game.Swipe({300, 400}, {400, 400}, 0.3);
    const float turned = cat->transform().localEulerAngles().y;
    // The y angle is read between 0 and 360, so a turn of -100 degrees for 100 pixels to the right
    // reads as 260.
    EXPECT_NEAR(turned, 360 - 100, 1.5f);  // a degree a pixel, the other way
    game.Swipe({1000, 400}, {1100, 400}, 0.3);  // over the skins' panel
    // Compared with the angle measured above, so the looser tolerance of the first swipe plays no
    // part.
    EXPECT_NEAR(cat->transform().localEulerAngles().y, turned, 0.01f);
}

TEST_F(Wardrobe, TheCoinsOfAFinishedVideoOnly) {
    for (ShowResult result : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
        SCOPED_TRACE(int(result));
        auto game = Start("pets");
        // Comes after Start because it adds the ad service's object to the running game; each
        // result gets a new game and a new provider.
        auto& ads = Ads();
        ads.SetReady(AdType::Rewarded, true);
        ads.result = result;
        game.Click("//ClickButton_6");  // too dear: the offer opens
        EXPECT_TRUE(game.Active("//AddCoinPanel"));
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
        game.Click("//WatchAds");
        // A finished video pays 20 coins, 50 + 20 = 70; a skipped or failed one leaves the 50.
        const int expected = result == ShowResult::Finished ? 70 : 50;
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), expected);
        EXPECT_EQ(game.Text("//CoinLabel"), std::to_string(expected));
        game.Click("//CloseAddCoin");
        EXPECT_FALSE(game.Active("//AddCoinPanel"));
    }
    // No ad ready: nothing.
    auto game = Start("pets");
    // The service and its provider exist here, but no ad type is set ready.
    Ads();
    game.Click("//ClickAddCoin");
    game.Click("//WatchAds");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
}

TEST_F(Wardrobe, HomeAtOnceWithoutAnAdOnEitherDrawAndByTheBackKeyToo) {
    // Several seeds reach both outcomes of the random draw. Each runs with both set-ups, and odd
    // seeds go home by the button, even ones by the back key.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        for (bool service : {false, true}) {
            SCOPED_TRACE(std::to_string(seed) + (service ? " with the null provider" : " without the service"));
            auto game = Start("pets", "", {}, seed);
            if (service) GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>().SetProvider(nullptr);
            if (seed % 2)
                game.Click("//ClickBackToHome");
            else
                game.Back();
            game.RunFrames(2);
            EXPECT_EQ(game.SceneName(), "GameScene");
        }
    }
}

TEST_F(Wardrobe, HomeAfterTheAdThatIsReady) {
    // With just one type ready in each run, home has to settle for that type whatever the draw
    // prefers.
    for (AdType ready : {AdType::Video, AdType::Interstitial}) {
        SCOPED_TRACE(int(ready));
        auto game = Start("pets");
        auto& ads = Ads();
        ads.SetReady(ready, true);
        // Keeps the ad open until the test ends it, so the state in between can be checked.
        ads.answerAtOnce = false;
        game.Click("//ClickBackToHome");
        game.Click("//ClickBackToHome");  // a second tap while the ad shows
        game.RunFrames(2);
        EXPECT_EQ(game.SceneName(), "DressScene");
        // The second tap must not ask for another ad while the first is unanswered.
        EXPECT_EQ(ads.shows.size(), 1u);
        if (ready == AdType::Video)
            ads.FinishPending(ShowResult::Skipped);  // home whatever the result
        else
            ads.CloseInterstitial();
        game.RunFrames(2);
        EXPECT_EQ(game.SceneName(), "GameScene");
    }
}

TEST_F(Wardrobe, AnAdThatAnswersAfterTheWardrobeHasGoneDoesNothing) {
    auto game = Start("pets");
    auto& ads = Ads();
    ads.AllReady(true);
    ads.answerAtOnce = false;
    game.Click("//ClickAddCoin");
    game.Click("//WatchAds");
    // Leaves video as the type for the way home; the rewarded ad was already asked for while all
    // were ready.
    ads.SetReady(AdType::Interstitial, false);
    game.Click("//ClickBackToHome");  // a video: its answer is pending
    SceneManager::LoadScene("Games");  // the wardrobe goes another way meanwhile
    game.RunFrames(2);
    // The wardrobe has to be gone before the answer arrives, or the test would show nothing about
    // late answers.
    ASSERT_EQ(game.SceneName(), "Games");
    ads.FinishPending(ShowResult::Finished);
    game.RunFrames(2);
    EXPECT_EQ(game.SceneName(), "Games");
    // Finished is the result that pays, so 50 coins and the unchanged scene show that the late
    // answer neither pays nor leads home.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
}
