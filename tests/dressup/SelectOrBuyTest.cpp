// Every wardrobe's select-or-buy rule through its own scene: a free item, one coin
// short, every coin, bought again; and the rules of the controllers with more to them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "dressup/DressControl.h"
#include "dressup/DressControl3.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/dressup/Wardrobe.h"

using namespace engine;
using testing::Wardrobe;

namespace {
// Sets the balance outright instead of adding to it, so a test can stand exactly on a price or one
// coin below it. GetGameCoins reads the same value back.
void SetCoins(int n) { PlayerPrefs::SetInt(PrefKeys::GameCoins, n); }
}  // namespace

// Each row goes through the same four steps by clicking in its own scene, so a wardrobe joins the
// rule by adding a row. The steps build on each other: the last one needs the item bought in the
// third and the balance of 0 that this purchase left.
TEST_F(Wardrobe, SelectOrBuyInEveryWardrobe) {
    struct Row {
        const char* controller;
        const char* app;
        const char* scene;
        std::vector<std::string> open;  // what the child does first
        const char* freeItem;
        const char* pricedItem;
        // Has to match the scene's price exactly, as the test sets the coins to price - 1 and then
        // to price. For the tiger at 50 that means 49 is refused and 50 leaves 0.
        int price;
        // The key must be absent until the purchase and hold 1 after it.
        const char* boughtKey;
    };
    const Row rows[] = {
        {"DressControl2 (cat)", "pets", "", {}, "//ClickButton_0", "//ClickButton_3", 50, "HaveBuyTiger"},
        {"DressControl2 (fox)", "fox", "", {}, "//ClickButton_0", "//ClickButton_2", 45, "HaveBuyShadow"},
        {"DressDonkey", "donkey", "", {}, "//ClickButton_0", "//ClickButton_4", 30, "HaveBuyCloud"},
        {"DressControl", "parrots", "", {"wait 0.6", "click //ParrotOne", "wait 0.6"}, "//ClickButton_0",
         "//ClickButton_2", 30, "HaveBuyParrots/Sunset"},
        {"DressControlGirl", "prettygirl", "", {}, "//ClickButton_0", "//ClickButton_1", 30, "HaveBuyGirlSuit1"},
        {"DressControl3 (dress)", "animals", "GameScene", {"click //SelectDress"}, "//ClickButton_1",
         "//ClickButton_2", 20, "HaveBuyLionDressDress_1"},
        {"DressControl3 (type)", "animals", "GameScene", {}, "//SelectPlayerType_0", "//SelectPlayerType_1", 30,
         "HaveBuyLionDress1"},
        {"DressControl2 (dog's coats)", "dog", "", {}, "//ClickButton_0", "//ClickButton_3", 80, "HaveBuyDogStarry"},
        {"DressControl2 (giraffe's coats)", "giraffe", "", {}, "//ClickButton_0", "//ClickButton_2", 40,
         "HaveBuyGiraffeSpotty"},
        {"DressControl3 (panda's colours)", "panda", "", {}, "//SelectPlayerType_0", "//SelectPlayerType_1", 30,
         "HaveBuyPandaDress1"},
        {"DressControl3 (panda's dresses)", "panda", "", {"click //ShowDress"}, "//ClickButton_1", "//ClickButton_2",
         20, "HaveBuyPandaDressDress_1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.controller);
        // A new game for each row: the row before ended with 0 coins, while the first check below
        // counts on the starting 50.
        auto game = Start(row.app, row.scene);
        // A failed opening step ends the whole test, later rows included, because the clicks below
        // would have nothing to act on.
        for (const std::string& line : row.open) ASSERT_TRUE(game.Do(line)) << game.lastError();

        game.Click(row.freeItem);  // price 0: taken, the coins untouched
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
        EXPECT_FALSE(game.Active("//AddCoinPanel"));

        SetCoins(row.price - 1);  // one coin short: the panel, nothing stored
        game.Click(row.pricedItem);
        EXPECT_TRUE(game.Active("//AddCoinPanel"));
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), row.price - 1);
        // HasKey is stricter than reading the value: even a stored 0 would fail here.
        EXPECT_FALSE(PlayerPrefs::HasKey(row.boughtKey));
        // Closed here so that the panel check after the purchase speaks for the purchase alone.
        game.Click("//CloseAddCoin");
        EXPECT_FALSE(game.Active("//AddCoinPanel"));

        SetCoins(row.price);  // every coin: bought
        game.Click(row.pricedItem);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
        EXPECT_EQ(PlayerPrefs::GetInt(row.boughtKey, 0), 1);
        EXPECT_FALSE(game.Active("//AddCoinPanel"));

        // Puts another item on first, so the next click is a real change back to the owned one.
        // With 0 coins left, a second charge could not be paid and would show as an open panel or
        // a changed balance.
        game.Click(row.freeItem);
        game.Click(row.pricedItem);  // bought again: free
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
        EXPECT_FALSE(game.Active("//AddCoinPanel"));
    }
}

TEST_F(Wardrobe, AnimalsDressesAreBoughtForEveryTypeAndATypeKeepsTheStoredDressNumber) {
    auto game = Start("animals", "GameScene");
    SetCoins(100);
    game.Click("//SelectDress");
    game.Click("//ClickButton_2");  // the lion's dress 2, 20 coins
    // The skin name holds the type counted from 1, then the dress: type 0 with dress 2 gives
    // Lion_1_2. The stored type counts from 0, the stored dress from 1.
    EXPECT_EQ(game.Field("Lion", "MaterialSlots.slot.Body"), "Animals/Lion_1_2");
    EXPECT_EQ(PlayerPrefs::GetInt("LionDressDressIndex", 0), 2);
    game.Click("//HideDress");
    game.Click("//SelectPlayerType_1");  // the second colour, 30 coins: its dress 1 shows
    // 100 - 20 for the dress - 30 for the colour.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
    EXPECT_EQ(game.Field("Lion", "MaterialSlots.slot.Body"), "Animals/Lion_2_1");
    EXPECT_EQ(PlayerPrefs::GetInt("LionDress", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LionDressDressIndex", 0), 2);  // the stored number stays
    game.Click("//SelectDress");
    EXPECT_TRUE(game.Active("//LionDresses_2"));
    EXPECT_FALSE(game.Active("//Lock_Lion2Dress2"));  // bought once, for every type
    EXPECT_TRUE(game.Active("//Lock_Lion2Dress3"));
    game.Click("//HideDress");

    // The giraffe's dresses are its own; at the next start the lion shows the stored number of its type.
    game.Click("//SelectPlayer_1");
    game.Click("//SelectDress");
    EXPECT_TRUE(game.Active("//Lock_Giraffe1Dress2"));
    // Loading the scene again makes the wardrobe read the store afresh. The lion left it showing
    // dress 1 of type 1, but the store holds type 1 and dress 2, hence Lion_2_2 below.
    SceneManager::LoadScene("GameScene");
    game.RunFrames(2);
    game.Click("//SelectPlayer_0");
    EXPECT_EQ(game.Field("Lion", "MaterialSlots.slot.Body"), "Animals/Lion_2_2");
}

TEST_F(Wardrobe, AStoredTypeOrDressThatIsNoneOfTheAnimalsIsLeftAlone) {
    // The lambda fills the store before the scene starts, so the wardrobe meets the bad numbers
    // when it first reads them.
    auto game = Start("animals", "GameScene", [] {
        PlayerPrefs::SetInt("LionDress", 5);
        PlayerPrefs::SetInt("LionDressDressIndex", 0);
    });
    EXPECT_TRUE(Log::Contains("DressControl3: stored LionDress 5 is out of range"));
    EXPECT_TRUE(Log::Contains("DressControl3: stored LionDressDressIndex 0 is out of range"));
    // The lion falls back to its first type, 0, and its first dress, 1.
    EXPECT_EQ(game.Field("//LionWardrobe", "DressControl3.PlayerType"), "0");
    EXPECT_EQ(game.Field("//LionWardrobe", "DressControl3.CurrentIndex"), "1");
    EXPECT_EQ(PlayerPrefs::GetInt("LionDress", 0), 5);  // nothing written back
    game.Click("//SelectDress");
    // Drops the two warnings from the start, so the count below covers just the five calls: three
    // bad dresses and two bad types, one message each.
    Log::Clear();
    auto* control = game.Find("//LionWardrobe")->GetComponent<DressControl3>();
    for (const char* bad : {"0", "4", "two"}) control->ClickButton(bad);
    for (const char* bad : {"2", "-1"}) control->SelectPlayerType(bad);
    EXPECT_EQ(Log::Count("DressControl3: "), 5);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 50);
}

TEST_F(Wardrobe, TheDonkeysListSwitchesToThePonyFromItemThreeUnlessItCannotBePaid) {
    auto game = Start("donkey");
    EXPECT_TRUE(game.Active("//Donkey"));
    EXPECT_FALSE(game.Active("//Pony"));
    game.Click("//ClickButton_3");  // the pony's first, free
    // The default -1 is neither animal, so a missing key can't pass for the donkey's 0 or the
    // pony's 1.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentPlayer", -1), 1);
    EXPECT_TRUE(game.Active("//Pony"));
    EXPECT_FALSE(game.Active("//Donkey"));
    // Skins count from 1 and items from 0, straight through both animals: item 3 wears Skin_4.
    EXPECT_EQ(game.Field("Pony", "MaterialSlots.slot.Body"), "Donkey/Skin_4");
    game.Click("//ClickButton_0");
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentPlayer", -1), 0);
    EXPECT_TRUE(game.Active("//Donkey"));

    SetCoins(10);
    // The item is the pony's while the donkey is showing, so a switch made before the payment is
    // settled would be caught here.
    game.Click("//ClickButton_5");  // 90 coins: nothing switches
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentPlayer", -1), 0);
    EXPECT_TRUE(game.Active("//Donkey"));
    EXPECT_TRUE(game.Active("//AddCoinPanel"));

    // At home the stored one is there, in its skin, and the menu's actions go to it.
    game.Click("//CloseAddCoin");
    game.Click("//ClickButton_3");
    game.Click("//ClickBackToHome");
    game.RunFrames(2);
    ASSERT_EQ(game.SceneName(), "GameScene");
    EXPECT_TRUE(game.Active("//Pony"));
    EXPECT_FALSE(game.Active("//Donkey"));
    EXPECT_EQ(game.Field("Pony", "MaterialSlots.slot.Body"), "Donkey/Skin_4");
    EXPECT_EQ(game.Field("DressInitDonkey", "DressInitDonkey.current"), "Pony");
}

TEST_F(Wardrobe, TheParrotGuideShowsAfterTwoSecondsUnlessAParrotWasTapped) {
    {
        auto game = Start("parrots");
        // 1.8 and then 0.3 seconds put the two checks on either side of the two-second mark.
        game.RunSeconds(1.8);
        EXPECT_FALSE(game.Active("//GuideHand"));
        game.RunSeconds(0.3);
        EXPECT_TRUE(game.Active("//GuideHand"));
        // Without a parrot chosen an item does nothing.
        Log::Clear();
        // Calls the handler directly, since the list is reached by tapping a parrot first.
        game.Find("//DressControl")->GetComponent<DressControl>()->ClickButton("1");
        EXPECT_TRUE(Log::Contains("no parrot chosen"));
        EXPECT_FALSE(PlayerPrefs::HasKey("ParrotSkinOne"));
    }
    auto game = Start("parrots");
    game.RunSeconds(0.6);
    game.Click("//ParrotTwo");
    EXPECT_FALSE(game.Active("//GuideLabel"));
    EXPECT_TRUE(game.Active("//SelectPanel"));
    EXPECT_EQ(game.Field("//DressControl", "DressControl.PlayerType"), "1");
    // With the 0.6 seconds before the tap this makes 2.6, well past the time at which the hand
    // would have shown.
    game.RunSeconds(2);
    EXPECT_FALSE(game.Active("//GuideHand"));
    game.Click("//ClickButton_3");  // too dear: the first parrot keeps its feathers, the second too
    game.Click("//CloseAddCoin");
    game.Click("//ClickButton_1");
    EXPECT_EQ(PlayerPrefs::GetString("ParrotSkinTwo", ""), "Parrots/Blue");
    game.Click("//ClickBackToHome");
    game.RunFrames(2);
    ASSERT_EQ(game.SceneName(), "GameScene");
    // The store keeps one path for the whole parrot, and each part adds its own name to it:
    // Parrots/Blue becomes Parrots/Blue/Wings on the arm.
    EXPECT_EQ(game.Field("ParrotTwo/Body/ArmL", "MaterialSlots.slot.Wings"), "Parrots/Blue/Wings");
    EXPECT_EQ(game.Field("ParrotOne", "MaterialSlots.slot.Body"), "Parrots/Green/Body");
}

TEST_F(Wardrobe, TheGirlsSuitInTheShopAndAtHomeAndAStoredSuitThatIsNone) {
    {
        auto game = Start("prettygirl", "", [] { PlayerPrefs::SetInt("CurrentGirlIndex", 7); });
        EXPECT_TRUE(Log::Contains("DressControlGirl: stored CurrentGirlIndex 7 is out of range"));
        // An unusable number shows the first suit, yet the 7 stays stored until a suit is chosen.
        // Suits count from 0 and their textures from 1, so suit 0 wears Top_1 and suit 2 wears
        // Shoes_3.
        EXPECT_EQ(game.Field("PrettyGirl", "MaterialSlots.slot.Top"), "Girl/Top_1");
        EXPECT_FALSE(game.Active("//Scarf"));  // the first suit has none
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentGirlIndex", 0), 7);
        game.Click("//ClickButton_1");  // 30 coins: with a scarf
        EXPECT_EQ(game.Field("PrettyGirl", "MaterialSlots.slot.Scarf"), "Girl/Scarf_2");
        EXPECT_TRUE(game.Active("//Scarf"));
        EXPECT_EQ(PlayerPrefs::GetInt("CurrentGirlIndex", 0), 1);
    }
    // Suit 2 is stored without being bought: home shows whatever suit is stored and asks for no
    // purchase.
    auto game = Start("prettygirl", "GameScene", [] { PlayerPrefs::SetInt("CurrentGirlIndex", 2); });
    EXPECT_EQ(game.Field("PrettyGirl", "MaterialSlots.slot.Shoes"), "Girl/Shoes_3");
    EXPECT_EQ(game.Field("PrettyGirl", "DressControlGirl.InStoreScene"), "false");
    EXPECT_TRUE(game.Active("//Scarf"));
}
